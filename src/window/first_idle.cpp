// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/first_idle.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Should the event loop never wait (a caller that only hands it events), the work comes this long after
// the first paint all the same.
constexpr int latestAfterPaint = 100;

// Waits for the window's first paint, then for the moment the event loop would wait for new events.
class FirstIdle : public QObject
{
public:
    FirstIdle(QWidget &window, std::function<void()> then) : QObject(&window), m_then(std::move(then))
    {
        window.installEventFilter(this);
        // A window that nobody shows is never painted.
        QTimer::singleShot(0, this, [this, &window] {
            if (!window.isVisible())
                finish();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            watched->removeEventFilter(this);
            if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
                connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &FirstIdle::idle);
            QTimer::singleShot(latestAfterPaint, this, &FirstIdle::finish);
        }
        return false;
    }

private:
    // Not in the middle of the loop's own step: the work comes right after it.
    void idle() { QTimer::singleShot(0, this, &FirstIdle::finish); }

    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        const std::function<void()> then = std::move(m_then);
        deleteLater();
        then();
    }

    std::function<void()> m_then;
    bool m_painted = false;
    bool m_done = false;
};

} // namespace

void atFirstIdle(QWidget &window, std::function<void()> then)
{
    new FirstIdle(window, std::move(then));
}
