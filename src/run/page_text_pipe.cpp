// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/page_text_pipe.h"

#include "page/document.h"
#include "page/page_writer.h"
#include "run/page_plan.h"

#include <QIODevice>

#include <cstring>

namespace run {

namespace {

// The buffers that go round between the text and the store: the writer's blocks are 64 KiB.
constexpr int buffers = 4;

} // namespace

QString writePage(QIODevice &device, const PageJob &job)
{
    PageWriter writer(device);
    writeDocument(writer, job.options, job.dateLine, job.entries);
    return writer.flush() ? QString() : writer.errorString();
}

// What the text's thread writes into: each block the writer hands on goes into the pipe.
class PageTextPipe::Blocks : public QIODevice
{
public:
    explicit Blocks(PageTextPipe &pipe) : m_pipe(pipe) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        QByteArray block;
        {
            std::unique_lock<std::mutex> lock(m_pipe.m_mutex);
            m_pipe.m_changed.wait(lock, [this] { return m_pipe.m_stopped || !m_pipe.m_free.empty(); });
            if (m_pipe.m_stopped)
                return -1;
            block = std::move(m_pipe.m_free.back());
            m_pipe.m_free.pop_back();
        }
        block.resize(size);
        std::memcpy(block.data(), data, size_t(size));
        {
            const std::lock_guard<std::mutex> lock(m_pipe.m_mutex);
            m_pipe.m_filled.push_back(std::move(block));
        }
        m_pipe.m_changed.notify_all();
        return size;
    }

private:
    PageTextPipe &m_pipe;
};

PageTextPipe::PageTextPipe(const PageJob &job) : m_job(job), m_free(buffers)
{
    m_thread = std::thread([this] {
        Blocks blocks(*this);
        const QString failure = writePage(blocks, m_job);
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
        if (!m_stopped)
            m_failure = failure;
        m_changed.notify_all();
    });
}

PageTextPipe::~PageTextPipe()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

QString PageTextPipe::writeInto(QIODevice &device)
{
    if (m_taken)
        return writePage(device, m_job);
    m_taken = true;
    for (;;) {
        QByteArray block;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_finished || !m_filled.empty(); });
            if (m_filled.empty())
                return m_failure;
            block = std::move(m_filled.front());
            m_filled.pop_front();
        }
        for (qint64 done = 0; done < block.size();) {
            const qint64 written = device.write(block.constData() + done, block.size() - done);
            if (written <= 0) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_stopped = true;
                m_changed.notify_all();
                return PageWriter::failureOf(device);
            }
            done += written;
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_free.push_back(std::move(block));
        }
        m_changed.notify_all();
    }
}

} // namespace run
