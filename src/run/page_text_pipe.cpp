// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/page_text_pipe.h"

#include "listing/spare_threads.h"
#include "page/document.h"
#include "page/page_writer.h"
#include "platform/atomic_page_file.h"
#include "run/page_plan.h"

#include <QIODevice>

#include <chrono>
#include <thread>
#include <utility>

namespace run {

namespace {

// The buffers that go round between the text and the store: one filled while the other is written.
constexpr int buffers = 2;

// How long a side of the pipe looks again for the other's block before it sleeps: a block comes within
// a fraction of a millisecond, and a sleeping thread can take longer than that to wake.
constexpr std::chrono::microseconds lookAgainFor(200);

// Waits under the lock until ready() holds, looking again for a while before it sleeps.
template <typename Ready>
void waitUntil(std::condition_variable &changed, std::unique_lock<std::mutex> &lock, Ready ready)
{
    const auto until = std::chrono::steady_clock::now() + lookAgainFor;
    while (!ready() && std::chrono::steady_clock::now() < until) {
        lock.unlock();
        std::this_thread::yield();
        lock.lock();
    }
    changed.wait(lock, ready);
}

// The blocks of a pipe that has gone, for the next one.
class KeptBlocks
{
public:
    static KeptBlocks &instance()
    {
        // Never destroyed: a thread may still prepare blocks or end a pipe while the process ends.
        static KeptBlocks *const kept = new KeptBlocks;
        return *kept;
    }

    std::vector<QByteArray> take()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_blocks, {});
    }

    bool holdsBlocks()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return !m_blocks.empty();
    }

    // Keeps the blocks unless some are kept already.
    void keep(std::vector<QByteArray> &blocks)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_blocks.empty())
            m_blocks = std::move(blocks);
    }

private:
    std::mutex m_mutex;
    std::vector<QByteArray> m_blocks;
};

} // namespace

QString writePage(QIODevice &device, const PageJob &job)
{
    PageWriter writer(device);
    writeDocument(writer, job.options, job.dateLine, job.entries);
    return writer.flush() ? QString() : writer.errorString();
}

// What the text's thread writes into: the writer's blocks are gathered into the pipe's, which go into
// the pipe as each is full, and the last once the page is made.
class PageTextPipe::Blocks : public QIODevice
{
public:
    explicit Blocks(PageTextPipe &pipe) : m_pipe(pipe) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    // Hands on the block begun, if any.
    void handOnRest()
    {
        if (m_begun)
            handOn();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        for (qint64 done = 0; done < size;) {
            if (!m_begun && !takeFree())
                return -1;
            const qint64 taken = qMin(size - done, blockSize - m_block.size());
            m_block.append(data + done, taken);
            done += taken;
            if (m_block.size() >= blockSize && !handOn())
                return -1;
        }
        return size;
    }

private:
    bool takeFree()
    {
        std::unique_lock<std::mutex> lock(m_pipe.m_mutex);
        waitUntil(m_pipe.m_changed, lock, [this] { return m_pipe.m_stopped || !m_pipe.m_free.empty(); });
        if (m_pipe.m_stopped)
            return false;
        m_block = std::move(m_pipe.m_free.back());
        m_pipe.m_free.pop_back();
        // A block keeps its room from round to round.
        m_block.truncate(0);
        m_block.reserve(blockSize);
        m_begun = true;
        return true;
    }

    bool handOn()
    {
        m_begun = false;
        {
            const std::lock_guard<std::mutex> lock(m_pipe.m_mutex);
            if (m_pipe.m_stopped)
                return false;
            m_pipe.m_filled.push_back(std::move(m_block));
        }
        m_pipe.m_changed.notify_all();
        return true;
    }

    PageTextPipe &m_pipe;
    QByteArray m_block;   // being filled
    bool m_begun = false; // m_block was taken from the free buffers and not handed on yet
};

PageTextPipe::PageTextPipe(const PageJob &job) : m_job(job), m_free(KeptBlocks::instance().take())
{
    m_free.resize(buffers);
    listing::SpareThreads::run([this] {
        QString failure;
        {
            Blocks blocks(*this);
            failure = writePage(blocks, m_job);
            blocks.handOnRest();
        }
        // The last this thread does with the pipe: once it is finished, the pipe may go.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
        if (!m_stopped)
            m_failure = failure;
        m_changed.notify_all();
    });
}

PageTextPipe::~PageTextPipe()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_finished; });
    KeptBlocks::instance().keep(m_free);
}

void PageTextPipe::prepareBlocks()
{
    if (KeptBlocks::instance().holdsBlocks())
        return;
    std::vector<QByteArray> blocks(buffers);
    for (QByteArray &block : blocks) {
        block.resize(blockSize);
        block.fill('\0');
        block.truncate(0);
    }
    KeptBlocks::instance().keep(blocks);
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
            waitUntil(m_changed, lock, [this] { return m_finished || !m_filled.empty(); });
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
        // The disk begins with each block while the next is made, so that the sync at the end finds
        // most of the page written already: a third off the sync of a page of 10,000 names, where a
        // head start only while the store waits for a block left it the last blocks to write.
        platform::startWriteBack(device);
    }
}

} // namespace run
