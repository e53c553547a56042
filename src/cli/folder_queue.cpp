// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/folder_queue.h"

// Hands folders from one thread to others through a bounded deque, with one mutex guarding all
// changing state. push waits while the deque is full, pop while it is empty and still open.
void FolderQueue::push(const QString &folder)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_folders.size() < m_capacity; });
    m_folders.push_back(folder);
    // Both kinds of waiter share one condition, so all are woken to test again.
    m_changed.notify_all();
}

void FolderQueue::close()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

bool FolderQueue::pop(QString &folder)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closed || !m_folders.empty(); });
    // Empty after the wait means closed; folders left at closing are handed out first.
    if (m_folders.empty())
        return false;
    folder = std::move(m_folders.front());
    m_folders.pop_front();
    m_changed.notify_all();
    return true;
}
