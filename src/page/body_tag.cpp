// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"

// Builds the optional event handlers and the link colors as ready attribute texts, then joins them
// into one body tag, with either a picture or a plain color behind the page. The closing message
// is escaped for the script first and for the attribute second, because a browser undoes the
// attribute's escaping before it runs the script.
void writeBodyTag(PageWriter &writer, const PageOptions &options)
{
    const QString onLoad = options.scrollingStatus ? QStringLiteral("onLoad=\"bouncey()\"") : QString();
    // The message sits in a single-quoted script string inside a double-quoted attribute.
    const QString onUnload = options.closeAlert ? QStringLiteral("onUnload=\"window.alert('") +
                                                      attributeValue(scriptString(options.closeMessage)) +
                                                      QStringLiteral("')\";")
                                                : QString();
    // The color carries no "#" of its own, since one is put before it: "000080" gives
    // link="#000080".
    const QString text = options.textColorHex;
    const QString links = QStringLiteral(" link=\"#") + text + QStringLiteral("\" vlink=\"#") + text +
                          QStringLiteral("\" alink=\"#") + text + QStringLiteral("\"; ");

    if (options.linksInNewWindow)
        writer.writeLine(QStringLiteral("<base target=\"_blank\">"));

    if (options.useBackgroundImage) {
        // With a picture the text color reaches only the links; the other branch also sets it as
        // the body's style.
        writer.writeLine(QStringLiteral("<body ") + onLoad + QStringLiteral(" background=\"") +
                         urlAttribute(options.backgroundImageName) +
                         QStringLiteral("\" bgproperties=\"fixed\"") + links + onUnload +
                         QStringLiteral(">"));
    } else {
        writer.writeLine(QStringLiteral("<body ") + onLoad + QStringLiteral(" bgcolor=\"#") +
                         options.backColorHex + QStringLiteral("\" style=\"color:#") + text +
                         QStringLiteral("\"") + links + onUnload + QStringLiteral(">"));
    }
}
