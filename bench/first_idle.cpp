// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "first_idle.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QWidget>

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Waits for the widget's first paint, then hands on to the idle point.
class FirstPaint : public QObject
{
public:
    // The widget becomes the parent, so the filter is deleted with it and needs no other owner.
    FirstPaint(QWidget &widget, std::function<void()> then) : QObject(&widget), m_then(std::move(then))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the paint event before the widget does. Arming atIdle here is early
        // enough, because the dispatcher cannot reach aboutToBlock until this paint has been
        // handled.
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            watched->removeEventFilter(this);
            atIdle(std::move(m_then));
        }
        // False lets the event go on to the widget, which must still paint itself.
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_painted = false;
};

} // namespace

void atFirstPaintAndIdle(QWidget &widget, std::function<void()> then)
{
    new FirstPaint(widget, std::move(then));
}

void atIdle(std::function<void()> then)
{
    // The dispatcher belongs to the calling thread and exists only once the application object
    // does, so call this after that is made.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    auto *once = new QObject(dispatcher);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, once,
                     [once, then = std::move(then)] {
                         // Disconnected before then() runs, so an event loop started inside then()
                         // cannot call it a second time.
                         QObject::disconnect(QAbstractEventDispatcher::instance(), nullptr, once, nullptr);
                         once->deleteLater();
                         then();
                     });
}

void reportIdleAndExit(const QElapsedTimer &sinceStart, const char *extra)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("idle ns=%lld idle_at_ns=%lld %s\n", static_cast<long long>(sinceStart.nsecsElapsed()),
                now.tv_sec * 1000000000LL + now.tv_nsec, extra);
    // _Exit does not flush stdio buffers, so without this the line could be lost when stdout is a
    // pipe.
    std::fflush(stdout);
    std::_Exit(0);
}
