// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Storing a file in one step: a link under the name is replaced and what it points to is never
// written, special files are refused, every name the system takes can be replaced, a replaced file
// keeps its permissions (and as root its owner), leftovers go only when they are provably ours, a killed
// or interrupted run leaves no temporary file, and a folder that takes no new files still gets its
// writable page written in place, or its old page back when the write fails.
#include "faults/tmpfs_mount.h"
#include "platform/atomic_page_file.h"
#include "platform/process_signals.h"
#include "support/entries_of.h"
#include "support/interruption_rows.h"
#include "support/root_cases.h"
#include "support/system_call_filters.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray newPage = "<html>the new page</html>\r\n";

platform::FileContent writing(const QByteArray &bytes)
{
    // A short write is no failure yet: the next write of the rest fails with the system's reason.
    return [bytes](QIODevice &device) {
        for (qint64 done = 0; done < bytes.size();) {
            const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
            if (written <= 0)
                return device.errorString();
            done += written;
        }
        return QString();
    };
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct stat statOf(const QString &path)
{
    struct stat found = {};
    ::lstat(encoded(path).constData(), &found);
    return found;
}

bool setAge(const QString &path, time_t seconds)
{
    const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    return ::utimensat(AT_FDCWD, encoded(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// As root, runs as the user "nobody" until destroyed, so the folder's and the file's permissions
// count; as anyone else changes nothing.
class AsNobody
{
public:
    AsNobody()
    {
        if (::geteuid() != 0)
            return;
        m_switched = ::setegid(nobody) == 0 && ::seteuid(nobody) == 0;
    }
    ~AsNobody()
    {
        if (m_switched) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

    static constexpr uid_t nobody = 65534;

private:
    bool m_switched = false;
};

// A file for whoever runs the store: given to nobody when the test runs as root.
bool giveToRunner(const QString &path)
{
    return ::geteuid() != 0 || ::lchown(encoded(path).constData(), AsNobody::nobody, AsNobody::nobody) == 0;
}

enum class Special
{
    Folder,
    Pipe,
    Socket,
    Device
};

// The head that these tests' leftovers of ours begin with, and the proof that looks for it.
const QByteArray ourHead = "<html>\r\n<head>\r\n<meta name=\"test\" content=\"ours\">\r\n";

platform::Leftovers oursByHead()
{
    return platform::Leftovers{[](QByteArrayView start) { return start.startsWith(ourHead); }, {}};
}

enum class Leftover
{
    Ours,
    OthersOurs,
    UsersText,
    Empty,
    OursLater,
    Folder,
    LinkToOurs
};

enum class Way
{
    InPlace,
    Unnamed,
    Named
};

// How a child process ended, and what it said.
struct ChildEnd
{
    bool exited = false;
    int code = -1;
    int signal = 0;
    QString said;
    QString trouble; // what went wrong in the test's own steps

    QString describe() const
    {
        return QStringLiteral("exited %1 with %2, signal %3, said «%4» %5")
            .arg(exited)
            .arg(code)
            .arg(signal)
            .arg(said, trouble);
    }
};

bool readWhole(int fd, QByteArray *bytes)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        bytes->append(buffer, got);
    }
}

// Runs the work in a child process of its own, which tells what the work returns and ends; meanwhile
// whileRunning, when given, deals with the child and returns what went wrong, or the empty text.
ChildEnd inChild(const std::function<QString()> &work, const std::function<QString(pid_t)> &whileRunning = {})
{
    ChildEnd end;
    int result[2];
    if (::pipe(result) != 0) {
        end.trouble = qt_error_string(errno);
        return end;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        const QByteArray said = work().toUtf8();
        [[maybe_unused]] const ssize_t written = ::write(result[1], said.constData(), size_t(said.size()));
        ::_exit(0);
    }
    ::close(result[1]);
    if (child < 0) {
        ::close(result[0]);
        end.trouble = qt_error_string(errno);
        return end;
    }
    if (whileRunning) {
        end.trouble = whileRunning(child);
        if (!end.trouble.isEmpty())
            ::kill(child, SIGKILL);
    }
    QByteArray said;
    readWhole(result[0], &said);
    ::close(result[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    end.said = QString::fromUtf8(said);
    return end;
}

// A store in a child process, cut off by the signal while its content is half written. Any signal but
// SIGKILL comes with orvanta-page's handling of an interruption installed.
ChildEnd storeInChild(const QString &page, bool unnamedFiles, int signal)
{
    int told[2];
    if (::pipe(told) != 0)
        return ChildEnd{false, -1, 0, QString(), qt_error_string(errno)};
    const ChildEnd end = inChild(
        [&]() -> QString {
            if (!unnamedFiles && !system_call_filters::refuseUnnamedFiles())
                return QStringLiteral("no filter: ") + qt_error_string(errno);
            if (signal != SIGKILL)
                platform::removeTemporariesOnInterruption();
            return platform::storeFileAtomically(page, [&](QIODevice &device) -> QString {
                device.write(ourHead + QByteArray(64 * 1024, 'h'));
                [[maybe_unused]] const ssize_t written = ::write(told[1], "w", 1);
                for (;;)
                    ::pause();
                return QString();
            });
        },
        [&](pid_t child) -> QString {
            pollfd halfway = {told[0], POLLIN, 0};
            if (::poll(&halfway, 1, 60000) != 1)
                return QStringLiteral("the child wrote nothing");
            ::kill(child, signal);
            return QString();
        });
    ::close(told[0]);
    ::close(told[1]);
    return end;
}

enum class LinkTarget
{
    FileElsewhere,
    AbsoluteFile,
    Dangling,
    Folder,
    Pipe
};

} // namespace

Q_DECLARE_METATYPE(Special)
Q_DECLARE_METATYPE(LinkTarget)
Q_DECLARE_METATYPE(Leftover)
Q_DECLARE_METATYPE(Way)

class TestAtomicPageFile : public QObject
{
    Q_OBJECT

private slots:
    void storesANewFile();
    void linkIsReplacedNotItsTarget_data();
    void linkIsReplacedNotItsTarget();
    void specialNamesAreRefused_data();
    void specialNamesAreRefused();
    void everyAcceptedNameIsReplaceable_data();
    void everyAcceptedNameIsReplaceable();
    void pathNearTheSystemLimitIsReplaceable();
    void keepsPermissions_data();
    void keepsPermissions();
    void keepsOwnerAndGroupAsRoot();
    void failedContentLeavesTheOldFile();
    void leftoversOnlyOursGo_data();
    void leftoversOnlyOursGo();
    void leftoversNeedAProofAndMayComeFromTheCaller();
    void killedRunLeavesNoTemporary_data();
    void killedRunLeavesNoTemporary();
    void interruptionRemovesTheTemporary_data();
    void interruptionRemovesTheTemporary();
    void fileSizeLimitIsAWriteError_data();
    void fileSizeLimitIsAWriteError();
    void interruptionWaitsForAWriteInPlace();
    void writesInPlaceWhereTheFolderTakesNoNewFiles();
    void inPlaceNeedsRoomForTheWholeFile();
    void noFallbackWithoutAWritableFile_data();
    void noFallbackWithoutAWritableFile();
    void readFileStartNeverWaitsOnAPipe();
};

void TestAtomicPageFile::storesANewFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("index.html"));
    const mode_t previous = ::umask(022);
    const QString error = platform::storeFileAtomically(path, writing(newPage));
    ::umask(previous);
    QCOMPARE(error, QString());
    QCOMPARE(readFile(path), newPage);
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("index.html")});
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0644));
}

