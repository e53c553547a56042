// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// A 10 ms timer on the window's thread that keeps the longest time between two of its ticks: while
// anything on that thread waits, the timer waits with it and the gap shows it.
class GapTicker
{
public:
    GapTicker()
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }

    // The longest gap so far, up to now, in milliseconds.
    qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed() - m_last); }
    int ticks() const { return m_ticks; }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
        ++m_ticks;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_ticks = 0;
};
