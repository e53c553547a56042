// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "run/page_plan.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

class QIODevice;

namespace run {

// The job's page written into the device as it is made; the device's reason for a failure, or the
// empty text.
QString writePage(QIODevice &device, const PageJob &job);

// A job's page text, made on a thread of its own (a spare one, see listing::SpareThreads) from the
// moment this is made: so the text is being written while the store opens the folder and its
// temporary file, and the store then hands it on as it comes. It comes in blocks of its own, through
// two buffers that go round, so the page is never held whole. A store that needs the text a second
// time (its file could not be named, and it starts again) gets it written anew. It keeps a copy of
// the job, which shares the names, so the text never depends on the caller's job staying as it was.
class PageTextPipe
{
public:
    // The text goes to the store in blocks of this size, each gathered from several of the writer's: a
    // file written in fewer, larger pieces takes markedly less time to write and to sync.
    static constexpr qsizetype blockSize = 256 * 1024;

    explicit PageTextPipe(const PageJob &job);
    // Stops the text where the store never took it all (a store that failed first) and waits until its
    // thread is done with it.
    ~PageTextPipe();
    PageTextPipe(const PageTextPipe &) = delete;
    PageTextPipe &operator=(const PageTextPipe &) = delete;

    // Puts the whole page into the device; the reason of a failure, or the empty text.
    QString writeInto(QIODevice &device);

    // Makes the blocks for the next pipe, with every page of their memory touched, unless blocks are
    // kept already. A pipe takes kept blocks and keeps its own when it goes, for the next. Fresh memory
    // costs the text a page fault every few kilobytes, which on some virtual machines adds a third or
    // more to its time; so the window calls this on a thread of its own once it has shown.
    static void prepareBlocks();

private:
    class Blocks;

    const PageJob m_job;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<QByteArray> m_free;  // buffers to fill
    std::deque<QByteArray> m_filled; // made, not handed on yet
    bool m_finished = false;         // the text's thread is done: the page is made or stopped
    bool m_stopped = false;          // nobody takes the rest
    bool m_taken = false;            // writeInto() was called
    QString m_failure;
};

} // namespace run