void TestAtomicPageFile::linkIsReplacedNotItsTarget_data()
{
    QTest::addColumn<LinkTarget>("target");
    QTest::newRow("a file in another folder, linked relatively") << LinkTarget::FileElsewhere;
    QTest::newRow("a file linked by its full path") << LinkTarget::AbsoluteFile;
    QTest::newRow("a name that does not exist") << LinkTarget::Dangling;
    QTest::newRow("a folder") << LinkTarget::Folder;
    QTest::newRow("a pipe") << LinkTarget::Pipe;
}

// The planted link of a shared folder: index.html -> ../other/notes.txt. The link goes, the notes stay.
void TestAtomicPageFile::linkIsReplacedNotItsTarget()
{
    QFETCH(LinkTarget, target);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("site"));
    const QString other = root.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(other));
    const QString notes = other + QStringLiteral("/notes.txt");
    const QByteArray notesBytes = "my notes\n";
    QVERIFY(writeFile(notes, notesBytes));
    QVERIFY(setAge(notes, 3600));
    const timespec notesChanged = statOf(notes).st_mtim;

    QByteArray linkTo;
    switch (target) {
    case LinkTarget::FileElsewhere:
        linkTo = "../other/notes.txt";
        break;
    case LinkTarget::AbsoluteFile:
        linkTo = encoded(notes);
        break;
    case LinkTarget::Dangling:
        linkTo = "../other/missing.txt";
        break;
    case LinkTarget::Folder:
        linkTo = "../other";
        break;
    case LinkTarget::Pipe:
        QVERIFY(::mkfifo(encoded(other + QStringLiteral("/pipe")).constData(), 0644) == 0);
        linkTo = "../other/pipe";
        break;
    }
    const QString page = folder + QStringLiteral("/index.html");
    QVERIFY(::symlink(linkTo.constData(), encoded(page).constData()) == 0);

    QCOMPARE(platform::nameKind(page), platform::NameKind::Link);
    QCOMPARE(platform::storeFileAtomically(page, writing(newPage)), QString());

    QVERIFY(S_ISREG(statOf(page).st_mode));
    QCOMPARE(readFile(page), newPage);
    QCOMPARE(readFile(notes), notesBytes);
    QCOMPARE(statOf(notes).st_mtim.tv_sec, notesChanged.tv_sec);
    QCOMPARE(statOf(notes).st_mtim.tv_nsec, notesChanged.tv_nsec);
    QVERIFY(!QFileInfo::exists(other + QStringLiteral("/missing.txt")));
    QVERIFY(!QFileInfo::exists(other + QStringLiteral("/index.html")));
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("index.html")});
}

