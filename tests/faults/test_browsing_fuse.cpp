// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
//
// The window beside a real mounted file system that stops answering (held_fs, on FUSE): the drive
// list, a folder that links into the mount and the mount itself are all asked on threads of their own,
// so a timer on the window's thread keeps ticking, the user can go elsewhere, and the window closes at
// once. The real program started on a folder of the mount shows its window at once and ends when it is
// closed. The mount lives in a mount namespace of this test's own, so nothing else on the machine sees
// it. Where FUSE or a namespace of its own is not to be had, the test is skipped with the reason.
#include "faults/gap_ticker.h"
#include "page/entry_names.h"
#include "platform/system_drives.h"
#include "run/folder_lookups.h"
#include "support/controls_of.h"
#include "support/fake_colour_dialog.h"
#include "support/fake_file_dialog.h"
#include "support/fake_message_boxes.h"
#include "support/fake_page_store.h"
#include "support/fake_shell.h"
#include "support/fixed_clock.h"
#include "support/probe_environment.h"
#include "support/recording_window.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/browsing/reading_row.h"
#include "window/form1.h"
#include "window/generate_page.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// What CTest takes for a skipped test (SKIP_RETURN_CODE).
constexpr int skipped = SKIP_CODE;
constexpr qint64 longestGapMs = 100;

QString skipReason;

// A mount namespace of this process's own, with every mount in it private, so the mount made here is
// seen by this process and its children only. Empty when done, else why not.
QString ownMountNamespace()
{
    const int fuse = ::open("/dev/fuse", O_RDWR);
    if (fuse < 0)
        return QStringLiteral("/dev/fuse cannot be opened: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fuse);
    if (!QFileInfo(QStringLiteral(HELD_FS)).isExecutable())
        return QStringLiteral("held_fs was not built (libfuse3 is missing)");
    if (unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("no mount namespace of its own: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("mounts cannot be made private: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// held_fs mounted on a folder: every request into the mount waits until release(), and the share tells
// on its standard output what it holds. Released at the end at the latest, so it always goes away.
class HeldShare
{
public:
    explicit HeldShare(const QString &folder)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { m_told += m_process.readAllStandardOutput(); });
        m_process.start(QStringLiteral(HELD_FS), {folder});
    }
    ~HeldShare()
    {
        release();
        m_process.waitForFinished(10000);
    }
    HeldShare(const HeldShare &) = delete;
    HeldShare &operator=(const HeldShare &) = delete;

    // Whether the share's program started: empty then, else why not.
    QString startFailure() { return m_process.waitForStarted() ? QString() : m_process.errorString(); }

    // Waits until the share is mounted: empty then, else why not.
    QString waitForMount()
    {
        const QString notStarted = startFailure();
        if (!notStarted.isEmpty())
            return notStarted;
        QDeadlineTimer deadline(10000);
        while (!m_told.contains("mounted\n") && m_process.state() != QProcess::NotRunning &&
               !deadline.hasExpired())
            QTest::qWait(10);
        if (m_told.contains("mounted\n"))
            return QString();
        return QStringLiteral("held_fs could not mount: ") +
               QString::fromLocal8Bit(m_process.readAllStandardError());
    }

    // Whether a request into the mount has come and is held.
    bool holds() const { return m_told.contains("held\n"); }

    // Every request held answers, and the share ends.
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_process.write("release\n");
        m_process.closeWriteChannel();
        m_process.waitForBytesWritten(10000);
    }

    bool waitForEnd() { return m_process.waitForFinished(10000); }

private:
    QProcess m_process;
    QByteArray m_told;
    bool m_released = false;
};

} // namespace

class TestBrowsingFuse : public QObject
{
    Q_OBJECT

private slots:
    void stuckMountStopsNothing();
    void runAsksTheMountNothingButThroughItsServices();
    void programShownAndEndedWhileTheMountHolds();
};

namespace {

// Whether the process's main thread has ended: it is gone, or a zombie that the kernel keeps until its
// threads still held in the file system end.
bool mainThreadEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state follows the program's name in parentheses, which may hold anything.
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || close + 2 >= line.size() || line.at(close + 2) == 'Z' || line.at(close + 2) == 'X';
}

} // namespace

