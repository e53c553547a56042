// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// How orvanta-page stores its page, as a process: the user's files under names like its temporary ones
// stay in the page's folder and in the --output folder; a run interrupted or killed in the middle of a
// store leaves no temporary file, with or without unnamed files; a file size limit is a write error,
// not the end of the process.
#include "cli_process.h"
#include "support/earlier_orvanta_page.h"
#include "support/system_call_filters.h"
#include "support/write_file.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Stands for the child's failure to set itself up, which the test tells from the program's own codes.
constexpr int setupFailed = 97;

bool makeOld(const QString &path, int hours)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hours),
                            QFileDevice::FileModificationTime);
}

// The names in the folder that look like temporary files of ours.
QStringList temporaryLooking(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".orvanta-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestCliStore : public QObject
{
    Q_OBJECT

private slots:
    void usersFilesStay_data();
    void usersFilesStay();
    void interruptedRunLeavesNoTemporary_data();
    void interruptedRunLeavesNoTemporary();
    void fileSizeLimitIsAWriteError_data();
    void fileSizeLimitIsAWriteError();
};

void TestCliStore::usersFilesStay_data()
{
    QTest::addColumn<bool>("toOutput");
    QTest::newRow("in the page's folder") << false;
    QTest::newRow("in the --output folder") << true;
}

// Once any file named ".orvanta-" and six letters, a day old, was removed: ".orvanta-notes1" went.
void TestCliStore::usersFilesStay()
{
    QFETCH(bool, toOutput);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString photos = root.filePath(QStringLiteral("photos"));
    const QString output = root.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(photos) && QDir().mkpath(output));
    QVERIFY(writeFile(photos + QStringLiteral("/a.jpg"), "x"));
    const QString folder = toOutput ? output : photos;

    const QByteArray cutPage = earlierOrvantaPage().left(300);
    const QList<QPair<QString, QByteArray>> kept = {
        {QStringLiteral(".orvanta-notes1"), "data\n"},
        {QStringLiteral(".orvanta-Backup"), "backup\n"},
        {QStringLiteral(".orvanta-Report"), "report\n"},
        {QStringLiteral(".orvanta-abc123"), "<html>\r\n<head>\r\n<title>Моя</title>\r\n"},
        {QStringLiteral(".orvanta-page.html"), cutPage},
    };
    for (const auto &[name, bytes] : kept)
        QVERIFY(writeFile(folder + QLatin1Char('/') + name, bytes) &&
                makeOld(folder + QLatin1Char('/') + name, 72));
    const QString ours = folder + QStringLiteral("/.orvanta-a1B2c3");
    QVERIFY(writeFile(ours, cutPage) && makeOld(ours, 72));

    QStringList arguments = {photos};
    if (toOutput)
        arguments << QStringLiteral("--output") << output + QStringLiteral("/index.html");
    const CliRun run = runCli(arguments);

    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.err));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/index.html")));
    for (const auto &[name, bytes] : kept) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(file.readAll(), bytes);
    }
    QVERIFY2(!QFileInfo::exists(ours), "the old leftover of ours is still there");
}

void TestCliStore::interruptedRunLeavesNoTemporary_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<int>("exitCode");
    for (const bool unnamed : {true, false}) {
        const char *system = unnamed ? "with unnamed files" : "without unnamed files";
        QTest::addRow("SIGINT, %s", system) << SIGINT << unnamed << 130;
        QTest::addRow("SIGTERM, %s", system) << SIGTERM << unnamed << 143;
        QTest::addRow("SIGHUP, %s", system) << SIGHUP << unnamed << 129;
    }
    QTest::newRow("SIGKILL, with unnamed files") << SIGKILL << true << -1;
}

// The program is held in the sync of its temporary file, the page written whole into it but not yet
// renamed, and the signal comes then. A kill leaves nothing where the system has unnamed files; an
// interruption takes the temporary file away on any system.
void TestCliStore::interruptedRunLeavesNoTemporary()
{
    QFETCH(int, signal);
    QFETCH(bool, unnamedFiles);
    QFETCH(int, exitCode);
    if (system_call_filters::nativeArch == 0)
        QSKIP("no system call filters for this processor here");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("a.jpg")), "x"));
    const QString page = folder.filePath(QStringLiteral("index.html"));
    const QByteArray old = earlierOrvantaPage();
    QVERIFY(writeFile(page, old));

    QProcess process;
    process.setProcessEnvironment(cliEnvironment());
    process.setChildProcessModifier([unnamedFiles] {
        if ((!unnamedFiles && !system_call_filters::refuseUnnamedFiles()) ||
            !system_call_filters::holdCalls(__NR_fsync))
            ::_exit(setupFailed);
    });
    process.start(cliProgram(), {folder.path()});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    {
        system_call_filters::CallHold hold(process.processId());
        QVERIFY2(hold.attached(), qPrintable(qt_error_string(errno)));
        QVERIFY2(hold.waitForCall(60000), "orvanta-page did not come to its sync");
        QVERIFY(!unnamedFiles || temporaryLooking(folder.path()).isEmpty());
        QVERIFY(unnamedFiles || temporaryLooking(folder.path()).size() == 1);
        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(60000));
    }

    if (signal == SIGKILL) {
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    } else {
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == exitCode,
                 qPrintable(QStringLiteral("%1 %2").arg(process.exitStatus()).arg(process.exitCode())));
    }
    QCOMPARE(temporaryLooking(folder.path()), QStringList());
    QFile stored(page);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), old);
}

void TestCliStore::fileSizeLimitIsAWriteError_data()
{
    QTest::addColumn<bool>("unnamedFiles");
    QTest::newRow("with unnamed files") << true;
    QTest::newRow("without unnamed files") << false;
}

// Under ulimit -f 50 a page of 200 KB cannot be written: the run fails with the system's reason, the
// process is not ended by SIGXFSZ halfway, and the old page and the folder stay as they were.
void TestCliStore::fileSizeLimitIsAWriteError()
{
    QFETCH(bool, unnamedFiles);
    if (!unnamedFiles && system_call_filters::nativeArch == 0)
        QSKIP("no system call filters for this processor here");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (int i = 0; i < 2000; ++i)
        QVERIFY(writeFile(
            folder.filePath(QStringLiteral("photo_with_a_long_name_%1.jpg").arg(i, 5, 10, QLatin1Char('0'))),
            QByteArray()));
    const QString page = folder.filePath(QStringLiteral("index.html"));
    const QByteArray old = earlierOrvantaPage();
    QVERIFY(writeFile(page, old));
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QProcess process;
    process.setProcessEnvironment(cliEnvironment());
    process.setChildProcessModifier([unnamedFiles] {
        const rlimit limit = {50 * 1024, 50 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 ||
            (!unnamedFiles && !system_call_filters::refuseUnnamedFiles()))
            ::_exit(setupFailed);
    });
    process.start(cliProgram(), {folder.path()});
    QVERIFY(process.waitForFinished(120000));
    const QString said = QString::fromUtf8(process.readAllStandardError());

    QVERIFY2(process.exitStatus() == QProcess::NormalExit, "orvanta-page was ended by a signal");
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(said.contains(qt_error_string(EFBIG)), qPrintable(said));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QFile stored(page);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), old);
}

QTEST_GUILESS_MAIN(TestCliStore)
#include "test_cli_store.moc"
