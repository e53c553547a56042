// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

// Filters of system calls (seccomp) for a process that a test starts, Linux only: one that makes the
// process a system without unnamed files, and one that hands every call of a system call (an fsync, an
// openat) to the test, which holds it there, in the middle of a store, until it lets it go, fails it or
// ends the process. Each lasts for the life of the
// process and is kept across exec, so a test installs it in a child before the child starts the program. The
// child side makes system calls only, as a child of a threaded process must.

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace system_call_filters {

#if defined(__x86_64__)
inline constexpr __u32 nativeArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr __u32 nativeArch = AUDIT_ARCH_AARCH64;
#else
inline constexpr __u32 nativeArch = 0; // no filters here: the tests that need them skip
#endif

// Where the child puts the descriptor of the holding filter's listener, for the test to take it.
inline constexpr int listenerDescriptor = 200;

inline int install(sock_filter *filter, unsigned short length, unsigned flags)
{
    if (nativeArch == 0) {
        errno = ENOSYS;
        return -1;
    }
    sock_fprog program = {length, filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return int(::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, flags, &program));
}

// openat with O_TMPFILE fails with EOPNOTSUPP, as on a file system that has no unnamed files.
inline bool refuseUnnamedFiles()
{
    const __u32 unnamedBit = __u32(O_TMPFILE & ~O_DIRECTORY);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nativeArch, 0, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, unnamedBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    return install(filter, sizeof(filter) / sizeof(filter[0]), 0) == 0;
}

// Every call of the system call numbered so waits for the listener, which is put at listenerDescriptor.
inline bool holdCalls(int systemCall)
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nativeArch, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(systemCall), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const int listener =
        install(filter, sizeof(filter) / sizeof(filter[0]), SECCOMP_FILTER_FLAG_NEW_LISTENER);
    if (listener < 0)
        return false;
    if (listener != listenerDescriptor) {
        if (::dup2(listener, listenerDescriptor) < 0)
            return false;
        ::close(listener);
    }
    return true;
}

// The test's side of holdCalls(): takes the listener from the started child and waits for its call.
class CallHold
{
public:
    explicit CallHold(pid_t child)
    {
        const int process = int(::syscall(SYS_pidfd_open, child, 0));
        if (process < 0)
            return;
        m_listener = int(::syscall(SYS_pidfd_getfd, process, listenerDescriptor, 0));
        ::close(process);
    }
    ~CallHold()
    {
        // A call still held then fails, and the process goes on.
        if (m_listener >= 0)
            ::close(m_listener);
    }
    CallHold(const CallHold &) = delete;
    CallHold &operator=(const CallHold &) = delete;

    bool attached() const { return m_listener >= 0; }

    // True once the child sits in the call, which it is held in from then on.
    bool waitForCall(int milliseconds)
    {
        pollfd ready = {m_listener, POLLIN, 0};
        if (::poll(&ready, 1, milliseconds) != 1)
            return false;
        seccomp_notif notification = {};
        if (::ioctl(m_listener, SECCOMP_IOCTL_NOTIF_RECV, &notification) != 0)
            return false;
        m_held = notification.id;
        return true;
    }

    // Lets the held call go on as the system makes it. A signal that interrupted it has the call made
    // again, which is waited for and let go instead.
    bool letGo(int milliseconds)
    {
        for (;;) {
            seccomp_notif_resp response = {};
            response.id = m_held;
            response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            if (::ioctl(m_listener, SECCOMP_IOCTL_NOTIF_SEND, &response) == 0)
                return true;
            if (errno != ENOENT || !waitForCall(milliseconds))
                return false;
        }
    }

    // The next call the child makes, waited for up to milliseconds; false when none came. The child
    // waits in it until the call is let go or failed.
    bool receive(seccomp_notif &call, int milliseconds)
    {
        pollfd ready = {m_listener, POLLIN, 0};
        if (::poll(&ready, 1, milliseconds) != 1 || (ready.revents & POLLIN) == 0)
            return false;
        call = {};
        return ::ioctl(m_listener, SECCOMP_IOCTL_NOTIF_RECV, &call) == 0;
    }

    // Lets a call received go on as the system makes it, or makes it fail with error.
    bool letGo(const seccomp_notif &call) { return respond(call, 0); }
    bool fail(const seccomp_notif &call, int error) { return respond(call, error); }

private:
    bool respond(const seccomp_notif &call, int error)
    {
        seccomp_notif_resp response = {};
        response.id = call.id;
        response.error = -error;
        response.flags = error == 0 ? SECCOMP_USER_NOTIF_FLAG_CONTINUE : 0;
        return ::ioctl(m_listener, SECCOMP_IOCTL_NOTIF_SEND, &response) == 0;
    }

    int m_listener = -1;
    __u64 m_held = 0;
};

// The text at address in the child's memory, up to its closing zero byte, for a path a call names.
inline QByteArray childText(pid_t child, __u64 address)
{
    QByteArray text;
    const QByteArray memory = "/proc/" + QByteArray::number(child) + "/mem";
    const int file = ::open(memory.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return text;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::pread(file, buffer, sizeof buffer, off_t(address + __u64(text.size())));
        if (got <= 0)
            break;
        const char *end = static_cast<const char *>(std::memchr(buffer, 0, size_t(got)));
        text.append(buffer, end ? end - buffer : got);
        if (end || text.size() > 4096)
            break;
    }
    ::close(file);
    return text;
}

} // namespace system_call_filters
