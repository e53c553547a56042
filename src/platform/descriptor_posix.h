// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <unistd.h>

namespace platform {

// Closes a descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    // Takes another descriptor in place of this one, which is closed.
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now, so that an error of the close can be told (some network file systems report a
    // failed write only there). Returns 0 or -1 with errno set.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

} // namespace platform
