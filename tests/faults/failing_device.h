// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QIODevice>

// A device with room for a fixed number of bytes, as a disk that fills up: a write that does not fit
// stores what still fits and then reports "No space left on device" (a short write, or -1 when asked).
class FailingDevice : public QIODevice
{
public:
    enum class Failure
    {
        ShortWrite,
        Error
    };

    explicit FailingDevice(qint64 room, Failure failure = Failure::ShortWrite)
        : m_room(room), m_failure(failure)
    {
        open(QIODevice::WriteOnly);
    }

    const QByteArray &stored() const { return m_stored; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 fits = qMin(size, m_room - qint64(m_stored.size()));
        if (fits < size) {
            setErrorString(QStringLiteral("No space left on device"));
            if (m_failure == Failure::Error)
                return -1;
        }
        m_stored.append(data, fits);
        return fits;
    }

private:
    qint64 m_room;
    Failure m_failure;
    QByteArray m_stored;
};
