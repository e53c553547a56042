// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The code page writer: every line comes out as its windows-1251 bytes and CR LF, a character the code
// page lacks as "&#N;", and a device that fills up is noticed, never reported as a whole page.
#include "faults/failing_device.h"
#include "fuzz_text.h"
#include "page/page_writer.h"
#include "platform/code_page.h"

#include <QBuffer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char *what, const QString &detail = QString())
{
    if (holds)
        return;
    std::fprintf(stderr, "%s %s\n", what, qPrintable(detail));
    std::abort();
}

// The exact inverse of the writer for one line: bytes through the code page, "&#N;" back to N.
QString readLine(QByteArrayView bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '&' && i + 1 < bytes.size() && bytes[i + 1] == '#') {
            qsizetype j = i + 2;
            char32_t value = 0;
            while (j < bytes.size() && bytes[j] >= '0' && bytes[j] <= '9' && value <= 0x10FFFF)
                value = value * 10 + char32_t(bytes[j++] - '0');
            require(j < bytes.size() && bytes[j] == ';' && j > i + 2 && value <= 0x10FFFF,
                    "a malformed character reference");
            if (value > 0xFFFF) {
                text.append(QChar::highSurrogate(value));
                text.append(QChar::lowSurrogate(value));
            } else {
                text.append(QChar(char16_t(value)));
            }
            i = j;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        require(byte != 0x98, "the unassigned byte 0x98 was written");
        text.append(QChar(platform::windows1251Char(byte)));
    }
    return text;
}

// A lone surrogate is no character: the writer puts the replacement character in its place.
QString withoutLoneSurrogates(const QString &line)
{
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            out.append(line[i]);
            out.append(line[++i]);
        } else {
            out.append(line[i].isSurrogate() ? QChar(0xFFFD) : line[i]);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t flags = data[0];
    const qint64 room = qint64((data[1] << 8) | data[2]) * 7;
    const QString text = fuzzText(data + 3, size - 3, (flags & 0x80) != 0);
    QStringList lines = text.split(QLatin1Char('\n'));
    // One line repeated past the writer's block size, so a line also crosses a block boundary. It is
    // checked against the bytes of one copy, repeated.
    qsizetype repeats = 0;
    const QString once = lines.last();
    if ((flags & 0x28) == 0x28 && !once.isEmpty() && !once.front().isLowSurrogate() &&
        !once.back().isHighSurrogate()) {
        repeats = 70 * 1024 / once.size() + 1;
        lines.last() = once.repeated(repeats);
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        PageWriter writer(buffer);
        for (const QString &line : lines)
            writer.writeLine(line);
        require(writer.flush() && writer.ok(), "a write to a buffer failed");
    }
    const QByteArray page = buffer.data();

    qsizetype at = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const qsizetype end = page.indexOf("\r\n", at);
        require(end >= 0, "a line without its CR LF");
        if (repeats > 0 && i == lines.size() - 1) {
            QBuffer single;
            single.open(QIODevice::WriteOnly);
            {
                PageWriter writer(single);
                writer.writeLine(once);
            }
            require(page.sliced(at) == single.data().chopped(2).repeated(repeats) + "\r\n",
                    "a long line is not its parts' bytes");
            at = page.size();
            break;
        }
        if (!line.contains(QLatin1String("&#"))) {
            const QString read = readLine(QByteArrayView(page).sliced(at, end - at));
            require(read == withoutLoneSurrogates(line), "a line does not read back:", line);
        }
        at = end + 2;
    }
    require(at == page.size(), "bytes after the last line");

    if (flags & 0x40) {
        FailingDevice device(room, (flags & 0x10) ? FailingDevice::Failure::Error
                                                  : FailingDevice::Failure::ShortWrite);
        bool ok = false;
        QString reason;
        {
            PageWriter writer(device);
            for (const QString &line : lines)
                writer.writeLine(line);
            ok = writer.flush();
            require(ok == writer.ok(), "flush and ok disagree");
            reason = writer.errorString();
        }
        require(ok == (page.size() <= room), "a full device went unnoticed or a fitting page failed");
        require(ok || !reason.isEmpty(), "a failure without a reason");
        require(page.startsWith(device.stored()), "the device got other bytes than the page's");
    }
    return 0;
}
