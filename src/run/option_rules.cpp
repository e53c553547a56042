// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/option_rules.h"

#include "listing/shown_name.h"
#include "page/file_types.h"
#include "platform/file_name_check.h"
#include "platform/path_separator.h"

namespace run {

bool canSetSwitch(const PageOptions &options, bool PageOptions::*field, bool on)
{
    if (field == &PageOptions::customImageSize && on)
        return !options.namesAsLinks;
    if (field == &PageOptions::namesAsLinks && !on)
        return !fileTypeEntry(options.fileType).namesAsLinks;
    return true;
}

bool setSwitch(PageOptions &options, bool PageOptions::*field, bool on)
{
    if (!canSetSwitch(options, field, on))
        return false;
    if (options.*field == on)
        return true;
    options.*field = on;
    // Without a picture the picture's box switches nothing off: in the window its dialog leaves it
    // unchecked again, and the run writes the colour with a warning.
    const bool takesEffect =
        field != &PageOptions::useBackgroundImage || !options.backgroundImagePath.isEmpty();
    if (on && takesEffect) {
        for (const SwitchRule &rule : switchRules) {
            if (rule.on == field)
                setSwitch(options, rule.off, false);
        }
    }
    return true;
}

void chooseFileType(PageOptions &options, FileType type)
{
    // The type first: the lock on names as links is the new type's.
    options.fileType = type;
    setSwitch(options, &PageOptions::namesAsLinks, fileTypeEntry(type).namesAsLinks);
}

QString fileNameRefusal(const QString &fileName)
{
    const QString shown = listing::shownName(fileName);
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QStringLiteral("Имя файла «%1» не годится: так называется папка, а не страница.").arg(shown);
    for (const QChar character : fileName) {
        if (platform::isPathSeparator(character)) {
            return QStringLiteral("Имя файла «%1» содержит знак «%2»: страница пишется только в выбранную "
                                  "папку. Уберите этот знак из имени.")
                .arg(shown, QString(character));
        }
        // The system's calls end a name at its first null character, so the page would get another
        // name than the one shown.
        if (character.unicode() == 0)
            return QStringLiteral(
                "Имя файла содержит нулевой знак: такого имени не бывает. Уберите этот знак "
                "из имени.");
    }
    return platform::forbiddenFileNameReason(fileName, shown);
}

} // namespace run
