// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"

#include <array>

namespace {

// Writes the page's optional JavaScript blocks: a scrolling status text, a fixed status text, a
// background colour list and a right-click blocker. Each block depends on its own switch in
// PageOptions, and with all four off nothing is written. Fixed script lines come from the arrays,
// while the user's texts pass through scriptString and are placed where the surrounding lines
// expect them.
const char *const scrollingScript[] = {
    "var wedge1=\"                        \";",
    "var wedge2=\"                        \";",
    "var message1=wedge1+yourtext+wedge2;",
    "var dir = \"lside\";",
    "var speed = 90;",
    "function bouncey() {",
    "if (dir == \"lside\") {",
    "message2=message1.substring(2,message1.length)+\"  \";",
    "window.status=message2;",
    "setTimeout(\"bouncey();\",speed);",
    "message1=message2;",
    "if (message1.substring(0,1) == \"*\") {",
    "dir=\"rside\";",
    "}",
    "}",
    "else {",
    "message2=\"  \"+message1.substring(0,message1.length-2);",
    "window.status=message2;",
    "setTimeout(\"bouncey();\",speed);",
    "message1=message2;",
    "if (message1.substring(message1.length-1,message1.length) == \"*\") { ",
    "dir=\"lside\";",
    "}",
    "}",
    "}",
};

struct ChooserOption
{
    const char *value;
    const char *label;
};

// The values are six hex digits without "#", and the first entry is the one shown as selected. The
// size must match the list: with fewer entries the rest would hold null pointers and show up as
// blank options. Values and labels go unescaped into script strings, so they must hold no quotes
// or backslashes.
constexpr std::array<ChooserOption, 24> chooserOptions = {{
    {"408080", "Cool Green"}, {"C0C0C0", "Cool Grey"},    {"730200", "DarkRed"},    {"231800", "Brown"},
    {"044302", "DarkGreen"},  {"0D09A3", "Dark Blue"},    {"808040", "Avocado"},    {"800080", "Purple"},
    {"444444", "Gray"},       {"FF0400", "Red"},          {"EFE800", "Yellow"},     {"05EF00", "Green"},
    {"0206FF", "Blue"},       {"AE08EF", "Violet"},       {"FF80FF", "Pink"},       {"FFCCCC", "Peach"},
    {"FFCC99", "Orange"},     {"000080", "Darker Blue"},  {"A6BEFF", "Light Blue"}, {"808080", "Dark Grey"},
    {"D5CCBB", "Tan"},        {"FBFF73", "Light Yellow"}, {"7CFF7D", "LightGreen"}, {"DDDDDD", "LightGray"},
}};

// Ends with two braces open, those of right() and of the Internet Explorer branch. The alert line
// follows inside that branch, so the Netscape branch returns false without an alert.
const char *const rightClickHead[] = {
    "function right(e) {",
    "if (navigator.appName == \"Netscape\" && ",
    "(e.which == 3 || e.which == 2))",
    "return false;",
    "else if (navigator.appName == \"Microsoft Internet Explorer\" &&",
    "(event.button == 2 || event.button == 3))",
    "{",
};

// Closes the branch and the function that rightClickHead opened; "return true" lets the other
// buttons through.
const char *const rightClickTail[] = {
    "return false;",
    "}",
    "return true;",
    "}",
    "document.onmousedown=right;",
    "if (document.layers) window.captureEvents(Event.MOUSEDOWN);",
    "window.onmousedown=right;",
    // Browsers open the context menu on its own event, not on the button's mousedown; without this line
    // the blocker would refuse the mousedown and still show the menu.
    "document.oncontextmenu=right;",
};

// N is deduced from the array, so lines can be added without a count or an end marker.
template <std::size_t N> void writeLines(PageWriter &writer, const char *const (&lines)[N])
{
    for (const char *line : lines)
        writer.writeLine(QString::fromLatin1(line));
}

const QString scriptStart = QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">");
const QString scriptEnd = QStringLiteral("</SCRIPT>");

} // namespace

void writePageScripts(PageWriter &writer, const PageOptions &options)
{
    if (options.scrollingStatus) {
        writer.writeLine(scriptStart);
        // Must precede scrollingScript, which reads yourtext as soon as it loads. The stars mark
        // both ends of the text and tell bouncey() when to turn around.
        writer.writeLine(QStringLiteral("var yourtext = \"*") + scriptString(options.statusText) +
                         QStringLiteral("*\";"));
        // Each run shifts the text by two characters, keeps its length, and schedules the next run
        // after 90 ms. It turns when a star reaches the edge, so both wedges need an even number
        // of spaces; with an odd number the shift would cut the star off before it stood at the
        // edge.
        writeLines(writer, scrollingScript);
        writer.writeLine(scriptEnd);
    }
    if (options.fixedStatus) {
        writer.writeLine(scriptStart);
        writer.writeLine(QStringLiteral("window.defaultStatus=\"") + scriptString(options.statusText) +
                         QStringLiteral("\";"));
        writer.writeLine(scriptEnd);
    }
    if (options.colorChooser) {
        writer.writeLine(scriptStart);
        writer.writeLine(QStringLiteral("document.write(\"<left>\");"));
        writer.writeLine(QStringLiteral("document.write(\"<FORM NAME=\\\"BGColorForm\\\">\");"));
        // Escaped twice: the C++ literal puts \" into the page, and the script string there turns
        // it into a plain quote of the attribute.
        writer.writeLine(
            QStringLiteral("document.write(\"<select name=\\\"schemesel\\\" onChange=\\\"document.bgColor "
                           "= this.options[selectedIndex].value\\\">\");"));
        // Marks only the first entry as selected. This does not colour the page; bgColor changes
        // only when the visitor picks another entry.
        bool first = true;
        for (const ChooserOption &option : chooserOptions) {
            const QString value = QString::fromLatin1(option.value);
            const QString label = QString::fromLatin1(option.label);
            if (first) {
                writer.writeLine(QStringLiteral("document.write(\"<OPTION value=\\\"") + value +
                                 QStringLiteral("\\\" selected>") + label + QStringLiteral("\");"));
                first = false;
            } else {
                writer.writeLine(QStringLiteral("document.write(\"<OPTION value=\\\"") + value +
                                 QStringLiteral("\\\" >") + label + QStringLiteral("\");"));
            }
        }
        writer.writeLine(QStringLiteral("document.write(\"</select>\");"));
        writer.writeLine(QStringLiteral("document.write(\"</FORM>\");"));
        writer.writeLine(QStringLiteral("document.write(\"</left>\");"));
        writer.writeLine(scriptEnd);
    }
    if (options.blockRightClick) {
        writer.writeLine(scriptStart);
        writeLines(writer, rightClickHead);
        writer.writeLine(QStringLiteral("alert (\"") + scriptString(options.rightClickText) +
                         QStringLiteral("\");"));
        writeLines(writer, rightClickTail);
        writer.writeLine(scriptEnd);
    }
}
