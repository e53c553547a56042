// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_table.h"
#include "listing/sort_key.h"

#include <QStringView>

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace listing {

// Puts names into name order while they are still coming in. A large folder's names come in blocks:
// the first block shows how the names spread, and gives the bounds of a few hundred buckets, each
// holding the names between two bounds; a thread of its own puts every block's names into their
// buckets while the system reads the next one. Once the last name is in, the buckets are sorted each
// on their own, on a few threads at once, and laid out one after the other. A folder of a few names is
// sorted at the end alone, without a thread.
class NameSorter
{
public:
    NameSorter() = default;
    // Waits for the sorting thread, which only sorts.
    ~NameSorter();
    NameSorter(const NameSorter &) = delete;
    NameSorter &operator=(const NameSorter &) = delete;

    void add(QStringView name)
    {
        m_block->append(name);
        if (m_block->size() == blockNames)
            handOn();
    }

    // Every name added, in name order; the sorter is empty afterwards.
    NameTable sorted();

private:
    using Key = SortKey<int>;
    using Head = std::array<quint64, 2>;

    // Names whose keys lie between two bounds, in the order they came, and their keys.
    struct Bucket
    {
        NameTable names;
        std::vector<Key> keys;
    };

    static constexpr qsizetype blockNames = 8192;
    static constexpr int bucketCount = 256;

    static std::unique_ptr<NameTable> newBlock();
    void handOn();
    void sortBlocks();
    // Puts the block's names into their buckets; the first block sets the buckets' bounds.
    void takeIn(const NameTable &block);
    void setBounds(const NameTable &block);

    std::unique_ptr<NameTable> m_block = newBlock();
    // The bounds and the buckets: only the sorting thread changes them while it runs.
    std::vector<Head> m_bounds; // bucket i holds the names whose head lies below bound i and not below i - 1
    std::vector<Bucket> m_buckets;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<NameTable>> m_waiting; // full blocks not taken in yet
    bool m_allIn = false;
    std::thread m_thread;
};

} // namespace listing
