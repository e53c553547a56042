// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// How orvanta-page stores its page, as a process: the user's files under names like its temporary ones
// stay in the page's folder and in the --output folder; a run interrupted or killed in the middle of a
// store leaves no temporary file, with or without unnamed files; a file size limit is a write error,
// not the end of the process. --output that names an open descriptor writes into it, and one that names a
// link or a special file is refused.
#include "cli_child_setup.h"
#include "support/earlier_orvanta_page.h"
#include "support/interruption_rows.h"
#include "support/leftover_cases.h"
#include "support/system_call_filters.h"
#include "support/write_file.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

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
    void outputIntoADescriptor_data();
    void outputIntoADescriptor();
    void outputRefusesLinksAndSpecialFiles_data();
    void outputRefusesLinksAndSpecialFiles();
};

void TestCliStore::usersFilesStay_data()
{
    QTest::addColumn<bool>("toOutput");
    QTest::newRow("in the page's folder") << false;
    QTest::newRow("in the --output folder") << true;
}

// Of the files under names of the store's temporary files, only the leftovers of ours a day old go;
// one with capitals in its name too, which the names on Linux may have.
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

    const QList<LeftoverCase> leftovers = leftoverCases();
    for (const LeftoverCase &leftover : leftovers)
        QVERIFY2(
            writeLeftover(folder + QLatin1Char('/') + leftover.name, leftover.bytes, leftover.ageInHours),
            leftover.row);
    const QString ours = folder + QStringLiteral("/.orvanta-a1B2c3");
    QVERIFY(writeLeftover(ours, cutOffPage(), 72));

    QStringList arguments = {photos};
    if (toOutput)
        arguments << QStringLiteral("--output") << output + QStringLiteral("/index.html");
    const CliRun run = runCli(arguments);

    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.err));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/index.html")));
    for (const LeftoverCase &leftover : leftovers) {
        QFile file(folder + QLatin1Char('/') + leftover.name);
        if (leftover.removed) {
            QVERIFY2(!file.exists(), leftover.row);
            continue;
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), leftover.row);
        QCOMPARE(file.readAll(), leftover.bytes);
    }
    QVERIFY2(!QFileInfo::exists(ours), "the old leftover of ours with capitals is still there");
}

void TestCliStore::interruptedRunLeavesNoTemporary_data()
{
    addInterruptionRows();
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
    startCliSetUp(process, {folder.path()}, [unnamedFiles] {
        return (unnamedFiles || system_call_filters::refuseUnnamedFiles()) &&
               system_call_filters::holdCalls(__NR_fsync);
    });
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
    startCliSetUp(process, {folder.path()}, [unnamedFiles] {
        const rlimit limit = {50 * 1024, 50 * 1024};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
               (unnamedFiles || system_call_filters::refuseUnnamedFiles());
    });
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

void TestCliStore::outputIntoADescriptor_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("into"); // "out", "err" or "file"

    QTest::newRow("-") << QStringLiteral("-") << QStringLiteral("out");
    QTest::newRow("/dev/stdout") << QStringLiteral("/dev/stdout") << QStringLiteral("out");
    QTest::newRow("/dev/stderr") << QStringLiteral("/dev/stderr") << QStringLiteral("err");
    QTest::newRow("/dev/fd/1") << QStringLiteral("/dev/fd/1") << QStringLiteral("out");
    QTest::newRow("/dev/fd/5, open on a file") << QStringLiteral("/dev/fd/5") << QStringLiteral("file");
}

// The names of open descriptors are links, which a store would replace by a file: root replaced the
// system's /dev/stdout so. The page goes into the descriptor instead, with --force too. The program runs
// with a /dev of its own (a tmpfs in a mount namespace of its own, holding the usual links), so that it
// could harm no link of the machine's even if it replaced one.
void TestCliStore::outputIntoADescriptor()
{
    QFETCH(QString, output);
    QFETCH(QString, into);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("a.jpg")), "x"));
    const QString file = folder.filePath(QStringLiteral("descriptor.html"));
    const QByteArray filePath = QFile::encodeName(file);
    constexpr int ownDescriptor = 5;

    QProcess process;
    startCliSetUp(process, {QStringLiteral("--force"), QStringLiteral("--output"), output, folder.path()},
                  [&filePath] {
                      const int opened = ::open(filePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                      return opened >= 0 && ::dup2(opened, ownDescriptor) == ownDescriptor &&
                             ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount("tmpfs", "/dev", "tmpfs", 0, "size=64k") == 0 &&
                             ::symlink("/proc/self/fd", "/dev/fd") == 0 &&
                             ::symlink("/proc/self/fd/1", "/dev/stdout") == 0 &&
                             ::symlink("/proc/self/fd/2", "/dev/stderr") == 0 &&
                             ::mknod("/dev/null", S_IFCHR | 0666, makedev(1, 3)) == 0;
                  });
    QVERIFY(process.waitForFinished(60000));
    if (process.exitCode() == setupFailed)
        QSKIP("no /dev of its own for the program: that needs root, and a root folder that is a mount point "
              "(in a chroot it is not)");
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, err.constData());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray inFile = written.readAll();
    const QByteArray page = into == QLatin1String("out") ? out : into == QLatin1String("err") ? err : inFile;
    QVERIFY2(page.startsWith("<html>\r\n") && page.endsWith("</html>\r\n"),
             QByteArray(out + err + inFile).constData());
    QVERIFY(page.contains("src=\"a.jpg\""));
    QCOMPARE(out.size() + err.size() + inFile.size(), page.size());
}

void TestCliStore::outputRefusesLinksAndSpecialFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");

    const QString link = QStringLiteral("символьная ссылка");
    QTest::newRow("a link to a file") << QStringLiteral("link") << link;
    QTest::newRow("a link to nothing") << QStringLiteral("dangling") << link;
    QTest::newRow("the link of a descriptor") << QStringLiteral("/proc/self/fd/1") << link;
    QTest::newRow("a pipe") << QStringLiteral("fifo") << QStringLiteral("именованный канал");
    QTest::newRow("a device") << QStringLiteral("/dev/null") << QStringLiteral("файл устройства");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("папка");
}

// --output names a link or a special file: refused with what it is, --force or not, and nothing is
// written, neither the name nor what a link points to.
void TestCliStore::outputRefusesLinksAndSpecialFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("a.jpg")), "x"));
    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeFile(notes, "mine\n"));
    QVERIFY(QFile::link(notes, folder.filePath(QStringLiteral("link"))));
    QVERIFY(
        QFile::link(folder.filePath(QStringLiteral("nowhere")), folder.filePath(QStringLiteral("dangling"))));
    QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo"))).constData(), 0644) == 0);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    const QString output = name.startsWith(QLatin1Char('/')) ? name : folder.filePath(name);

    for (const bool force : {false, true}) {
        const QStringList before = treeContents(folder.path());
        QStringList arguments = {QStringLiteral("--output"), output, folder.path()};
        if (force)
            arguments.prepend(QStringLiteral("--force"));
        const CliRun run = runCli(arguments);
        QVERIFY2(!run.crashed && run.exitCode == 1, qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("Не удалось сохранить страницу «%1».").arg(output)) &&
                     run.err.contains(what),
                 qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(treeContents(folder.path()), before);
        QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("link"))).symLinkTarget(), notes);
        QFile kept(notes);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("mine\n"));
    }
}

QTEST_GUILESS_MAIN(TestCliStore)
#include "test_cli_store.moc"
