// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"
#include "page/written_by_orvanta.h"

#include "build_config.h"

// Writes the page's head line by line, from the html tag to the closing head tag, with the sound
// and the opening message only where the options ask for them. The charset named at the start has
// to agree with the bytes the page writer puts out, or a browser would misread the Cyrillic text.
void writeHeadStart(PageWriter &writer)
{
    writer.writeLine(QStringLiteral("<html>"));
    writer.writeLine(QStringLiteral("<head>"));
    writer.writeLine(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"));
}

void writeDocumentHead(PageWriter &writer, const PageOptions &options)
{
    writeHeadStart(writer);
    writer.writeLine(generatorLineStart() + QLatin1String(build::programVersion) + QStringLiteral("\">"));
    writer.writeLine(QStringLiteral("<title>") + options.pageTitle + QStringLiteral("</title>"));
    if (options.useBackgroundSound) {
        writer.writeLine(QStringLiteral("<bgsound src=\"") + urlAttribute(options.backgroundSoundName) +
                         QStringLiteral("\" loop=\"-1\">"));
    }
    if (options.openAlert) {
        writer.writeLine(QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"));
        // Escaped for the script only: inside a script element a browser decodes no character
        // references, so attribute escaping would show up in the message.
        writer.writeLine(QStringLiteral("alert(\"") + scriptString(options.openMessage) +
                         QStringLiteral("\");"));
        writer.writeLine(QStringLiteral("</SCRIPT>"));
    }
    writer.writeLine(QStringLiteral("</head>"));
}
