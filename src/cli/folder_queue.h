// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>

// The folders the walk has found and the page writers have not taken yet. It holds a few at most: the
// walk waits while it is full, so a tree of any size needs no more memory than a small one.
class FolderQueue
{
public:
    explicit FolderQueue(size_t capacity) : m_capacity(capacity) {}

    // Waits for room, then adds the folder.
    void push(const QString &folder);

    // No folder follows: the writers take what is left and stop.
    void close();

    // Waits for a folder; false once the queue is closed and empty.
    bool pop(QString &folder);

private:
    const size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QString> m_folders;
    bool m_closed = false;
};