void TestAtomicPageFile::specialNamesAreRefused_data()
{
    QTest::addColumn<Special>("special");
    QTest::addColumn<QString>("said");
    QTest::newRow("folder") << Special::Folder << QStringLiteral("папка");
    QTest::newRow("named pipe") << Special::Pipe << QStringLiteral("именованный канал");
    QTest::newRow("socket") << Special::Socket << QStringLiteral("сокет");
    QTest::newRow("device") << Special::Device << QStringLiteral("файл устройства");
}

void TestAtomicPageFile::specialNamesAreRefused()
{
    QFETCH(Special, special);
    QFETCH(QString, said);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("index.html"));
    const QByteArray name = encoded(path);
    int socketFd = -1;
    switch (special) {
    case Special::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Special::Pipe:
        QVERIFY(::mkfifo(name.constData(), 0644) == 0);
        break;
    case Special::Socket: {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socketFd >= 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QVERIFY(::bind(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0);
        break;
    }
    case Special::Device:
        ORVANTA_ROOT_CASE();
        // The null device's numbers: nothing reads or writes through it here.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device file needs root with CAP_MKNOD");
        break;
    }
    const struct stat before = statOf(path);

    const QString error = platform::storeFileAtomically(path, writing(newPage));
    if (socketFd >= 0)
        ::close(socketFd);

    QVERIFY2(error.contains(said), qPrintable(error));
    const struct stat after = statOf(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("index.html")});
}

void TestAtomicPageFile::everyAcceptedNameIsReplaceable_data()
{
    QTest::addColumn<QString>("name");
    for (int bytes = 249; bytes <= 255; ++bytes)
        QTest::addRow("%d bytes", bytes) << QString(bytes - 5, QLatin1Char('n')) + QStringLiteral(".html");
    // Two bytes a letter: 125 letters and ".html" make 255 bytes.
    QTest::newRow("255 bytes of Cyrillic") << QString(125, QChar(0x0444)) + QStringLiteral(".html");
}

