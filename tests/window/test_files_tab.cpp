// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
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
    const QStringList names{
        QStringLiteral("a.jpg"),    QStringLiteral("B.PNG"),  QStringLiteral(".hidden.gif"),
        QStringLiteral("c.tiff"),   QStringLiteral("d.jpeg"), QStringLiteral("e.bmp"),
        QStringLiteral("f.zip"),    QStringLiteral("g.RAR"),  QStringLiteral("h.arj"),
        QStringLiteral("i.lzh"),    QStringLiteral("j.htm"),  QStringLiteral("k.html"),
        QStringLiteral("l.SHTML"),  QStringLiteral("m.wav"),  QStringLiteral("n.avi"),
        QStringLiteral("o.mp3"),    QStringLiteral("p.MID"),  QStringLiteral("q.mpeg"),
        QStringLiteral("r.mpg"),    QStringLiteral("s.pdf"),  QStringLiteral("t.doc"),
        QStringLiteral("u.rtf"),    QStringLiteral("v.txt"),  QStringLiteral("w.NFO"),
        QStringLiteral("x.diz"),    QStringLiteral("y.exe"),  QStringLiteral("jpg"),
        QStringLiteral("z.jpg.bak")};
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
        << QStringList{}
        << QStringList{QStringLiteral(".hidden.gif"), QStringLiteral("a.jpg"), QStringLiteral("d.jpeg"),
                       QStringLiteral("e.bmp")};
    QTest::newRow("graphics chosen again: six patterns")
        << QStringList{QStringLiteral("Option2"), QStringLiteral("Option1")}
        << QStringList{QStringLiteral(".hidden.gif"), QStringLiteral("B.PNG"),  QStringLiteral("a.jpg"),
                       QStringLiteral("c.tiff"),      QStringLiteral("d.jpeg"), QStringLiteral("e.bmp")};
    QTest::newRow("archives") << QStringList{QStringLiteral("Option2")}
                              << QStringList{QStringLiteral("f.zip"), QStringLiteral("g.RAR"),
                                             QStringLiteral("h.arj"), QStringLiteral("i.lzh")};
    QTest::newRow("HTML") << QStringList{QStringLiteral("Option3")}
                          << QStringList{QStringLiteral("j.htm"), QStringLiteral("k.html"),
                                         QStringLiteral("l.SHTML")};
    QTest::newRow("media") << QStringList{QStringLiteral("Option4")}
                           << QStringList{QStringLiteral("m.wav"),  QStringLiteral("n.avi"),
                                          QStringLiteral("o.mp3"),  QStringLiteral("p.MID"),
                                          QStringLiteral("q.mpeg"), QStringLiteral("r.mpg")};
    QTest::newRow("PDF, DOC") << QStringList{QStringLiteral("Option5")}
                              << QStringList{QStringLiteral("s.pdf"), QStringLiteral("t.doc"),
                                             QStringLiteral("u.rtf")};
    QTest::newRow("text") << QStringList{QStringLiteral("Option6")}
                          << QStringList{QStringLiteral("v.txt"), QStringLiteral("w.NFO"),
                                         QStringLiteral("x.diz")};
}

void TestFilesTab::fileTypes()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, listed);

    WindowFixture f;
    f.control<FolderList>(QStringLiteral("Dir1"))->setPath(m_folder.path());
    f.settle();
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
    f.settle();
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
    other.createFiles({QStringLiteral("one.jpg"), QStringLiteral("two.gif")});
    WindowFixture f;
    auto *folders = f.control<FolderList>(QStringLiteral("Dir1"));
    auto *files = f.control<FileList>(QStringLiteral("File1"));
    folders->setPath(m_folder.path());
    f.settle();
    f.click(QStringLiteral("Command2"));
    QCOMPARE(files->markedItems().size(), 4);
    folders->setPath(other.path());
    f.settle();
    QCOMPARE(files->folder(), other.path());
    QCOMPARE(::listed(*files), (QStringList{QStringLiteral("one.jpg"), QStringLiteral("two.gif")}));
    QVERIFY(files->markedItems().isEmpty());
}

void TestFilesTab::emptyListSelectAll()
{
    TestFolder empty;
    WindowFixture f;
    f.control<FolderList>(QStringLiteral("Dir1"))->setPath(empty.path());
    f.settle();
    auto *files = f.control<FileList>(QStringLiteral("File1"));
    f.click(QStringLiteral("Command2"));
    QCOMPARE(files->count(), 0);
    QVERIFY(files->markedItems().isEmpty());
}

QTEST_MAIN(TestFilesTab)
#include "test_files_tab.moc"
