// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/name_table.h"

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
// the first block shows how the names spread and gives the bounds of a few hundred buckets, each for
// the names between two bounds; a thread of its own notes every block's names in their buckets while
// the system reads the next block. Once the last name is in, the buckets are sorted each on their own,
// on a few threads at once, and their names laid out one after the other in a new table. A bucket notes
// where a name is, not the name, so the names are held twice only while the table is laid out. A folder
// of a few names is sorted at the end alone, without a thread.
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
    using Head = std::array<quint64, 2>;
    // A name's block in the high bits, its place in the block in the low ones.
    using Place = quint32;

    static constexpr int blockBits = 13;
    static constexpr qsizetype blockNames = qsizetype(1) << blockBits;
    static constexpr int bucketCount = 256;

    // The room the first block starts with: most folders are small.
    static constexpr qsizetype firstNames = 256;

    static std::unique_ptr<NameTable> newBlock(qsizetype names);
    QStringView nameAt(Place place) const
    {
        return m_blocks[place >> blockBits]->at(qsizetype(place & (blockNames - 1)));
    }
    void handOn();
    void sortBlocks();
    // Notes the block's names in their buckets; the first block sets the buckets' bounds.
    void takeIn(std::unique_ptr<NameTable> block);
    void setBounds(const NameTable &block);

    std::unique_ptr<NameTable> m_block = newBlock(firstNames);
    // The blocks in the order they were filled, the bounds and the buckets: only the sorting thread
    // changes them while it runs.
    std::vector<std::unique_ptr<NameTable>> m_blocks;
    std::vector<Head> m_bounds; // bucket i holds the names whose head lies below bound i and not below i - 1
    std::vector<std::vector<Place>> m_buckets;
    std::vector<size_t> m_bucketCharacters; // of the names in each bucket
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<NameTable>> m_waiting; // full blocks not taken in yet
    bool m_allIn = false;
    std::thread m_thread;
};

} // namespace listing