// A temporary name that grows out of the page's name would not fit beside a name near the limit,
// so the page could be created once and never replaced.
void TestAtomicPageFile::everyAcceptedNameIsReplaceable()
{
    QFETCH(QString, name);
    QVERIFY(encoded(name).size() <= 255);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    QVERIFY2(writeFile(path, "the first page"), "the file system does not take the name");

    QCOMPARE(platform::storeFileAtomically(path, writing(newPage)), QString());
    QCOMPARE(readFile(path), newPage);
    QCOMPARE(entriesOf(folder.path()), QStringList{name});
}

// A page whose path is 4,095 bytes long, the most the system takes, beside which no longer
// temporary path would fit.
void TestAtomicPageFile::pathNearTheSystemLimitIsReplaceable()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString pageName = QStringLiteral("index.html");
    QString folder = root.path();
    const qsizetype wanted = 4095 - 1 - pageName.size();
    while (encoded(folder).size() < wanted) {
        const qsizetype left = wanted - encoded(folder).size() - 1;
        folder += QLatin1Char('/') + QString(qMin<qsizetype>(left, 200), QLatin1Char('d'));
        QVERIFY2(::mkdir(encoded(folder).constData(), 0755) == 0, qPrintable(folder.right(40)));
    }
    const QString path = folder + QLatin1Char('/') + pageName;
    QCOMPARE(encoded(path).size(), 4095);
    QVERIFY(writeFile(path, "the first page"));

    QCOMPARE(platform::storeFileAtomically(path, writing(newPage)), QString());
    QCOMPARE(readFile(path), newPage);
    QCOMPARE(entriesOf(folder), QStringList{pageName});
}

void TestAtomicPageFile::keepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("read-only for all") << 0444;
    QTest::newRow("private") << 0600;
    QTest::newRow("group may read") << 0640;
    QTest::newRow("shared for writing") << 0666;
    QTest::newRow("executable") << 0755;
}

void TestAtomicPageFile::keepsPermissions()
{
    QFETCH(int, mode);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(path, "the first page"));
    QVERIFY(::chmod(encoded(path).constData(), mode_t(mode)) == 0);

    QCOMPARE(platform::storeFileAtomically(path, writing(newPage)), QString());
    QCOMPARE(readFile(path), newPage);
    QCOMPARE(int(statOf(path).st_mode & 07777), mode);
}

// Without this, root's run would give a user's page to root, and the user could no longer change it.
void TestAtomicPageFile::keepsOwnerAndGroupAsRoot()
{
    ORVANTA_ROOT_CASE();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(path, "the first page"));
    QVERIFY(::chown(encoded(path).constData(), 1234, 5678) == 0);
    QVERIFY(::chmod(encoded(path).constData(), 0444) == 0);

    QCOMPARE(platform::storeFileAtomically(path, writing(newPage)), QString());
    const struct stat after = statOf(path);
    QCOMPARE(readFile(path), newPage);
    QCOMPARE(after.st_uid, uid_t(1234));
    QCOMPARE(after.st_gid, gid_t(5678));
    QCOMPARE(after.st_mode & 07777, mode_t(0444));
}

void TestAtomicPageFile::failedContentLeavesTheOldFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(path, "the first page"));
    const QString error = platform::storeFileAtomically(path, [](QIODevice &device) {
        device.write("half a pa");
        return QStringLiteral("No space left on device");
    });
    QCOMPARE(error, QStringLiteral("No space left on device"));
    QCOMPARE(readFile(path), QByteArray("the first page"));
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("index.html")});
}

