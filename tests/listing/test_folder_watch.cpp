// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The system's watch of a folder: what it tells of files made, removed and renamed there, of folders,
// of changes made before it started, and that it is lost with its folder. Where more changes come than
// the system keeps, it tells that it is lost too.
#include "listing/folder_watch.h"

#include "support/inotify_queue_limit.h"
#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QtTest>

#include <memory>

namespace {

// How long a change may take to be told; a watch tells within 200 ms, a loaded machine takes longer.
constexpr int toldWithin = 5000;

// Gathers what a watch tells: for each name the last thing told of it, and whether it was lost.
class Told
{
public:
    explicit Told(listing::FolderWatch &watch)
    {
        watch.start(m_owner, [this](listing::FolderChanges changes) {
            ++m_batches;
            for (const QString &name : changes.removed)
                m_came.insert(name, false);
            for (const QString &name : changes.added)
                m_came.insert(name, true);
            m_lost = m_lost || changes.lost;
        });
    }

    // true: the name was told as come; false: as gone; nothing: not told.
    std::optional<bool> of(const QString &name) const
    {
        if (!m_came.contains(name))
            return std::nullopt;
        return m_came.value(name);
    }
    int batches() const { return m_batches; }
    bool lost() const { return m_lost; }

private:
    QObject m_owner;
    QHash<QString, bool> m_came;
    int m_batches = 0;
    bool m_lost = false;
};

enum class Change
{
    Made,
    Removed,
    Renamed,
    MadeAndRemoved,
    StoredOverThePage,
    FolderMade
};

} // namespace

Q_DECLARE_METATYPE(Change)

class TestFolderWatch : public QObject
{
    Q_OBJECT

private slots:
    void tellsChanges_data();
    void tellsChanges();
    void changesBeforeTheStartAreTold();
    void lostWithItsFolder();
    void noWatchOfAFolderThatIsNotThere();
    void lostWhenTooManyChangesWait();
};

void TestFolderWatch::tellsChanges_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("came");
    QTest::addColumn<QStringList>("went");
    QTest::addColumn<QStringList>("untold");

    QTest::newRow("a file made") << Change::Made << QStringList{QStringLiteral("new.jpg")} << QStringList()
                                 << QStringList{QStringLiteral("a.jpg")};
    QTest::newRow("a file removed") << Change::Removed << QStringList()
                                    << QStringList{QStringLiteral("a.jpg")}
                                    << QStringList{QStringLiteral("b.jpg")};
    QTest::newRow("a file renamed") << Change::Renamed << QStringList{QStringLiteral("renamed.jpg")}
                                    << QStringList{QStringLiteral("a.jpg")}
                                    << QStringList{QStringLiteral("b.jpg")};
    // Within one batch only the last thing that happened to a name counts.
    QTest::newRow("a file made and removed at once")
        << Change::MadeAndRemoved << QStringList() << QStringList{QStringLiteral("brief.jpg")}
        << QStringList();
    // As the store does it: a temporary file renamed over the page's name.
    QTest::newRow("a page stored under a temporary name")
        << Change::StoredOverThePage << QStringList{QStringLiteral("index.html")} << QStringList()
        << QStringList();
    QTest::newRow("a folder made, which is no file")
        << Change::FolderMade << QStringList() << QStringList() << QStringList{QStringLiteral("sub")};
}

