// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The least a program must do to store a page of that size durably: open the folder, make a new file in
// it that cannot be a link or an existing file, write the bytes at once, sync them, rename the file
// over the page's name and sync the folder. With --read-folder it first reads the folder's entries
// once, as a program that lists the folder before it writes must. With --recursive it does that in the
// folder and in every folder below it, one after the other, in one process: the least a walk that
// writes one page per folder must do. The bytes are made before the clock starts; with --pause the
// floor then waits as long as the window's run waits for its click, so that both begin on a machine
// that has idled alike. The time between is printed as "floor_ns=...", and the process's own wall time
// is the caller's to take.
#include "user_pause.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "orvanta_durable_floor: %s: %s\n", what, std::strerror(errno));
    std::exit(1);
}

// The folder's entries read once with getdents64 in large blocks; returns how many there were and
// adds the names of its subfolders to subfolders.
long readFolder(int folder, std::vector<std::string> *subfolders)
{
    static std::vector<char> block(1 << 20);
    long entries = 0;
    for (;;) {
        const long got = syscall(SYS_getdents64, folder, block.data(), block.size());
        if (got < 0)
            fail("getdents64");
        if (got == 0)
            return entries;
        for (long offset = 0; offset < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(block.data() + offset);
            offset += entry->d_reclen;
            ++entries;
            if (subfolders && entry->d_type == DT_DIR && std::strcmp(entry->d_name, ".") != 0 &&
                std::strcmp(entry->d_name, "..") != 0)
                subfolders->emplace_back(entry->d_name);
        }
    }
}

void storePage(int folder, const char *name, const std::string &bytes)
{
    const char *temporary = ".floor-Xq3z9a";
    const int file = openat(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0)
        fail("openat");
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail("write");
        done += size_t(written);
    }
    if (fsync(file) != 0)
        fail("fsync");
    if (close(file) != 0)
        fail("close");
    if (renameat(folder, temporary, folder, name) != 0)
        fail("renameat");
    if (fsync(folder) != 0)
        fail("fsync of the folder");
}

// The folder read, its page stored, then each folder below it the same way; returns the folders done.
long walk(int folder, const char *name, const std::string &bytes)
{
    std::vector<std::string> subfolders;
    readFolder(folder, &subfolders);
    storePage(folder, name, bytes);
    long folders = 1;
    for (const std::string &subfolder : subfolders) {
        const int below = openat(folder, subfolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0)
            fail(subfolder.c_str());
        folders += walk(below, name, bytes);
        close(below);
    }
    return folders;
}

} // namespace

int main(int argc, char **argv)
{
    const auto usage = [argv] {
        std::fprintf(stderr, "usage: %s [--pause] [--read-folder | --recursive] FOLDER NAME BYTES\n",
                     argv[0]);
        return 2;
    };
    int first = 1;
    bool readsFolder = false;
    bool recursive = false;
    bool pause = false;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        const std::string flag = argv[first];
        if (flag == "--read-folder")
            readsFolder = true;
        else if (flag == "--recursive")
            recursive = true;
        else if (flag == "--pause")
            pause = true;
        else
            return usage();
    }
    if (argc - first != 3 || (readsFolder && recursive))
        return usage();
    const char *folderPath = argv[first];
    const char *name = argv[first + 1];
    const size_t size = std::strtoull(argv[first + 2], nullptr, 10);
    // Lines of a page's length, so the file system gets text as it gets a page.
    const std::string line =
        "<p align=\"center\"><img border=\"0\" src=\"IMG_000000.jpg\" alt=\"IMG_000000.jpg\"></p>\r\n";
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes.append(line, 0, std::min(line.size(), size - bytes.size()));
    if (pause) {
        const timespec idle{pauseBeforeRunMs / 1000, (pauseBeforeRunMs % 1000) * 1000000L};
        nanosleep(&idle, nullptr);
    }

    const long long start = nowNs();
    const int folder = open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        fail(folderPath);
    long entries = 0;
    long folders = 1;
    if (recursive) {
        folders = walk(folder, name, bytes);
    } else {
        if (readsFolder)
            entries = readFolder(folder, nullptr);
        storePage(folder, name, bytes);
    }
    const long long end = nowNs();
    close(folder);
    std::printf("floor_ns=%lld entries=%ld folders=%ld\n", end - start, entries, folders);
    return 0;
}
