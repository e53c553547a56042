// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The Files tab as the user drives it: the six file-type buttons against a folder of mixed files,
// select all, clear all and a change of folder.
#include "support/window_fixture.h"

#include "support/option_button.h"
#include "support/test_folder.h"
#include "window/browsing/file_list.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Sorted so that the tests do not depend on the order in which the list shows its names. The sort
// is by character code, which puts "B.PNG" before "a.jpg".
QStringList listed(const FileList &files)
{
    QStringList names = itemsOf(files);
    names.sort();
    return names;
}

} // namespace

// The mixed folder is made once and shared; the tests only read it. Marks and file type belong to
// the window, and each test or row makes its own, so none sees what another has clicked.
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

// Qt Test runs this slot by its name before the others, and a failure here keeps them from running
// over a half-made folder.
void TestFilesTab::initTestCase()
{
    // Besides plain names there are upper-case extensions, a hidden file, and names that no row
    // expects: "y.exe", "jpg", which has no dot, and "z.jpg.bak", where the picture extension is
    // not the last one.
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
    // A directory whose name fits a picture pattern; it is in no expected list, as only files are
    // to be shown.
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("folder.jpg")));
#ifdef Q_OS_UNIX
    // A named pipe fits the pattern too but is no regular file. mkfifo returns 0 on success and
    // needs the path in the file system's own encoding; 0600 lets only the owner read and write.
    QCOMPARE(::mkfifo(QFile::encodeName(m_folder.filePath(QStringLiteral("pipe.jpg"))).constData(), 0600), 0);
#endif
}

// clicks: option buttons clicked in turn; listed: the names the list then shows.
void TestFilesTab::fileTypes_data()
{
    QTest::addColumn<OptionButtons>("clicks");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("graphics at start: the four start patterns")
        << OptionButtons{}
        << QStringList{QStringLiteral(".hidden.gif"), QStringLiteral("a.jpg"), QStringLiteral("d.jpeg"),
                       QStringLiteral("e.bmp")};
    // Going to the archives and back widens the list from four names to six: B.PNG and c.tiff are
    // not shown at the start.
    QTest::newRow("graphics chosen again: six patterns")
        << OptionButtons{FileType::Archives, FileType::Graphics}
        << QStringList{QStringLiteral(".hidden.gif"), QStringLiteral("B.PNG"),  QStringLiteral("a.jpg"),
                       QStringLiteral("c.tiff"),      QStringLiteral("d.jpeg"), QStringLiteral("e.bmp")};
    // g.RAR is expected beside the lower-case names, so the patterns have to match without regard
    // to case.
    QTest::newRow("archives") << OptionButtons{FileType::Archives}
                              << QStringList{QStringLiteral("f.zip"), QStringLiteral("g.RAR"),
                                             QStringLiteral("h.arj"), QStringLiteral("i.lzh")};
    QTest::newRow("HTML") << OptionButtons{FileType::Html}
                          << QStringList{QStringLiteral("j.htm"), QStringLiteral("k.html"),
                                         QStringLiteral("l.SHTML")};
    QTest::newRow("media") << OptionButtons{FileType::Media}
                           << QStringList{QStringLiteral("m.wav"),  QStringLiteral("n.avi"),
                                          QStringLiteral("o.mp3"),  QStringLiteral("p.MID"),
                                          QStringLiteral("q.mpeg"), QStringLiteral("r.mpg")};
    QTest::newRow("PDF, DOC") << OptionButtons{FileType::PdfDoc}
                              << QStringList{QStringLiteral("s.pdf"), QStringLiteral("t.doc"),
                                             QStringLiteral("u.rtf")};
    QTest::newRow("text") << OptionButtons{FileType::Text}
                          << QStringList{QStringLiteral("v.txt"), QStringLiteral("w.NFO"),
                                         QStringLiteral("x.diz")};
}

void TestFilesTab::fileTypes()
{
    QFETCH(OptionButtons, clicks);
    QFETCH(QStringList, listed);

    WindowFixture f;
    f.open(m_folder.path());
    FileList *files = f.files();
    QCOMPARE(files->folder(), m_folder.path());
    // Marks the start list, so that the check for no marks at the end has something that a change
    // of type must have cleared.
    files->markAll();
    for (const OptionButton &button : clicks)
        f.click(button);
    QStringList expected = listed;
    // Both sides are put through the same sort, so the order in which a row writes its names does
    // not matter.
    expected.sort();
    // The fetched variable hides the helper of the same name, hence the leading colons.
    QCOMPARE(::listed(*files), expected);
    // No extension is in two types' patterns, so after a change of type nothing is marked.
    if (!clicks.isEmpty())
        QVERIFY(files->markedItems().isEmpty());
}

void TestFilesTab::selectAllAndClearAll()
{
    WindowFixture f;
    f.open(m_folder.path());
    FileList *files = f.files();
    // The start patterns let through .hidden.gif, a.jpg, d.jpeg and e.bmp.
    QCOMPARE(files->count(), 4);
    f.click(f.selectAllButton());
    QCOMPARE(files->markedItems().size(), 4);
    f.click(f.clearAllButton());
    QVERIFY(files->markedItems().isEmpty());
}

void TestFilesTab::folderChangeClearsTheMarks()
{
    TestFolder other;
    other.createFiles({QStringLiteral("one.jpg"), QStringLiteral("two.gif")});
    WindowFixture f;
    // Fetched once and used after both folders are opened: the window refills this one list and
    // does not replace it.
    FileList *files = f.files();
    f.open(m_folder.path());
    f.click(f.selectAllButton());
    // Without marks in the first folder, the empty result after the change would show nothing.
    QCOMPARE(files->markedItems().size(), 4);
    f.open(other.path());
    QCOMPARE(files->folder(), other.path());
    // The brackets around the list keep its comma from splitting the macro's arguments.
    QCOMPARE(::listed(*files), (QStringList{QStringLiteral("one.jpg"), QStringLiteral("two.gif")}));
    QVERIFY(files->markedItems().isEmpty());
}

void TestFilesTab::emptyListSelectAll()
{
    TestFolder empty;
    WindowFixture f;
    f.open(empty.path());
    FileList *files = f.files();
    f.click(f.selectAllButton());
    // Selecting all in an empty list must neither add an item nor mark one.
    QCOMPARE(files->count(), 0);
    QVERIFY(files->markedItems().isEmpty());
}

QTEST_MAIN(TestFilesTab)
#include "test_files_tab.moc"