void TestAtomicPageFile::leftoversOnlyOursGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Leftover>("leftover");
    QTest::addColumn<int>("ageInHours");
    QTest::addColumn<bool>("removed");

    QTest::newRow("ours, two days old") << QStringLiteral(".orvanta-a1B2c3") << Leftover::Ours << 48 << true;
    QTest::newRow("ours, a day and an hour old")
        << QStringLiteral(".orvanta-zzzzzz") << Leftover::Ours << 25 << true;
    QTest::newRow("ours, an hour old: another run may be writing it")
        << QStringLiteral(".orvanta-fresh1") << Leftover::Ours << 1 << false;
    QTest::newRow("the user's notes under a name of the pattern")
        << QStringLiteral(".orvanta-notes1") << Leftover::UsersText << 72 << false;
    QTest::newRow("the user's backup")
        << QStringLiteral(".orvanta-Backup") << Leftover::UsersText << 72 << false;
    QTest::newRow("the user's report")
        << QStringLiteral(".orvanta-Report") << Leftover::UsersText << 72 << false;
    QTest::newRow("an empty file of the pattern")
        << QStringLiteral(".orvanta-000000") << Leftover::Empty << 72 << false;
    QTest::newRow("our head after other bytes")
        << QStringLiteral(".orvanta-later1") << Leftover::OursLater << 72 << false;
    QTest::newRow("our head under a longer name")
        << QStringLiteral(".orvanta-notes.txt") << Leftover::Ours << 72 << false;
    QTest::newRow("our head under seven letters")
        << QStringLiteral(".orvanta-abcdefg") << Leftover::Ours << 72 << false;
    QTest::newRow("our head without the dot")
        << QStringLiteral("orvanta-abcdef") << Leftover::Ours << 72 << false;
    QTest::newRow("a folder of the pattern")
        << QStringLiteral(".orvanta-folder") << Leftover::Folder << 72 << false;
    QTest::newRow("a link of the pattern to a leftover of ours")
        << QStringLiteral(".orvanta-link01") << Leftover::LinkToOurs << 72 << false;
    QTest::newRow("ours, but another user's")
        << QStringLiteral(".orvanta-other1") << Leftover::OthersOurs << 72 << false;
}

// A run killed in its last instant, or on a system without unnamed files, leaves a temporary file of
// ours; the next run takes away those whose head proves them ours and that are a day old, and nothing
// else: a user's own file of such a name is never touched.
void TestAtomicPageFile::leftoversOnlyOursGo()
{
    QFETCH(QString, name);
    QFETCH(Leftover, leftover);
    QFETCH(int, ageInHours);
    QFETCH(bool, removed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    switch (leftover) {
    case Leftover::Ours:
    case Leftover::OthersOurs:
        QVERIFY(writeFile(path, ourHead + "half a pa"));
        break;
    case Leftover::UsersText:
        QVERIFY(writeFile(path, "data\n"));
        break;
    case Leftover::Empty:
        QVERIFY(writeFile(path, QByteArray()));
        break;
    case Leftover::OursLater:
        QVERIFY(writeFile(path, "my notes\n" + ourHead));
        break;
    case Leftover::Folder:
        QVERIFY(QDir().mkdir(path));
        QVERIFY(writeFile(path + QStringLiteral("/inside"), ourHead));
        break;
    case Leftover::LinkToOurs: {
        const QString target = folder.filePath(QStringLiteral("kept.html"));
        QVERIFY(writeFile(target, ourHead));
        QVERIFY(setAge(target, 72 * 3600));
        QVERIFY(::symlink("kept.html", encoded(path).constData()) == 0);
        break;
    }
    }
    if (leftover == Leftover::OthersOurs) {
        ORVANTA_ROOT_CASE();
        QVERIFY(::chown(encoded(path).constData(), 1234, 1234) == 0);
    }
    QVERIFY(setAge(path, time_t(ageInHours) * 3600));
    const QStringList before = entriesOf(folder.path());

    QCOMPARE(platform::storeFileAtomically(folder.filePath(QStringLiteral("index.html")), writing(newPage),
                                           oursByHead()),
             QString());

    QStringList expected = before;
    if (removed)
        expected.removeOne(name);
    expected.append(QStringLiteral("index.html"));
    expected.sort();
    QCOMPARE(entriesOf(folder.path()), expected);
    QCOMPARE(readFile(folder.filePath(QStringLiteral("index.html"))), newPage);
}

// Without a proof of what is ours, nothing is taken away; with the names a caller read, the store
// looks at those alone and reads the folder no more.
void TestAtomicPageFile::leftoversNeedAProofAndMayComeFromTheCaller()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList leftovers = {QStringLiteral(".orvanta-abc123"), QStringLiteral(".orvanta-def456")};
    for (const QString &name : leftovers)
        QVERIFY(writeFile(folder.filePath(name), ourHead) && setAge(folder.filePath(name), 72 * 3600));
    const QString page = folder.filePath(QStringLiteral("index.html"));

    QCOMPARE(platform::storeFileAtomically(page, writing(newPage)), QString());
    QCOMPARE(entriesOf(folder.path()),
             QStringList({leftovers[0], leftovers[1], QStringLiteral("index.html")}));

    platform::Leftovers named = oursByHead();
    named.candidates =
        QStringList{leftovers[1], QStringLiteral(".orvanta-gone00"), QStringLiteral("index.html")};
    QCOMPARE(platform::storeFileAtomically(page, writing(newPage), named), QString());
    QCOMPARE(entriesOf(folder.path()), QStringList({leftovers[0], QStringLiteral("index.html")}));
}

