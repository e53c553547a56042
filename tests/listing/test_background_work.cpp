// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Work held back: it counts as running but its thread starts only when released or waited for, and
// only the last work started meanwhile runs; work dropped while held never runs.
#include "listing/background_work.h"

#include <QObject>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Work that tells which one it was, counting the works that ran.
struct Works
{
    QObject owner;
    std::shared_ptr<std::atomic_int> ran = std::make_shared<std::atomic_int>(0);
    QList<int> delivered;
    listing::BackgroundWork<int> work{owner, [this](int which) { delivered.append(which); }};

    void start(int which)
    {
        work.start([ran = ran, which](const std::atomic_bool &) {
            ++*ran;
            return which;
        });
    }
    // Whatever a started thread would have done by now is done, and its answer handled.
    void letThreadsRun()
    {
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestBackgroundWork : public QObject
{
    Q_OBJECT

private slots:
    void heldWorkStartsAtRelease();
    void onlyTheLastHeldWorkRuns();
    void heldWorkDroppedNeverRuns();
    void waitingStartsHeldWork();
};

void TestBackgroundWork::heldWorkStartsAtRelease()
{
    Works works;
    works.work.hold();
    works.start(1);
    works.letThreadsRun();
    QCOMPARE(works.ran->load(), 0);
    QVERIFY(works.work.isRunning());

    works.work.release();
    QTRY_COMPARE(works.delivered, QList<int>{1});
    QVERIFY(!works.work.isRunning());

    // Released, work starts at once again.
    works.start(2);
    QTRY_COMPARE(works.delivered, (QList<int>{1, 2}));
}

void TestBackgroundWork::onlyTheLastHeldWorkRuns()
{
    Works works;
    works.work.hold();
    works.start(1);
    works.start(2);
    works.work.release();
    QTRY_COMPARE(works.delivered, QList<int>{2});
    works.letThreadsRun();
    QCOMPARE(works.ran->load(), 1);
}

void TestBackgroundWork::heldWorkDroppedNeverRuns()
{
    Works works;
    works.work.hold();
    works.start(1);
    works.work.abandon();
    QVERIFY(!works.work.isRunning());
    works.work.release();
    works.letThreadsRun();
    QCOMPARE(works.ran->load(), 0);
    QVERIFY(works.delivered.isEmpty());
}

void TestBackgroundWork::waitingStartsHeldWork()
{
    Works works;
    works.work.hold();
    works.start(1);
    QVERIFY(works.work.wait(10000));
    QCOMPARE(works.delivered, QList<int>{1});
}

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "test_background_work.moc"
