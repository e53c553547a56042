// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"

namespace {

// Writes the page title as a wave, with a shadow or as plain centred text, with an optional date
// line below it. The wave is drawn in the browser by a script that prints the title letter by
// letter, while the other two forms are plain HTML. The plain form is used only when both switches
// are off; with both on, the wave and the shadow form are written one after the other, each with
// its own date line.
const char *const wavyScript[] = {
    "<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">",
    "<tr>",
    "<td width=\"100%\" valign=\"middle\" align=\"center\">",
    "<SCRIPT LANGUAGE=\"JavaScript\">",
    "var fs=1",
    "var direction=\"right\"",
    "function rollertext(whichone){",
    "var thetext=whichone",
    "for (i=0;i<thetext.length;i++){",
    "document.write(thetext.charAt(i).fontsize(fs))",
    "if (fs<7&&direction==\"right\")",
    "fs++",
    "else if (fs==7){",
    "direction=\"left\"",
    "fs--",
    "}",
    "else if (fs==1){",
    "direction=\"right\"",
    "fs++",
    "}",
    "else if (fs>1&&direction==\"left\")",
    "fs--",
    "}",
    "}",
};

void writeDateLine(PageWriter &writer, const PageOptions &options, const QString &longDate)
{
    if (options.insertDate) {
        writer.writeLine(QStringLiteral("<p align=\"center\"><b><font size=\"3\">") + longDate +
                         QStringLiteral("</font></b></p>"));
    }
}

} // namespace

void writePageTitle(PageWriter &writer, const PageOptions &options, const QString &longDate)
{
    if (options.wavyTitle) {
        for (const char *line : wavyScript)
            writer.writeLine(QString::fromLatin1(line));
        // rollertext() gives the letters font sizes 1, 2 and so on up to 7, then 6 down to 1, and
        // starts over, so the eighth letter gets size 6.
        writer.writeLine(QStringLiteral("rollertext(\"") + scriptString(options.pageTitle) +
                         QStringLiteral("\")"));
        // Closes the script, cell, row and table that wavyScript left open.
        writer.writeLine(QStringLiteral("</SCRIPT>"));
        writer.writeLine(QStringLiteral("</td>"));
        writer.writeLine(QStringLiteral("</tr>"));
        writer.writeLine(QStringLiteral("</table>"));
        writeDateLine(writer, options, longDate);
    } else if (!options.shadowTitle) {
        // The title is HTML text here, not a script string, so the escapes of scriptString would
        // show as backslashes.
        writer.writeLine(QStringLiteral("<p align=\"center\"><b><font size=\"5\">") + options.pageTitle +
                         QStringLiteral("</font></b><br>"));
        writeDateLine(writer, options, longDate);
    }
    if (options.shadowTitle) {
        // Shadow() is an Internet Explorer filter; browsers without it show the title with no
        // shadow.
        writer.writeLine(QStringLiteral("<div align=\"center\" style=\"width:100%; font-size:26; "
                                        "filter:Shadow(color=#888888, direction=45)\">"));
        writer.writeLine(options.pageTitle);
        writer.writeLine(QStringLiteral("</div>"));
        writeDateLine(writer, options, longDate);
    }
}