void TestAtomicPageFile::killedRunLeavesNoTemporary_data()
{
    QTest::addColumn<bool>("unnamedFiles");
    QTest::newRow("a system with unnamed files") << true;
    QTest::newRow("a system without unnamed files") << false;
}

// A run killed while it writes: where the system has unnamed files nothing is left; elsewhere one
// temporary file of ours, which the next run takes away once it is a day old, and the page is the old
// one either way.
void TestAtomicPageFile::killedRunLeavesNoTemporary()
{
    QFETCH(bool, unnamedFiles);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(QStringLiteral("index.html"));
    const QByteArray old = "the old page";
    QVERIFY(writeFile(page, old));

    const ChildEnd end = storeInChild(page, unnamedFiles, SIGKILL);
    QVERIFY2(end.trouble.isEmpty(), qPrintable(end.describe()));
    QVERIFY2(end.signal == SIGKILL, qPrintable(end.describe()));

    QCOMPARE(readFile(page), old);
    const QStringList left = entriesOf(folder.path());
    if (unnamedFiles) {
        QCOMPARE(left, QStringList{QStringLiteral("index.html")});
        return;
    }
    QCOMPARE(left.size(), 2);
    const QString leftover = folder.filePath(left[0]);
    QVERIFY2(left[0].startsWith(QLatin1String(platform::temporaryPrefix)), qPrintable(left[0]));
    QVERIFY(setAge(leftover, 48 * 3600));
    QCOMPARE(platform::storeFileAtomically(page, writing(newPage), oursByHead()), QString());
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("index.html")});
}

void TestAtomicPageFile::interruptionRemovesTheTemporary_data()
{
    addInterruptionRows();
}

// orvanta-page's handling of an interruption: the temporary file of a store in progress goes before
// the process ends with 128 and the signal's number.
void TestAtomicPageFile::interruptionRemovesTheTemporary()
{
    QFETCH(int, signal);
    QFETCH(bool, unnamedFiles);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(QStringLiteral("index.html"));
    const QByteArray old = "the old page";
    QVERIFY(writeFile(page, old));

    const ChildEnd end = storeInChild(page, unnamedFiles, signal);
    QVERIFY2(end.trouble.isEmpty(), qPrintable(end.describe()));
    QVERIFY2(end.exited && end.code == exitCode, qPrintable(end.describe()));

    QCOMPARE(readFile(page), old);
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("index.html")});
}

void TestAtomicPageFile::fileSizeLimitIsAWriteError_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("in place, in a folder that takes no new files") << Way::InPlace;
    QTest::newRow("through an unnamed temporary file") << Way::Unnamed;
    QTest::newRow("through a named temporary file") << Way::Named;
}

