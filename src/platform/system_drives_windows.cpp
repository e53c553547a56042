// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The drives of Windows: the machine's drive letters, ready or not, written as "c:" in the drive list.
// Their roots are in Qt's form of a path, "C:/", as the folder list keeps its folders.
#include "platform/system_drives.h"

#include <QDir>
#include <QFileInfo>

#include <string>

#include <windows.h>

namespace platform {

namespace {

QString rootOf(QChar letter)
{
    return QString(letter.toUpper()) + QStringLiteral(":/");
}

// The drive letter a path starts with, or the null character for a path without one (a network path).
QChar driveLetterOf(const QString &path)
{
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).unicode() < 0x80 &&
        path.at(0).isLetter())
        return path.at(0).toUpper();
    return QChar();
}

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A path in Qt's form, as the lists keep it: "/" separators and the drive letter in upper case.
QString listForm(const QString &path)
{
    QString result = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (!driveLetterOf(result).isNull()) {
        result[0] = result.at(0).toUpper();
        if (result.size() == 2)
            result += QLatin1Char('/');
    }
    return result;
}

} // namespace

QList<Drive> SystemDrives::drives()
{
    QList<Drive> result;
    const DWORD letters = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (letters & (DWORD(1) << i)) {
            const QChar letter(char16_t(u'a' + i));
            result.append({rootOf(letter), QString(letter) + QLatin1Char(':')}); // "c:", as Windows shows it
        }
    }
    return result;
}

DriveState SystemDrives::state(const QString &rootPath)
{
    // The program tells of a missing disk in its own words, so the system shows no box of its own.
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    const BOOL ok = GetVolumeInformationW(nativePath(rootPath).c_str(), nullptr, 0, nullptr, nullptr, nullptr,
                                          nullptr, 0);
    const DWORD error = ok ? DWORD(ERROR_SUCCESS) : GetLastError();
    SetThreadErrorMode(previousMode, nullptr);
    switch (error) {
    case ERROR_SUCCESS:
        return DriveState::Ready;
    case ERROR_NOT_READY:          // an empty card reader or DVD drive
    case ERROR_UNRECOGNIZED_MEDIA: // a disk the system cannot read
    case ERROR_INVALID_DRIVE:      // the drive has gone since the list was read
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEV_NOT_EXIST: // a removed device or a share that went away
    case ERROR_BAD_NETPATH:
    case ERROR_NETNAME_DELETED:
        return DriveState::NotReady;
    default:
        return DriveState::Failed;
    }
}

QString SystemDrives::driveOf(const QString &path)
{
    const QChar letter = driveLetterOf(path);
    return letter.isNull() ? driveOf(startFolder()) : rootOf(letter);
}

QString SystemDrives::currentFolder(const QString &rootPath)
{
    // "d:" alone names the current folder that the system keeps for the process on drive d:.
    const std::wstring drive = nativePath(rootPath.left(2));
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = GetFullPathNameW(drive.c_str(), DWORD(std::size(buffer)), buffer, nullptr);
    if (length == 0 || length > MAX_PATH)
        return rootPath;
    const QString folder = listForm(QString::fromWCharArray(buffer, int(length)));
    if (driveLetterOf(folder) != driveLetterOf(rootPath) || !QFileInfo(folder).isDir())
        return rootPath;
    return folder;
}

QString SystemDrives::startFolder()
{
    if (GetLogicalDrives() & (DWORD(1) << ('c' - 'a')))
        return rootOf(QLatin1Char('C'));
    return listForm(QDir::rootPath()); // the system drive
}

} // namespace platform
