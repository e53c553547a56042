// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// orvanta-page --recursive where the tree works against it: the process may open few files (ulimit -n),
// the descriptors run out while a writer is at work, a folder goes while the tree is walked. Each page
// that can be written is written, and only what truly failed is told as a failure.
#include "cli_child_setup.h"
#include "support/system_call_filters.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int folderCount = 40;

QString folderName(int i)
{
    return QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
}

// The pages written in the tree, by folder name.
QStringList pagesIn(const QString &top)
{
    QStringList folders;
    for (const QString &name : QDir(top).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFile::exists(top + QLatin1Char('/') + name + QStringLiteral("/index.html")))
            folders.append(name);
    }
    return folders;
}

} // namespace

class TestCliTreeFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fewDescriptors_data();
    void fewDescriptors();
    void descriptorsRunOutWhileAnotherWrites();
    void folderGoesDuringTheWalk();

private:
    QString top() const { return m_dir->filePath(QStringLiteral("top")); }
    QStringList allFolders() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCliTreeFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (int i = 1; i <= folderCount; ++i) {
        const QString folder = top() + QLatin1Char('/') + folderName(i);
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/a.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

QStringList TestCliTreeFaults::allFolders() const
{
    QStringList folders;
    for (int i = 1; i <= folderCount; ++i)
        folders.append(folderName(i));
    return folders;
}

void TestCliTreeFaults::fewDescriptors_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("ulimit -n 20") << 20;
    QTest::newRow("ulimit -n 12") << 12;
}

// With few descriptors there are fewer writers, and every page is written.
void TestCliTreeFaults::fewDescriptors()
{
    QFETCH(int, limit);
    QProcess process;
    startCliSetUp(process, {QStringLiteral("--recursive"), top()}, [limit] {
        const rlimit descriptors = {rlim_t(limit), rlim_t(limit)};
        return ::setrlimit(RLIMIT_NOFILE, &descriptors) == 0;
    });
    QVERIFY(process.waitForFinished(120000));
    const QString said = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(said));
    QCOMPARE(said, QStringLiteral("orvanta-page: страниц записано: %1, не записано: 0\n").arg(folderCount));
    QCOMPARE(pagesIn(top()), allFolders());
}

// A writer is held in the first store, before its temporary file is opened; then the next few folder
// opens fail as if the descriptors had run out. Those who meet that wait for the held writer, which then
// ends its folder, and try again: no folder fails.
void TestCliTreeFaults::descriptorsRunOutWhileAnotherWrites()
{
    if (system_call_filters::nativeArch == 0)
        QSKIP("no system call filters for this processor here");
    QProcess process;
    startCliSetUp(process, {QStringLiteral("--recursive"), top()},
                  [] { return system_call_filters::holdCalls(__NR_openat); });
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));

    // Answered here, on the test's own thread, until the program is gone and its calls with it.
    int failedOpens = 0;
    system_call_filters::CallHold calls(process.processId());
    QVERIFY2(calls.attached(), qPrintable(qt_error_string(errno)));
    const __u64 unnamedBit = __u64(O_TMPFILE & ~O_DIRECTORY);
    const QByteArray tree = QFile::encodeName(top()) + '/';
    std::optional<seccomp_notif> held;
    const auto letHeldGo = [&] {
        calls.letGo(*held);
        held.reset();
        failedOpens = -failedOpens;
    };
    seccomp_notif call;
    for (;;) {
        // Without calls for a while, all that is left waits for the held writer.
        if (!calls.receive(call, held ? 2000 : 60000)) {
            if (!held)
                break;
            letHeldGo();
            continue;
        }
        const __u64 flags = call.data.args[2];
        const bool unnamed = (flags & unnamedBit) != 0;
        const bool folder = (flags & O_DIRECTORY) != 0 && !unnamed;
        if (unnamed && !held && failedOpens == 0) {
            held = call;
            continue;
        }
        if (held && folder && failedOpens < 3 &&
            system_call_filters::childText(pid_t(call.pid), call.data.args[1]).startsWith(tree)) {
            calls.fail(call, EMFILE);
            if (++failedOpens == 3)
                letHeldGo();
            continue;
        }
        calls.letGo(call);
    }
    QVERIFY(process.waitForFinished(120000));
    const QString said = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitCode() != setupFailed, "no system call filter for the program");
    QVERIFY2(failedOpens < 0, "no folder open was failed");
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(said));
    QCOMPARE(said, QStringLiteral("orvanta-page: страниц записано: %1, не записано: 0\n").arg(folderCount));
    QCOMPARE(pagesIn(top()), allFolders());
}

// The writers are held in their first sync, so the walk cannot reach the last folder; that folder is
// taken away meanwhile. It is told once as gone, and the run still ends well.
void TestCliTreeFaults::folderGoesDuringTheWalk()
{
    if (system_call_filters::nativeArch == 0)
        QSKIP("no system call filters for this processor here");
    QProcess process;
    startCliSetUp(process, {QStringLiteral("--recursive"), top()},
                  [] { return system_call_filters::holdCalls(__NR_fsync); });
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    const QString last = folderName(folderCount);
    {
        system_call_filters::CallHold calls(process.processId());
        QVERIFY2(calls.attached(), qPrintable(qt_error_string(errno)));
        seccomp_notif call;
        QVERIFY2(calls.receive(call, 60000), "orvanta-page did not come to its sync");
        QVERIFY(QDir(top() + QLatin1Char('/') + last).removeRecursively());
        calls.letGo(call);
        while (calls.receive(call, 2000))
            calls.letGo(call);
        QVERIFY(process.waitForFinished(120000));
    }
    const QString said = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(said));
    QCOMPARE(said, QStringLiteral("orvanta-page: папка «%1/%2» пропущена: её больше нет\n"
                                  "orvanta-page: страниц записано: %3, не записано: 0\n")
                       .arg(top(), last)
                       .arg(folderCount - 1));
    QCOMPARE(pagesIn(top()), allFolders().mid(0, folderCount - 1));
}

QTEST_GUILESS_MAIN(TestCliTreeFaults)
#include "test_cli_tree_faults.moc"