// Under a file size limit (ulimit -f 50) the page cannot be written whole: the store fails with the
// system's reason, the process is not ended halfway, and the old page is there byte for byte, also
// after a write in place, whose old bytes are written back.
void TestAtomicPageFile::fileSizeLimitIsAWriteError()
{
    QFETCH(Way, way);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(QStringLiteral("index.html"));
    QByteArray old;
    for (int line = 0; line < 1500; ++line)
        old += "<p>the old page, line " + QByteArray::number(line) + "</p>\r\n";
    QVERIFY(old.size() < 50 * 1024);
    QVERIFY(writeFile(page, old));
    QVERIFY(giveToRunner(page));
    if (way == Way::InPlace)
        QVERIFY(::chmod(encoded(folder.path()).constData(), ::geteuid() == 0 ? 0755 : 0555) == 0);
    const auto restore = qScopeGuard([&] { ::chmod(encoded(folder.path()).constData(), 0755); });
    const struct stat before = statOf(page);

    const ChildEnd end = inChild([&]() -> QString {
        if (way == Way::Named && !system_call_filters::refuseUnnamedFiles())
            return QStringLiteral("no filter: ") + qt_error_string(errno);
        platform::ignoreFileSizeLimitSignal();
        const rlimit limit = {50 * 1024, 50 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return QStringLiteral("no limit: ") + qt_error_string(errno);
        std::optional<AsNobody> nobody;
        if (way == Way::InPlace)
            nobody.emplace();
        return platform::storeFileAtomically(page, writing(QByteArray(200 * 1024, 'n')));
    });

    QVERIFY2(end.trouble.isEmpty(), qPrintable(end.describe()));
    QVERIFY2(end.exited && end.code == 0, qPrintable(end.describe()));
    QCOMPARE(end.said, qt_error_string(EFBIG));
    QCOMPARE(readFile(page), old);
    QCOMPARE(statOf(page).st_ino, before.st_ino);
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("index.html")});
}

// An interruption during a write in place waits for it: cut off between the write and the truncation,
// a shorter page would be left with the old page's tail.
void TestAtomicPageFile::interruptionWaitsForAWriteInPlace()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(page, QByteArray(100000, 'o')));
    QVERIFY(giveToRunner(page));
    QVERIFY(::chmod(encoded(folder.path()).constData(), ::geteuid() == 0 ? 0755 : 0555) == 0);
    const auto restore = qScopeGuard([&] { ::chmod(encoded(folder.path()).constData(), 0755); });

    int told[2];
    QVERIFY(::pipe(told) == 0);
    const ChildEnd end = inChild(
        [&]() -> QString {
            platform::removeTemporariesOnInterruption();
            if (!system_call_filters::holdCalls(__NR_ftruncate))
                return QStringLiteral("no filter: ") + qt_error_string(errno);
            [[maybe_unused]] const ssize_t ready = ::write(told[1], "r", 1);
            AsNobody nobody;
            return platform::storeFileAtomically(page, writing(newPage));
        },
        [&](pid_t child) -> QString {
            char ready = 0;
            if (::read(told[0], &ready, 1) != 1)
                return QStringLiteral("the child did not start");
            system_call_filters::CallHold hold(child);
            if (!hold.attached() || !hold.waitForCall(60000))
                return QStringLiteral("the child's truncation was not held: ") + qt_error_string(errno);
            ::kill(child, SIGINT);
            return hold.letGo(60000) ? QString() : QStringLiteral("the truncation could not go on");
        });
    ::close(told[0]);
    ::close(told[1]);

    QVERIFY2(end.trouble.isEmpty(), qPrintable(end.describe()));
    QVERIFY2(end.exited && end.code == 130, qPrintable(end.describe()));
    QCOMPARE(readFile(page), newPage);
}

