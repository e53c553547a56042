// The Files tab as the user drives it: the six file-type buttons against a folder of mixed files,
// select all, clear all and a change of folder.
#include "support/window_fixture.h"

#include "support/test_folder.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QStringList listed(const FileList &files)
{
    QStringList names = itemsOf(files);
    names.sort();
    return names;
}

} // namespace

class TestFilesTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileTypes_data();
    void fileTypes();
    void selectAllAndClearAll();
    void folderChangeClearsTheMarks();
    void emptyListSelectAll();

private:
    TestFolder m_folder;
};

void TestFilesTab::initTestCase()
{
    const QStringList names{"a.jpg", "B.PNG", ".hidden.gif", "c.tiff", "d.jpeg", "e.bmp",   "f.zip",
                            "g.RAR", "h.arj", "i.lzh",       "j.htm",  "k.html", "l.SHTML", "m.wav",
                            "n.avi", "o.mp3", "p.MID",       "q.mpeg", "r.mpg",  "s.pdf",   "t.doc",
                            "u.rtf", "v.txt", "w.NFO",       "x.diz",  "y.exe",  "jpg",     "z.jpg.bak"};
    m_folder.createFiles(names);
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("folder.jpg")));
#ifdef Q_OS_UNIX
    QCOMPARE(::mkfifo(QFile::encodeName(m_folder.filePath(QStringLiteral("pipe.jpg"))).constData(), 0600), 0);
#endif
}

// clicks: option buttons clicked in turn; listed: the names the list then shows.
void TestFilesTab::fileTypes_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("graphics at start: the four start patterns")
        << QStringList{} << QStringList{".hidden.gif", "a.jpg", "d.jpeg", "e.bmp"};
    QTest::newRow("graphics chosen again: six patterns")
        << QStringList{"Option2", "Option1"}
        << QStringList{".hidden.gif", "B.PNG", "a.jpg", "c.tiff", "d.jpeg", "e.bmp"};
    QTest::newRow("archives") << QStringList{"Option2"} << QStringList{"f.zip", "g.RAR", "h.arj", "i.lzh"};
    QTest::newRow("HTML") << QStringList{"Option3"} << QStringList{"j.htm", "k.html", "l.SHTML"};
    QTest::newRow("media") << QStringList{"Option4"}
                           << QStringList{"m.wav", "n.avi", "o.mp3", "p.MID", "q.mpeg", "r.mpg"};
    QTest::newRow("PDF, DOC") << QStringList{"Option5"} << QStringList{"s.pdf", "t.doc", "u.rtf"};
    QTest::newRow("text") << QStringList{"Option6"} << QStringList{"v.txt", "w.NFO", "x.diz"};
}

void TestFilesTab::fileTypes()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, listed);

    WindowFixture f;
    f.control<FolderList>(QStringLiteral("Dir1"))->setPath(m_folder.path());
    auto *files = f.control<FileList>(QStringLiteral("File1"));
    QCOMPARE(files->folder(), m_folder.path());
    files->markAll();
    for (const QString &name : clicks)
        f.click(name);
    QStringList expected = listed;
    expected.sort();
    QCOMPARE(::listed(*files), expected);
    // No extension is in two types' patterns, so after a change of type nothing is marked.
    if (!clicks.isEmpty())
        QVERIFY(files->markedItems().isEmpty());
}

void TestFilesTab::selectAllAndClearAll()
{
    WindowFixture f;
    f.control<FolderList>(QStringLiteral("Dir1"))->setPath(m_folder.path());
    auto *files = f.control<FileList>(QStringLiteral("File1"));
    QCOMPARE(files->count(), 4);
    f.click(QStringLiteral("Command2"));
    QCOMPARE(files->markedItems().size(), 4);
    QCOMPARE(f.window->pageOptions().folder, m_folder.path());
    f.click(QStringLiteral("Command3"));
    QVERIFY(files->markedItems().isEmpty());
}

void TestFilesTab::folderChangeClearsTheMarks()
{
    TestFolder other;
    other.createFiles({"one.jpg", "two.gif"});
    WindowFixture f;
    auto *folders = f.control<FolderList>(QStringLiteral("Dir1"));
    auto *files = f.control<FileList>(QStringLiteral("File1"));
    folders->setPath(m_folder.path());
    f.click(QStringLiteral("Command2"));
    QCOMPARE(files->markedItems().size(), 4);
    folders->setPath(other.path());
    QCOMPARE(files->folder(), other.path());
    QCOMPARE(::listed(*files), (QStringList{"one.jpg", "two.gif"}));
    QVERIFY(files->markedItems().isEmpty());
}

void TestFilesTab::emptyListSelectAll()
{
    TestFolder empty;
    WindowFixture f;
    f.control<FolderList>(QStringLiteral("Dir1"))->setPath(empty.path());
    auto *files = f.control<FileList>(QStringLiteral("File1"));
    f.click(QStringLiteral("Command2"));
    QCOMPARE(files->count(), 0);
    QVERIFY(files->markedItems().isEmpty());
}

QTEST_MAIN(TestFilesTab)
#include "test_files_tab.moc"
