// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The escaping of texts and file names in the page: whatever the text, a browser reading the page's
// bytes gets back exactly that text; and a file's entry, which takes a quicker way for a plain name,
// is the line the exact forms give.
#include "fuzz_text.h"
#include "page/entry_names.h"
#include "page/page_options.h"
#include "page/page_text.h"
#include "page/page_writer.h"
#include "page/sections.h"
#include "platform/code_page.h"
#include "support/browser_reading.h"
#include "support/written_line.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

namespace {

// The written form as the page holds it in windows-1251 and as the browser decodes it again.
QString throughPage(const QString &written)
{
    QByteArray bytes;
    platform::appendWindows1251(written, bytes);
    return browser::decodeWindows1251(bytes);
}

void require(const char *form, const QString &input, const QString &written, const browser::Reading &reading,
             const QString &expected)
{
    if (reading.ok() && reading.text == expected)
        return;
    std::fprintf(stderr,
                 "%s does not read back\n  input:   %s\n  written: %s\n  read:    %s\n  reason:  %s\n", form,
                 qPrintable(browser::visible(input)), qPrintable(browser::visible(written)),
                 qPrintable(browser::visible(reading.text)), qPrintable(reading.error));
    std::abort();
}

// Texts of HTML text and attribute positions: characters a windows-1251 page can carry there. NUL
// does not survive HTML parsing, and U+0080 to U+009F have no byte in the code page and no reference
// that reads back as them. attributeValue, for typed one-line texts, also leaves CR and the other
// control characters as they are.
bool isPageText(QStringView text, bool controls)
{
    if (!isValidUtf16(text))
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0 || (u >= 0x80 && u <= 0x9F) || (!controls && u < 0x20 && u != '\t' && u != '\n'))
            return false;
    }
    return true;
}

// Every name a file can have on Linux.
bool isFileName(QStringView text)
{
    return isValidUtf16(text) && !text.isEmpty() && !text.contains(QChar(0)) &&
           !text.contains(QLatin1Char('/')) && text != QLatin1String(".") && text != QLatin1String("..");
}

// The line the page shows the name in, as written: plain names take a quicker way there, which must
// give what the exact forms give.
QByteArray entryLine(const QString &name)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PageWriter writer(buffer);
    writeFileEntries(writer, PageOptions{}, EntryNames(QStringList{name}));
    writer.flush();
    return buffer.data().split('\n').value(1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString input = fuzzText(data + 1, size - 1, (data[0] & 0x80) != 0);

    const QString script = scriptString(input);
    const QString scriptPage = throughPage(script);
    require("scriptString in a double-quoted string of a script block", input, script,
            browser::scriptLiteral(scriptPage, QLatin1Char('"'), true), input);
    require("scriptString in a single-quoted string of a script block", input, script,
            browser::scriptLiteral(scriptPage, QLatin1Char('\''), true), input);

    const QString handler = attributeValue(script);
    const browser::Reading handlerValue = browser::attributeValue(throughPage(handler));
    require("attributeValue(scriptString) as an event handler's value", input, handler, handlerValue,
            handlerValue.text);
    require("attributeValue(scriptString) in a single-quoted string of an event handler", input, handler,
            browser::scriptLiteral(handlerValue.text, QLatin1Char('\''), false), input);

    if (isPageText(input, true)) {
        const QString escaped = htmlEscaped(input);
        const QString escapedPage = throughPage(escaped);
        require("htmlEscaped as text", input, escaped, browser::htmlText(escapedPage), input);
        require("htmlEscaped as an attribute value", input, escaped, browser::attributeValue(escapedPage),
                input);
    }
    if (isPageText(input, false)) {
        const QString value = attributeValue(input);
        require("attributeValue", input, value, browser::attributeValue(throughPage(value)), input);
    }

    if (isFileName(input)) {
        const QString url = urlAttribute(input);
        const browser::Reading link = browser::attributeValue(throughPage(url));
        require("urlAttribute as an attribute value", input, url, link, link.text);
        browser::Reading file = browser::linkedFile(link.text);
        if (file.ok() && file.bytes != input.toUtf8())
            file.error = QStringLiteral("the link reaches another file: ") + QString::fromUtf8(file.bytes);
        require("urlAttribute as a link to the file", input, url, file, file.text);

        const QByteArray line = entryLine(input) + '\n';
        const QByteArray exact =
            writtenLine(QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"") + url +
                        QStringLiteral("\" alt=\"") + htmlEscaped(input) + QStringLiteral("\"></p>"));
        if (line != exact) {
            std::fprintf(
                stderr,
                "the page's entry differs from the exact forms\n  input: %s\n  entry: %s\n  exact: %s\n",
                qPrintable(browser::visible(input)),
                qPrintable(browser::visible(platform::fromWindows1251(line))),
                qPrintable(browser::visible(platform::fromWindows1251(exact))));
            std::abort();
        }
    }
    return 0;
}
