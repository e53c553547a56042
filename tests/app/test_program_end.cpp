// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The program's end once its window is closed, in a process of the test's own: it waits for a page store
// going on, which finishes whole, and for nothing else, not even a thread that never ends; nothing of the
// program runs after it.
#include "app/program_end.h"
#include "platform/running_stores.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

namespace {

const QByteArray storedPage = "<html>the whole page</html>\n";

// The end with a store going on: its thread writes the page a while after the end began to wait.
[[noreturn]] void endDuringStore(const QString &page)
{
    std::promise<void> holding;
    std::thread([&holding, page] {
        const platform::RunningStore running;
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QFile file(page);
        if (file.open(QIODevice::WriteOnly))
            file.write(storedPage);
    }).detach();
    holding.get_future().wait();
    endProgram(7);
}

// The end with a thread that never ends, as one held in a file system that stopped answering.
[[noreturn]] void endBesideAStuckThread()
{
    static std::mutex mutex;
    static std::condition_variable never;
    std::thread([] {
        std::unique_lock<std::mutex> lock(mutex);
        never.wait(lock, [] { return false; });
    }).detach();
    endProgram(3);
}

// The end with code of the program's own still to run after it: a thread's object, which the thread's
// end destroys, as Windows's DLL ends (Qt's static destructors among them) would run after the other
// threads were stopped where they stood. Nothing of it runs: the file it would write stays away.
struct WritesAtThreadEnd
{
    QString file;
    ~WritesAtThreadEnd()
    {
        QFile written(file);
        if (written.open(QIODevice::WriteOnly))
            written.write(storedPage);
    }
};

[[noreturn]] void endWithCodeLeftToRun(const QString &page)
{
    thread_local WritesAtThreadEnd atThreadEnd;
    atThreadEnd.file = page;
    endProgram(5);
}

} // namespace

class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void ends_data();
    void ends();
};

void TestProgramEnd::ends_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("stored");

    QTest::newRow("a store going on finishes first") << QStringLiteral("--end-during-store") << 7 << true;
    QTest::newRow("a thread that never ends is not waited for")
        << QStringLiteral("--end-beside-stuck") << 3 << false;
    QTest::newRow("nothing of the program runs after the end")
        << QStringLiteral("--end-with-code-left") << 5 << false;
}

void TestProgramEnd::ends()
{
    QFETCH(QString, mode);
    QFETCH(int, exitCode);
    QFETCH(bool, stored);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("index.html"));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(), {mode, page});
    // A hang is the fault: the test fails instead of waiting for CTest's timeout.
    QVERIFY2(process.waitForFinished(30000), "the program did not end");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QFile file(page);
    if (!stored) {
        QVERIFY(!file.exists());
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), storedPage);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--end-during-store") == 0)
        endDuringStore(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--end-beside-stuck") == 0)
        endBesideAStuckThread();
    if (argc == 3 && std::strcmp(argv[1], "--end-with-code-left") == 0)
        endWithCodeLeftToRun(QString::fromLocal8Bit(argv[2]));
    TestProgramEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_end.moc"