void TestFolderWatch::tellsChanges()
{
    QFETCH(Change, change);
    QFETCH(QStringList, came);
    QFETCH(QStringList, went);
    QFETCH(QStringList, untold);

    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    const std::unique_ptr<listing::FolderWatch> watch = listing::watchFolder(folder.path());
    QVERIFY(watch);
    Told told(*watch);

    switch (change) {
    case Change::Made:
        folder.createFile(QStringLiteral("new.jpg"));
        break;
    case Change::Removed:
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("a.jpg"))));
        break;
    case Change::Renamed:
        QVERIFY(QFile::rename(folder.filePath(QStringLiteral("a.jpg")),
                              folder.filePath(QStringLiteral("renamed.jpg"))));
        break;
    case Change::MadeAndRemoved:
        folder.createFile(QStringLiteral("brief.jpg"));
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("brief.jpg"))));
        break;
    case Change::StoredOverThePage:
        folder.createFile(QStringLiteral(".orvanta-Xy12Zq"), "<html>\r\n");
        QVERIFY(QFile::rename(folder.filePath(QStringLiteral(".orvanta-Xy12Zq")),
                              folder.filePath(QStringLiteral("index.html"))));
        break;
    case Change::FolderMade:
        folder.createFolder(QStringLiteral("sub"));
        folder.createFile(QStringLiteral("marker.jpg"));
        came = {QStringLiteral("marker.jpg")};
        break;
    }

    for (const QString &name : came)
        QTRY_COMPARE_WITH_TIMEOUT(told.of(name), std::optional<bool>(true), toldWithin);
    for (const QString &name : went)
        QTRY_COMPARE_WITH_TIMEOUT(told.of(name), std::optional<bool>(false), toldWithin);
    // What comes after the last change the test waited for would come with it or shortly after.
    QTest::qWait(300);
    for (const QString &name : untold)
        QVERIFY2(!told.of(name), qPrintable(name));
    if (change == Change::StoredOverThePage)
        QVERIFY(told.of(QStringLiteral(".orvanta-Xy12Zq")) != std::optional<bool>(true));
    QVERIFY(!told.lost());
}

// The watch is made before the folder's read: what changes while the read goes on, before the watch
// is started, is told when it starts.
void TestFolderWatch::changesBeforeTheStartAreTold()
{
    TestFolder folder;
    const std::unique_ptr<listing::FolderWatch> watch = listing::watchFolder(folder.path());
    QVERIFY(watch);
    folder.createFile(QStringLiteral("early.jpg"));
    QTest::qWait(50);
    Told told(*watch);
    QTRY_COMPARE_WITH_TIMEOUT(told.of(QStringLiteral("early.jpg")), std::optional<bool>(true), toldWithin);
}

void TestFolderWatch::lostWithItsFolder()
{
    TestFolder parent;
    const QString folder = parent.createFolder(QStringLiteral("album"));
    parent.createFile(QStringLiteral("album/a.jpg"));
    const std::unique_ptr<listing::FolderWatch> watch = listing::watchFolder(folder);
    QVERIFY(watch);
    Told told(*watch);
    QVERIFY(QDir(folder).removeRecursively());
    // Wine removes a folder only once every handle to it is closed, the watch's too, and tells the
    // watch nothing of it meanwhile.
    if (QFileInfo::exists(folder))
        QSKIP("the system keeps a removed folder while the watch holds it open");
    QTRY_VERIFY_WITH_TIMEOUT(told.lost(), toldWithin);
}

void TestFolderWatch::noWatchOfAFolderThatIsNotThere()
{
    TestFolder folder;
    QVERIFY(!listing::watchFolder(folder.filePath(QStringLiteral("gone"))));
}

// A watch hands on one batch and takes the next notices only once the owner took it: when the owner
// is busy while changes pour in, the system's queue runs over and the watch tells it is lost, so that
// the list reads its folder again instead of taking a flood of batches.
void TestFolderWatch::lostWhenTooManyChangesWait()
{
#ifndef Q_OS_LINUX
    QSKIP("how many notices the system keeps is set on Linux");
#else
    const int kept = inotifyQueueLimit();
    if (kept <= 0)
        QSKIP("the system does not tell how many notices it keeps");
    if (kept > 100000)
        QSKIP("the system keeps too many notices to run over them here");

    TestFolder folder;
    const std::unique_ptr<listing::FolderWatch> watch = listing::watchFolder(folder.path());
    QVERIFY(watch);
    Told told(*watch);
    // No event is handled meanwhile, so the first batch waits for the owner.
    for (int i = 0; i < kept + 5000; ++i)
        folder.createFile(QStringLiteral("f%1").arg(i));
    QTRY_VERIFY_WITH_TIMEOUT(told.lost(), toldWithin);
    QVERIFY(told.batches() >= 1);
#endif
}

QTEST_GUILESS_MAIN(TestFolderWatch)
#include "test_folder_watch.moc"
