#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"

#include "build_config.h"

void writeFileEntries(PageWriter &writer, const PageOptions &options)
{
    const QString rule = QStringLiteral("<hr width=\"98%\" color=\"#") + options.textColorHex +
                         QStringLiteral("\" size=\"1\">");
    writer.writeLine(rule);

    const QString width = attributeValue(options.imageWidth);
    const QString height = attributeValue(options.imageHeight);
    QString line;
    for (const QString &entry : options.selectedEntries) {
        const QString target = urlAttribute(entry);
        const QString shown = htmlEscaped(entry);
        line.clear();
        if (options.namesAsLinks) {
            line += QStringLiteral("<p align=\"center\"><a href=\"") + target + QStringLiteral("\">") +
                    shown + QStringLiteral("</a>");
        } else if (options.customImageSize) {
            line += QStringLiteral("<p align=\"center\"><a href=\"") + target +
                    QStringLiteral("\"><img border=\"0\" src=\"") + target + QStringLiteral("\" width=\"") +
                    width + QStringLiteral("\" height=\"") + height + QStringLiteral("\" alt=\"") + shown +
                    QStringLiteral("\"></a></p>");
        } else {
            line += QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"") + target +
                    QStringLiteral("\" alt=\"") + shown + QStringLiteral("\"></p>");
        }
        writer.writeLine(line);
    }

    writer.writeLine(QStringLiteral("</p>"));
    writer.writeLine(rule);
    writer.writeLine(
        QStringLiteral("<p align=\"center\"><font size=\"1\">Создано с помощью программы<br></font>"
                       "<a href=\"") +
        QString::fromUtf8(build::creditLinkAddress) +
        QStringLiteral("\" target=\"_blank\"><font size=\"1\">&quot;Orvanta&quot;</a></font></p>"));
    writer.writeLine(QStringLiteral("</body>"));
    writer.writeLine(QStringLiteral("</html>"));
}
