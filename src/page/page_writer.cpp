#include "page/page_writer.h"

#include "platform/code_page.h"

namespace {
// Lines are gathered and handed to the device in blocks of about this size.
constexpr qsizetype flushThreshold = 64 * 1024;
} // namespace

PageWriter::PageWriter(QIODevice &device) : m_device(device)
{
    m_buffer.reserve(flushThreshold + 4096);
}

PageWriter::~PageWriter()
{
    flush();
}

void PageWriter::writeLine(const QString &text)
{
    if (!m_ok)
        return;
    platform::appendWindows1251(text, m_buffer);
    m_buffer.append("\r\n", 2);
    if (m_buffer.size() >= flushThreshold)
        flush();
}

bool PageWriter::flush()
{
    if (!m_ok || m_buffer.isEmpty())
        return m_ok;
    // A short write is no failure yet (a file near a size limit takes part of a block); the next
    // write of the rest then fails with the system's reason, which is the one worth reporting.
    const char *data = m_buffer.constData();
    qint64 left = m_buffer.size();
    while (left > 0) {
        const qint64 written = m_device.write(data, left);
        if (written <= 0) {
            fail();
            break;
        }
        data += written;
        left -= written;
    }
    m_buffer.clear();
    return m_ok;
}

void PageWriter::fail()
{
    m_ok = false;
    m_error = m_device.errorString();
    if (m_error.isEmpty() || m_error == QLatin1String("Unknown error"))
        m_error = QStringLiteral("Не удалось записать данные");
}