// A folder owned by someone else, in which the page was given to the user: no new file can be made
// there, and the page is written in place, as it was.
void TestAtomicPageFile::writesInPlaceWhereTheFolderTakesNoNewFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(path, QByteArray(100000, 'o')));
    QVERIFY(::chmod(encoded(path).constData(), 0640) == 0);
    QVERIFY(giveToRunner(path));
    QVERIFY(::chmod(encoded(folder.path()).constData(), ::geteuid() == 0 ? 0755 : 0555) == 0);
    const auto restore = qScopeGuard([&] { ::chmod(encoded(folder.path()).constData(), 0755); });
    const struct stat before = statOf(path);

    QString error;
    {
        AsNobody nobody;
        error = platform::storeFileAtomically(path, writing(newPage));
    }

    QCOMPARE(error, QString());
    QCOMPARE(readFile(path), newPage);
    const struct stat after = statOf(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("index.html")});
}

// The write in place comes only when the disk has room for the whole page: a disk that fills up
// halfway would leave neither the old page nor the new one.
void TestAtomicPageFile::inPlaceNeedsRoomForTheWholeFile()
{
    ORVANTA_ROOT_CASE();
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(::chmod(encoded(root.path()).constData(), 0755) == 0);
    TmpfsMount disk(folder, QStringLiteral("size=64k,mode=0755"));
    if (!disk.ok())
        QSKIP(qPrintable(disk.reason()));
    const QString path = folder + QStringLiteral("/index.html");
    const QByteArray old = "the old page";
    QVERIFY(writeFile(path, old));
    QVERIFY(giveToRunner(path));
    const QByteArray large(200 * 1024, 'p');

    QString error;
    {
        AsNobody nobody;
        error = platform::storeFileAtomically(path, writing(large));
    }

    QVERIFY2(error.startsWith(QStringLiteral("Недостаточно места на диске: нужно 204800 байт")),
             qPrintable(error));
    QCOMPARE(readFile(path), old);
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("index.html")});
}

void TestAtomicPageFile::noFallbackWithoutAWritableFile_data()
{
    QTest::addColumn<bool>("pageThere");
    QTest::newRow("no page yet") << false;
    QTest::newRow("a page the user may not write") << true;
}

void TestAtomicPageFile::noFallbackWithoutAWritableFile()
{
    QFETCH(bool, pageThere);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("index.html"));
    if (pageThere) {
        QVERIFY(writeFile(path, "the old page"));
        QVERIFY(::chmod(encoded(path).constData(), 0444) == 0);
        QVERIFY(giveToRunner(path));
    }
    QVERIFY(::chmod(encoded(folder.path()).constData(), ::geteuid() == 0 ? 0755 : 0555) == 0);
    const auto restore = qScopeGuard([&] { ::chmod(encoded(folder.path()).constData(), 0755); });

    QString error;
    {
        AsNobody nobody;
        error = platform::storeFileAtomically(path, writing(newPage));
    }

    QCOMPARE(error, qt_error_string(EACCES));
    if (pageThere)
        QCOMPARE(readFile(path), QByteArray("the old page"));
    QCOMPARE(entriesOf(folder.path()), pageThere ? QStringList{QStringLiteral("index.html")} : QStringList());
}

void TestAtomicPageFile::readFileStartNeverWaitsOnAPipe()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    const QString link = folder.filePath(QStringLiteral("index.html"));
    QVERIFY(::mkfifo(encoded(pipe).constData(), 0644) == 0);
    QVERIFY(::symlink("pipe", encoded(link).constData()) == 0);
    QVERIFY(!platform::readFileStart(pipe, 100).has_value());
    QVERIFY(!platform::readFileStart(link, 100).has_value());
    QVERIFY(!platform::readFileStart(folder.path(), 100).has_value());

    const QString file = folder.filePath(QStringLiteral("a.html"));
    QVERIFY(writeFile(file, "0123456789"));
    QCOMPARE(platform::readFileStart(file, 4).value_or("none"), QByteArray("0123"));
    QCOMPARE(platform::readFileStart(file, 100).value_or("none"), QByteArray("0123456789"));
}

QTEST_GUILESS_MAIN(TestAtomicPageFile)
#include "test_atomic_page_file.moc"