void TestBrowsingFuse::stuckMountStopsNothing()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString mountFolder = temporary.filePath(QStringLiteral("share"));
    const QString linking = temporary.filePath(QStringLiteral("linking"));
    const QString plain = temporary.filePath(QStringLiteral("plain"));
    for (const QString &folder : {mountFolder, linking, plain})
        QVERIFY(QDir().mkpath(folder));
    touch(linking + QStringLiteral("/photo.jpg"));
    touch(plain + QStringLiteral("/a.jpg"));
    QVERIFY(QFile::link(mountFolder + QStringLiteral("/photos"), linking + QStringLiteral("/into")));

    HeldShare share(mountFolder);
    const QString notStarted = share.startFailure();
    QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
    skipReason = share.waitForMount();
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));

    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    FixedClock clock;
    GapTicker ticker;
    // The window as the program starts it, on the system's drives and folders.
    auto window = std::make_unique<Form1>(WindowServices{boxes, shell, fileDialog, colourDialog,
                                                         std::make_shared<platform::SystemDrives>(), clock},
                                          temporary.path());
    const ControlsOf controls(*window);
    controls.tabs()->setCurrentIndex(0);
    FolderList *folders = controls.folders();
    FileList *files = controls.files();
    DriveList *drives = controls.driveList();
    // The list of drives asks every mount how much room it has, this one too.
    QTRY_VERIFY(share.holds());

    // A folder of the disk that links into the mount cannot be listed, yet the window goes on.
    folders->setPath(linking);
    QCOMPARE(folders->path(), linking);
    drives->showPopup();
    drives->hidePopup();
    controls.selectAllButton()->click();
    boxes.clear();
    controls.createButton()->click();
    QCOMPARE(boxes.boxes().size(), 1);
    QVERIFY2(boxes.boxes()[0].text.contains(QStringLiteral("ещё читается")),
             qPrintable(boxes.boxes()[0].text));
    QVERIFY(!QFile::exists(linking + QStringLiteral("/index.html")));

    // Another folder of the disk is listed at once, and so is the mount's own drive entry.
    folders->setPath(plain);
    QTRY_VERIFY(files->isFolderRead());
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0), QStringLiteral("a.jpg"));

    // Into the mount itself, and the window closes while it still holds.
    folders->setPath(mountFolder + QStringLiteral("/photos"));
    QTest::qWait(100);
    QVERIFY(!files->isFolderRead());
    window.reset();
    QTest::qWait(50);
    QVERIFY2(ticker.longestMs() <= longestGapMs,
             qPrintable(QStringLiteral("the window's thread stood still for %1 ms").arg(ticker.longestMs())));

    // The share answers again and goes away; the reads let go end on their own.
    share.release();
    QVERIFY(share.waitForEnd());
    QTest::qWait(20);
}

namespace {

// Look-ups that know their answers: nothing gone, nothing foreign.
class KnownLookups : public run::FolderLookups
{
public:
    run::EntryCheck checkEntries(const QString &, const EntryNames &) override { return {}; }
    bool replacesForeignFile(const QString &) override { return false; }
};

} // namespace

// The create button's run on a folder of the mount: besides its look-ups and its store, which wait for
// the file system on their own, nothing of the run asks the mount anything, so with those answered
// elsewhere the run ends though the mount holds every request.
void TestBrowsingFuse::runAsksTheMountNothingButThroughItsServices()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString mountFolder = temporary.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(mountFolder));
    HeldShare share(mountFolder);
    const QString unmounted = share.waitForMount();
    QVERIFY2(unmounted.isEmpty(), qPrintable(unmounted));

    const QString photos = mountFolder + QStringLiteral("/photos");
    RecordingWindow window(photos, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    const auto lookups = std::make_shared<KnownLookups>();
    FakePageStore store;
    PageOptions options;
    options.insertDate = true;
    const PageRunServices services{window.boxes(), window.fakeShell(), window.fixedClock(), lookups, store};
    std::packaged_task<bool()> run([&] { return GeneratePage(options, window, services); });
    std::future<bool> stored = run.get_future();
    std::thread runner(std::move(run));
    // A hang is the fault: the share lets the run go then, and the test fails.
    const bool ended = stored.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    share.release();
    runner.join();
    QVERIFY(share.waitForEnd());
    QVERIFY2(ended, "the run waited for the mount");
    QVERIFY(stored.get());
    QCOMPARE(store.jobs().size(), 1);
    QCOMPARE(store.jobs().first().entries.toStringList(),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
}

// orvanta on a folder of the mount, as the user starts it: the window is there at once, its lists reading,
// though the mount holds every question; closed, the program ends while the mount still holds. (Threads
// that wait inside a request the file system has already taken cannot be ended by anyone until it
// answers: the kernel keeps them till then, but the program is gone.)
void TestBrowsingFuse::programShownAndEndedWhileTheMountHolds()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString mountFolder = temporary.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(mountFolder));
    HeldShare share(mountFolder);
    const QString unmounted = share.waitForMount();
    QVERIFY2(unmounted.isEmpty(), qPrintable(unmounted));

    const QString report = temporary.filePath(QStringLiteral("report.txt"));
    QProcess program;
    program.setProcessEnvironment(
        probeEnvironment(QStringLiteral(WINDOW_PROBE_DIR), QStringLiteral("shown"), report));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString photos = mountFolder + QStringLiteral("/photos");
    program.start(QStringLiteral(ORVANTA), {photos});
    QVERIFY(program.waitForStarted());
    // On a failure below too, the share answers and both programs end.
    auto letGo = qScopeGuard([&] {
        share.release();
        share.waitForEnd();
        program.waitForFinished(10000);
    });
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(report), "no window while the mount held", 20000);
    QFile shown(report);
    QVERIFY(shown.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(shown.readAll()),
             QStringLiteral("shown\nDir1=%1\nFile1=%2\n").arg(photos, readingRowText()));
    // The window asks the mount whether the folder is there, and its lists read it.
    QTRY_VERIFY(share.holds());
    QTRY_VERIFY2_WITH_TIMEOUT(mainThreadEnded(program.processId()), "the program waited for the mount",
                              10000);

    letGo.dismiss();
    share.release();
    QVERIFY(share.waitForEnd());
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    skipReason = ownMountNamespace();
    if (!skipReason.isEmpty()) {
        std::printf("SKIP: %s\n", qPrintable(skipReason));
        return skipped;
    }
    TestBrowsingFuse test;
    const int failed = QTest::qExec(&test, argc, argv);
    return failed == 0 && !skipReason.isEmpty() ? skipped : failed;
}

#include "test_browsing_fuse.moc"
