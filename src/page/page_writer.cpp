// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_writer.h"

#include "platform/code_page.h"

#include <cstring>

namespace {
// Lines are gathered and handed to the device in blocks of this size.
constexpr qsizetype blockSize = 64 * 1024;
} // namespace

PageWriter::PageWriter(QIODevice &device) : m_device(device)
{
    m_buffer.resize(blockSize);
}

PageWriter::~PageWriter()
{
    flush();
}

void PageWriter::writeLine(const QString &text)
{
    append(text);
    endLine();
}

void PageWriter::append(QStringView text)
{
    // Pages are mostly ASCII and Cyrillic, one byte per code unit: those go straight into the buffer,
    // and only from the first character the code page lacks on does the general encoder take over.
    const qsizetype size = text.size();
    char *out = room(size);
    const char16_t *units = text.utf16();
    qsizetype i = 0;
    for (; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            out[i] = static_cast<char>(unit);
            continue;
        }
        const int byte = platform::windows1251Byte(unit);
        if (byte < 0)
            break;
        out[i] = static_cast<char>(byte);
    }
    m_used += i;
    if (i < size) {
        m_encoded.resize(0);
        platform::appendWindows1251(text.sliced(i), m_encoded);
        std::memcpy(room(m_encoded.size()), m_encoded.constData(), m_encoded.size());
        m_used += m_encoded.size();
    }
}

QByteArray PageWriter::encoded(QStringView text)
{
    QByteArray bytes;
    platform::appendWindows1251(text, bytes);
    return bytes;
}

char *PageWriter::roomAfterFlush(qsizetype count)
{
    flush();
    if (count > m_buffer.size())
        m_buffer.resize(count);
    return m_buffer.data();
}

bool PageWriter::flush()
{
    // A short write is no failure yet (a file near a size limit takes part of a block); the next
    // write of the rest then fails with the system's reason, which is the one worth reporting.
    const char *data = m_buffer.constData();
    qint64 left = m_ok ? m_used : 0;
    while (left > 0) {
        const qint64 written = m_device.write(data, left);
        if (written <= 0) {
            fail();
            break;
        }
        data += written;
        left -= written;
    }
    // After a failure nothing more reaches the device, so the buffer only has to stay small.
    m_used = 0;
    return m_ok;
}

void PageWriter::fail()
{
    m_ok = false;
    m_error = failureOf(m_device);
}

QString PageWriter::failureOf(const QIODevice &device)
{
    const QString reason = device.errorString();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        return QStringLiteral("Не удалось записать данные");
    return reason;
}
