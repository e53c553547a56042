// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
//
// The window beside a real mounted file system that stops answering (held_fs, on FUSE): the drive
// list, a folder that links into the mount and the mount itself are all asked on threads of their own,
// so a timer on the window's thread keeps ticking, the user can go elsewhere, and the window closes at
// once. The mount lives in a mount namespace of this test's own, so nothing else on the machine sees
// it. Where FUSE or a namespace of its own is not to be had, the test is skipped with the reason.
#include "faults/gap_ticker.h"
#include "platform/system_drives.h"
#include "support/controls_of.h"
#include "support/fake_colour_dialog.h"
#include "support/fake_file_dialog.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "support/fixed_clock.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

} // namespace

class TestBrowsingFuse : public QObject
{
    Q_OBJECT

private slots:
    void stuckMountStopsNothing();
    void processEndsWhileTheMountHolds();
};

namespace {

// The program's own way out, in a process of its own: the window opens the folder, which holds, and
// closes; main returns. Started by processEndsWhileTheMountHolds.
int exitWhileHeld(const QString &folder)
{
    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    FixedClock clock;
    auto window = std::make_unique<Form1>(WindowServices{boxes, shell, fileDialog, colourDialog,
                                                         std::make_shared<platform::SystemDrives>(), clock},
                                          folder);
    window->show();
    QTimer::singleShot(200, window.get(), &QWidget::close);
    const int status = QApplication::exec();
    window.reset();
    // Told before main returns; the threads still held are ended with the process.
    std::printf("closed\n");
    std::fflush(stdout);
    return status;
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

    QProcess share;
    QByteArray told;
    connect(&share, &QProcess::readyReadStandardOutput, this, [&] { told += share.readAllStandardOutput(); });
    share.start(QStringLiteral(HELD_FS), {mountFolder});
    QVERIFY2(share.waitForStarted(), qPrintable(share.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(told.contains("mounted\n") || share.state() == QProcess::NotRunning,
                              "held_fs did not mount", 10000);
    if (!told.contains("mounted\n")) {
        skipReason = QStringLiteral("held_fs could not mount: ") +
                     QString::fromLocal8Bit(share.readAllStandardError());
        QSKIP(qPrintable(skipReason));
    }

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
    QTRY_VERIFY(told.contains("held\n"));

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
    share.write("release\n");
    share.closeWriteChannel();
    QVERIFY(share.waitForFinished(10000));
    QTest::qWait(20);
}

// A read still held when the window closes is not waited for: the window goes and main returns while
// the mount still holds its requests. (Threads that wait inside a request the file system has already
// taken cannot be ended by anyone until it answers: the kernel keeps the rest of the process till then.)
void TestBrowsingFuse::processEndsWhileTheMountHolds()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString mountFolder = temporary.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(mountFolder));
    QProcess share;
    QByteArray told;
    connect(&share, &QProcess::readyReadStandardOutput, this, [&] { told += share.readAllStandardOutput(); });
    share.start(QStringLiteral(HELD_FS), {mountFolder});
    QVERIFY2(share.waitForStarted(), qPrintable(share.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(told.contains("mounted\n"), 10000);

    QProcess program;
    QByteArray said;
    connect(&program, &QProcess::readyReadStandardOutput, this,
            [&] { said += program.readAllStandardOutput(); });
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--exit-while-held"), mountFolder + QStringLiteral("/photos")});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY(told.contains("held\n"));
    QTRY_VERIFY2_WITH_TIMEOUT(said.contains("closed\n"), "the window waited for the mount", 10000);

    share.write("release\n");
    share.closeWriteChannel();
    QVERIFY(share.waitForFinished(10000));
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--exit-while-held") == 0)
        return exitWhileHeld(QString::fromLocal8Bit(argv[2]));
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
