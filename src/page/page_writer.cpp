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
    const qint64 written = m_device.write(m_buffer);
    if (written != m_buffer.size())
        fail();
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
