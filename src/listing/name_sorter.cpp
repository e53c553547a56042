// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_sorter.h"

#include "listing/sort_key.h"

#include <algorithm>
#include <atomic>

namespace listing {

namespace {

// Threads that sort the buckets at the end, the caller's among them; fewer for fewer names.
int sortingThreads(qsizetype names)
{
    constexpr qsizetype namesPerThread = 16384;
    constexpr unsigned most = 4;
    const unsigned cores = qMax(1u, std::thread::hardware_concurrency());
    // 40,000 names / 16,384 give 2 threads; fewer than 16,384 give 0, raised to 1, and 100,000
    // give 6, cut to 4 or to the number of cores if that is less.
    return int(qBound(qsizetype(1), names / namesPerThread, qsizetype(qMin(cores, most))));
}

using Key = SortKey<quint32>;

std::array<quint64, 2> headOf(QStringView name)
{
    Key key;
    key.setHead(name);
    return {key.head[0], key.head[1]};
}

} // namespace

NameSorter::~NameSorter()
{
    {
        // Set under the lock, or the thread could miss the wake between testing m_allIn and going
        // to sleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_allIn = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

std::unique_ptr<NameTable> NameSorter::newBlock(qsizetype names)
{
    auto block = std::make_unique<NameTable>();
    // Room for names of a common length, so that the block's text is rarely moved as it fills.
    constexpr qsizetype commonLength = 16;
    block->reserve(names, names * commonLength);
    return block;
}

void NameSorter::handOn()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.push_back(std::move(m_block));
    }
    m_wake.notify_one();
    // The first full block starts the thread; the notify before it is not missed, as the thread
    // tests m_waiting before it sleeps.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { sortBlocks(); });
    // The folder is large: each block fills whole from now on.
    m_block = newBlock(blockNames);
}

void NameSorter::sortBlocks()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_allIn || !m_waiting.empty(); });
        // Empty here means that m_allIn is set, so the thread ends only after taking in every
        // queued block.
        if (m_waiting.empty())
            return;
        std::unique_ptr<NameTable> block = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        takeIn(std::move(block));
        lock.lock();
    }
}

void NameSorter::setBounds(const NameTable &block)
{
    std::vector<Head> heads(size_t(block.size()));
    for (qsizetype i = 0; i < block.size(); ++i)
        heads[size_t(i)] = headOf(block.at(i));
    std::sort(heads.begin(), heads.end());
    // A block of 8192 names gives the sorted heads at 32, 64 and so on to 8160: 255 bounds for 256
    // buckets.
    for (int i = 1; i < bucketCount; ++i)
        m_bounds.push_back(heads[size_t(qsizetype(i) * block.size() / bucketCount)]);
    // Names alike in their whole head share a bucket, so equal bounds make one.
    m_bounds.erase(std::unique(m_bounds.begin(), m_bounds.end()), m_bounds.end());
}

void NameSorter::takeIn(std::unique_ptr<NameTable> block)
{
    if (m_buckets.empty()) {
        // A first block that is not full sets no bounds, and its names all go into one bucket.
        if (block->size() >= blockNames)
            setBounds(*block);
        m_buckets.resize(m_bounds.size() + 1);
        m_bucketCharacters.resize(m_buckets.size());
    }
    // Name 5 of block 3 gets 3 * 8192 + 5 = 24581. The count is read before the block is pushed,
    // so it is the block's own index.
    const Place first = Place(m_blocks.size()) << blockBits;
    for (qsizetype i = 0; i < block->size(); ++i) {
        const QStringView name = block->at(i);
        // Counts the bounds not above the head, so names with equal heads share a bucket, and
        // sorting each bucket alone puts the whole in order.
        const auto bucket =
            size_t(std::upper_bound(m_bounds.begin(), m_bounds.end(), headOf(name)) - m_bounds.begin());
        m_buckets[bucket].push_back(first + Place(i));
        m_bucketCharacters[bucket] += size_t(name.size());
    }
    m_blocks.push_back(std::move(block));
}

NameTable NameSorter::sorted()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_allIn = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_allIn = false;
    // The thread has ended, so the caller can take in the last block itself; it may hold no names.
    takeIn(std::move(m_block));
    m_block = newBlock(firstNames);

    // Each bucket's place in the whole: the names and characters of the buckets before it.
    std::vector<qsizetype> firstName(m_buckets.size());
    std::vector<size_t> firstCharacter(m_buckets.size());
    qsizetype names = 0;
    size_t characters = 0;
    // With 3 names of 20 characters in the first bucket and 2 of 9 in the second, the third starts
    // at name 5, character 29.
    for (size_t i = 0; i < m_buckets.size(); ++i) {
        firstName[i] = names;
        firstCharacter[i] = characters;
        names += qsizetype(m_buckets[i].size());
        characters += m_bucketCharacters[i];
    }
    NameTable table;
    table.resize(names, qsizetype(characters));

    // The threads take the buckets one at a time, sort each and lay it out at its place.
    std::atomic<size_t> next{0};
    const auto work = [&] {
        std::vector<Key> keys;
        // The counter is atomic, so each bucket goes to one thread, and no two threads write the
        // same place in the table.
        for (size_t i = next++; i < m_buckets.size(); i = next++) {
            std::vector<Place> &bucket = m_buckets[i];
            keys.resize(bucket.size());
            for (size_t k = 0; k < bucket.size(); ++k) {
                keys[k].index = bucket[k];
                keys[k].setHead(nameAt(bucket[k]));
            }
            std::sort(keys.begin(), keys.end(), [this](const Key &x, const Key &y) {
                return Key::less(x, nameAt(x.index), y, nameAt(y.index));
            });
            qsizetype at = firstName[i];
            size_t start = firstCharacter[i];
            for (const Key &key : keys) {
                const QStringView name = nameAt(key.index);
                table.put(at++, start, name);
                start += size_t(name.size());
            }
            std::vector<Place>().swap(bucket);
        }
    };
    std::vector<std::thread> helpers;
    // Counts from 1, as the caller's own thread works too.
    for (int i = 1; i < sortingThreads(names); ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();

    // Only after the joins, as the threads read names from the blocks. With no buckets left, the
    // next first block sets the bounds anew.
    m_blocks.clear();
    m_bounds.clear();
    m_buckets.clear();
    m_bucketCharacters.clear();
    return table;
}

} // namespace listing
