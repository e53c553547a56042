// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/run_messages.h"

#include "listing/shown_name.h"
#include "run/page_plan.h"

#include <QStringList>

namespace run {

namespace {

// The names, one a line, the first few of a long list only.
QString nameLines(const QStringList &names)
{
    constexpr qsizetype shown = 20;
    QStringList lines;
    for (qsizetype i = 0; i < names.size() && i < shown; ++i)
        lines.append(QStringLiteral("«%1»").arg(listing::shownName(names.at(i))));
    // With 23 names, 20 are listed and this line tells of 3 more; exactly 20 names get no such
    // line.
    if (names.size() > shown)
        lines.append(QStringLiteral("…и ещё %1").arg(names.size() - shown));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString noBackgroundPictureText()
{
    return QStringLiteral("Вы не выбрали фоновый рисунок!");
}

QString goneEntriesText(const PagePlan &plan)
{
    if (plan.goneEntries.isEmpty())
        return QString();
    const QString folder = listing::shownName(plan.job.options.folder);
    // The test reads the job's entries too, so the gone names must be out of the job before this
    // text is made; otherwise the page would be said to be written without them.
    if (plan.allMarkedGone())
        return QStringLiteral("Отмеченных файлов больше нет в папке «%1», страница не записана:\n%2")
            .arg(folder, nameLines(plan.goneEntries));
    return QStringLiteral("Этих отмеченных файлов больше нет в папке «%1», в страницу они не вошли:\n%2")
        .arg(folder, nameLines(plan.goneEntries));
}

QString replaceForeignFileQuestion(const QString &targetPath)
{
    return QStringLiteral("Файл «%1» уже существует и создан не программой Orvanta. Заменить его?")
        .arg(listing::shownName(targetPath));
}

QString storeFailureText(const QString &targetPath, const QString &reason)
{
    // Both texts go in with one arg() call: a "%2" inside the path is then left as it stands,
    // where a second chained call would put the reason there.
    return QStringLiteral("Не удалось сохранить страницу «%1».\n%2")
        .arg(listing::shownName(targetPath), reason);
}

} // namespace run
