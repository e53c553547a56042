// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// The page writers of a tree and its walk, as they take turns when the process runs out of descriptors
// (EMFILE): one that meets the limit waits until another ends the folder it works on, which gives its
// descriptors back, and then tries its own again. One that finds no other at work fails as it would
// alone, so they never all wait for each other. Any thread may call it.
class WriterTurns
{
public:
    // Work on a folder (a page written, or its subfolders read) begins, and ends, done or failed.
    void begin();
    void end();

    // For one at work: waits for another to end its folder; false at once when no other is at work.
    bool waitForAnother();

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    int m_working = 0; // at work on a folder, waiting or not
    int m_waiting = 0;
    std::uint64_t m_foldersEnded = 0;
};
