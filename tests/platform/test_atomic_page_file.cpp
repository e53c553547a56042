// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Storing a file in one step: a link under the name is replaced and what it points to is never
// written, special files are refused, every name the system takes can be replaced, a replaced file
// keeps its permissions (and as root its owner), stale temporary files go, and a folder that takes no
// new files still gets its writable page written in place.
#include "faults/tmpfs_mount.h"
#include "platform/atomic_page_file.h"
#include "support/root_cases.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray newPage = "<html>the new page</html>\r\n";

platform::FileContent writing(const QByteArray &bytes)
{
    return [bytes](QIODevice &device) {
        return device.write(bytes) == bytes.size() ? QString() : device.errorString();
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

// Every name in a folder, hidden ones included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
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
    void removesStaleTemporaries();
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

// A run killed while writing leaves its temporary file; the next run takes away those of ours that
// are a day old, and nothing else.
void TestAtomicPageFile::removesStaleTemporaries()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto make = [&](const QString &name, time_t age) {
        const QString path = folder.filePath(name);
        return writeFile(path, "left behind") && setAge(path, age);
    };
    const time_t day = 24 * 60 * 60;
    QVERIFY(make(QStringLiteral(".orvanta-a1B2c3"), 2 * day));
    QVERIFY(make(QStringLiteral(".orvanta-zzzzzz"), day + 60));
    QVERIFY(make(QStringLiteral(".orvanta-fresh1"), 60));         // another run may be writing it
    QVERIFY(make(QStringLiteral(".orvanta-notes.txt"), 2 * day)); // not a name of ours
    QVERIFY(make(QStringLiteral(".orvanta-abcdefg"), 2 * day));   // one letter too many
    QVERIFY(make(QStringLiteral("orvanta-abcdef"), 2 * day));     // no dot
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral(".orvanta-folder")));
    QVERIFY(setAge(folder.filePath(QStringLiteral(".orvanta-folder")), 2 * day));
    QVERIFY(::symlink("index.html",
                      encoded(folder.filePath(QStringLiteral(".orvanta-link01"))).constData()) == 0);
    QVERIFY(setAge(folder.filePath(QStringLiteral(".orvanta-link01")), 2 * day));
    QStringList kept = {QStringLiteral(".orvanta-abcdefg"),   QStringLiteral(".orvanta-folder"),
                        QStringLiteral(".orvanta-fresh1"),    QStringLiteral(".orvanta-link01"),
                        QStringLiteral(".orvanta-notes.txt"), QStringLiteral("index.html"),
                        QStringLiteral("orvanta-abcdef")};
    if (::geteuid() == 0) {
        // Another user's: not ours to remove.
        QVERIFY(make(QStringLiteral(".orvanta-other1"), 2 * day));
        QVERIFY(::chown(encoded(folder.filePath(QStringLiteral(".orvanta-other1"))).constData(), 1234,
                        1234) == 0);
        kept.append(QStringLiteral(".orvanta-other1"));
        kept.sort();
    }

    QCOMPARE(platform::storeFileAtomically(folder.filePath(QStringLiteral("index.html")), writing(newPage)),
             QString());
    QCOMPARE(entriesOf(folder.path()), kept);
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
