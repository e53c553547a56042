// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
//
// A file system that stops answering, as a network share does when its server goes away: every
// request it gets is held until the line "release" comes on standard input (or standard input ends);
// from then on it answers at once. It holds a folder "photos" with two pictures and a picture at its
// root.
//
//   held_fs MOUNT_FOLDER
//
// It writes "mounted" once the mount is in place and "held" when it holds its first request, each on
// a line of its own. When standard input ends it answers what it holds, unmounts and ends.
#define FUSE_USE_VERSION FUSE_MAKE_VERSION(3, 12)

#include <fuse.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex heldMutex;
std::condition_variable heldChanged;
bool released = false;
bool toldHeld = false;

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void hold()
{
    std::unique_lock<std::mutex> lock(heldMutex);
    if (released)
        return;
    if (!toldHeld) {
        toldHeld = true;
        say("held");
    }
    heldChanged.wait(lock, [] { return released; });
}

void release()
{
    const std::lock_guard<std::mutex> lock(heldMutex);
    released = true;
    heldChanged.notify_all();
}

struct Entry
{
    const char *path;
    bool folder;
};

const Entry entries[] = {
    {"/", true}, {"/photos", true}, {"/photos/a.jpg", false}, {"/photos/b.jpg", false}, {"/top.jpg", false}};

const Entry *find(const char *path)
{
    for (const Entry &entry : entries) {
        if (std::strcmp(entry.path, path) == 0)
            return &entry;
    }
    return nullptr;
}

// Whether the entry lies directly in the folder; its name is put in name.
bool isChild(const Entry &entry, const char *folder, std::string &name)
{
    const std::string path = entry.path;
    const std::string prefix = std::strcmp(folder, "/") == 0 ? "/" : std::string(folder) + "/";
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
        return false;
    name = path.substr(prefix.size());
    return name.find('/') == std::string::npos;
}

int getAttributes(const char *path, struct stat *st, fuse_file_info *)
{
    hold();
    const Entry *entry = find(path);
    if (!entry)
        return -ENOENT;
    std::memset(st, 0, sizeof(*st));
    st->st_mode = entry->folder ? (S_IFDIR | 0755) : (S_IFREG | 0644);
    st->st_nlink = entry->folder ? 2 : 1;
    return 0;
}

int openFolder(const char *path, fuse_file_info *)
{
    hold();
    const Entry *entry = find(path);
    return !entry ? -ENOENT : entry->folder ? 0 : -ENOTDIR;
}

int readFolder(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *,
               fuse_readdir_flags)
{
    hold();
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags(0));
    std::string name;
    for (const Entry &entry : entries) {
        if (isChild(entry, path, name))
            fill(buffer, name.c_str(), nullptr, 0, fuse_fill_dir_flags(0));
    }
    return 0;
}

int openFile(const char *path, fuse_file_info *)
{
    hold();
    const Entry *entry = find(path);
    return !entry ? -ENOENT : entry->folder ? -EISDIR : 0;
}

int readFile(const char *, char *, size_t, off_t, fuse_file_info *)
{
    hold();
    return 0;
}

int checkAccess(const char *path, int)
{
    hold();
    return find(path) ? 0 : -ENOENT;
}

int fileSystemState(const char *, struct statvfs *st)
{
    hold();
    std::memset(st, 0, sizeof(*st));
    st->f_bsize = 4096;
    st->f_frsize = 4096;
    st->f_blocks = 1024;
    st->f_bfree = 512;
    st->f_bavail = 512;
    st->f_namemax = 255;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MOUNT_FOLDER\n", argv[0]);
        return 2;
    }
    fuse_operations operations{};
    operations.getattr = getAttributes;
    operations.opendir = openFolder;
    operations.readdir = readFolder;
    operations.open = openFile;
    operations.read = readFile;
    operations.access = checkAccess;
    operations.statfs = fileSystemState;

    char *programArguments[] = {argv[0]};
    fuse_args arguments = FUSE_ARGS_INIT(1, programArguments);
    fuse *system = fuse_new(&arguments, &operations, sizeof(operations), nullptr);
    if (!system)
        return 1;
    if (fuse_mount(system, argv[1]) != 0) {
        fuse_destroy(system);
        return 1;
    }
    say("mounted");

    std::once_flag unmounted;
    const auto unmount = [&] { std::call_once(unmounted, [&] { fuse_unmount(system); }); };
    // Unmounting ends the loop below: the kernel closes the connection it reads from.
    std::thread control([&] {
        char line[64];
        while (std::fgets(line, sizeof(line), stdin)) {
            if (std::strncmp(line, "release", 7) == 0)
                release();
        }
        release();
        fuse_exit(system);
        unmount();
    });
    control.detach();

    // Threads enough that each held request waits in one of its own.
    fuse_loop_config *config = fuse_loop_cfg_create();
    fuse_loop_cfg_set_max_threads(config, 64);
    const int result = fuse_loop_mt(system, config);
    fuse_loop_cfg_destroy(config);
    unmount();
    // The control thread may still wait on standard input; the process ends without it.
    std::fflush(stdout);
    _exit(result == 0 ? 0 : 1);
}
