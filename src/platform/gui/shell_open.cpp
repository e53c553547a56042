#include "platform/gui/shell_open.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#ifdef Q_OS_WIN
// windows.h first: shellapi.h relies on its types.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#endif

namespace {

// A target is an address when it starts with a scheme of two or more letters; "c:\..." is a path.
bool isAddress(const QString &target)
{
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = target.at(i);
        const bool allowed = c.isLetter() || (i > 0 && (c.isDigit() || c == QLatin1Char('+') ||
                                                        c == QLatin1Char('-') || c == QLatin1Char('.')));
        if (!allowed || c.unicode() > 0x7F)
            return false;
    }
    return true;
}

} // namespace

bool ShellOpen(const QString &target)
{
#ifdef Q_OS_WIN
    const QString file = isAddress(target) ? target : QDir::toNativeSeparators(target);
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", reinterpret_cast<LPCWSTR>(file.utf16()), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
#else
    const QUrl url = isAddress(target) ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
#endif
}
