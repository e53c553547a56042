// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Listing a folder for a pattern: which entries a pattern lists, in which order, and what is left out.
#include "listing/file_list_model.h"
#include "listing/folder_listing.h"
#include "support/mixed_entries.h"
#include "support/test_folder.h"

#include <QTest>

#include <memory>

namespace {

// Parts are separated by semicolons. This one has *.png and *.tiff beyond the start pattern below,
// so shot.png and scan.tiff are what tell the two graphics rows apart.
const QString graphicsPattern = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
const QString startGraphicsPattern = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp");

// Reads the model row by row in its own order, so a comparison with the result checks the order as
// well as which names are shown.
QStringList itemsOf(const FileListModel &model)
{
    QStringList names;
    for (int i = 0; i < model.count(); ++i)
        names.append(model.item(i));
    return names;
}

} // namespace

// Each test lists a real folder on disk and compares the whole result, so a missing name, an extra
// one or a wrong order fails alike. The table of patterns runs against the shared fixture, through
// the direct listing and through the model; the other tests make their own folder, or name one
// that is absent.
class TestFolderListing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees what another left on disk.
    void init();

    // Qt Test pairs this with the test of the same name by the _data suffix and runs that test
    // once per row.
    void fileTypeListsExactlyItsFiles_data();
    void fileTypeListsExactlyItsFiles();
    void namesAreInCaseInsensitiveOrder();
    void nameNotValidUtf8IsLeftOut();
    void unreadableFolderIsSaid();

private:
    std::unique_ptr<TestFolder> m_dir;
    QString m_files; // the fixture folder of mixed entries
};

void TestFolderListing::init()
{
    m_dir = std::make_unique<TestFolder>();
    createMixedEntries(*m_dir, QStringLiteral("files"));
    // Taken from the new folder, so it has to be set again whenever m_dir is replaced.
    m_files = m_dir->filePath(QStringLiteral("files"));
}

// The expected names stand in listing order, because the lists are compared element by element.
void TestFolderListing::fileTypeListsExactlyItsFiles_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("graphics: hidden, upper case and a link to a file; no folder, pipe, socket or dead link")
        << graphicsPattern
        << QStringList{QStringLiteral(".x.jpg"),    QStringLiteral("anim.gif"),   QStringLiteral("IMG.JPG"),
                       QStringLiteral("link.jpg"),  QStringLiteral("photo.jpeg"), QStringLiteral("pic.bmp"),
                       QStringLiteral("scan.tiff"), QStringLiteral("shot.png")};
    QTest::newRow("graphics at start")
        << startGraphicsPattern
        << QStringList{QStringLiteral(".x.jpg"),   QStringLiteral("anim.gif"),   QStringLiteral("IMG.JPG"),
                       QStringLiteral("link.jpg"), QStringLiteral("photo.jpeg"), QStringLiteral("pic.bmp")};
    // The pattern is in lower case and still has to find arc.RAR: letter case does not count in a
    // match.
    QTest::newRow("archives") << QStringLiteral("*.zip;*.rar;*.arj;*.lzh")
                              << QStringList{QStringLiteral("arc.RAR"), QStringLiteral("arc.zip"),
                                             QStringLiteral("old.arj"), QStringLiteral("old.lzh")};
    QTest::newRow("html") << QStringLiteral("*.htm;*.html;*.shtml")
                          << QStringList{QStringLiteral("index.HTML"), QStringLiteral("page.htm"),
                                         QStringLiteral("ssi.shtml")};
    QTest::newRow("media") << QStringLiteral("*.wav;*.avi;*.mp3;*.mid;*.mpeg;*.mpg")
                           << QStringList{QStringLiteral("m.mid"),  QStringLiteral("m.mp3"),
                                          QStringLiteral("s.wav"),  QStringLiteral("v.avi"),
                                          QStringLiteral("v.mpeg"), QStringLiteral("v.mpg")};
    QTest::newRow("pdf, doc") << QStringLiteral("*.pdf;*.doc;*.rtf")
                              << QStringList{QStringLiteral("d.doc"), QStringLiteral("d.pdf"),
                                             QStringLiteral("d.rtf")};
    QTest::newRow("text") << QStringLiteral("*.txt;*.nfo;*.diz")
                          << QStringList{QStringLiteral("t.diz"), QStringLiteral("t.nfo"),
                                         QStringLiteral("t.txt")};
    // The names jpg and notes.jpg.bak appear in this row but in no graphics row: *.jpg needs the
    // dot and has to match up to the end of the name.
    QTest::newRow("every file") << QStringLiteral("*")
                                << QStringList{QStringLiteral(".x.jpg"),     QStringLiteral("anim.gif"),
                                               QStringLiteral("arc.RAR"),    QStringLiteral("arc.zip"),
                                               QStringLiteral("d.doc"),      QStringLiteral("d.pdf"),
                                               QStringLiteral("d.rtf"),      QStringLiteral("IMG.JPG"),
                                               QStringLiteral("index.HTML"), QStringLiteral("jpg"),
                                               QStringLiteral("link.jpg"),   QStringLiteral("m.mid"),
                                               QStringLiteral("m.mp3"),      QStringLiteral("notes.jpg.bak"),
                                               QStringLiteral("old.arj"),    QStringLiteral("old.lzh"),
                                               QStringLiteral("page.htm"),   QStringLiteral("photo.jpeg"),
                                               QStringLiteral("pic.bmp"),    QStringLiteral("readme"),
                                               QStringLiteral("s.wav"),      QStringLiteral("scan.tiff"),
                                               QStringLiteral("shot.png"),   QStringLiteral("ssi.shtml"),
                                               QStringLiteral("t.diz"),      QStringLiteral("t.nfo"),
                                               QStringLiteral("t.txt"),      QStringLiteral("v.avi"),
                                               QStringLiteral("v.mpeg"),     QStringLiteral("v.mpg")};
    // The second part asks for exactly two characters before .mp3, so m.mp3, with one, stays out.
    QTest::newRow("question mark is one character")
        << QStringLiteral("?.txt;??.mp3") << QStringList{QStringLiteral("t.txt")};
    // Blanks around a part are dropped and the blank part in the middle matches nothing; otherwise
    // more names would show. For s*n*, scan.tiff and shot.png both have an n after the s, while
    // s.wav and ssi.shtml have none.
    QTest::newRow("star inside, blanks around parts")
        << QStringLiteral(" a*.gif ; ;s*n*")
        << QStringList{QStringLiteral("anim.gif"), QStringLiteral("scan.tiff"), QStringLiteral("shot.png")};
}

void TestFolderListing::fileTypeListsExactlyItsFiles()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);

    const listing::FolderListing listed = listing::listFolder(m_files, pattern);
    QVERIFY(listed.readable);
    QCOMPARE(listed.files(), expected);
    // Names the pattern passes over are not reported here, so the list stays empty even for a
    // narrow pattern.
    QVERIFY(listed.leftOut.isEmpty());

    // The model filters the names it holds again for a new pattern, with the same result.
    QList<QByteArray> leftOut;
    FileListModel model;
    // The names are read without a pattern and set first, so the pattern set next has to filter
    // names the model already holds. The model is new, so there are no marks to keep.
    model.setFiles(listing::readFileNames(m_files, leftOut), false);
    model.setPattern(pattern);
    QCOMPARE(itemsOf(model), expected);
}

// Needs a file system that tells A.txt from a.txt; elsewhere such pairs would be one file and the
// list shorter.
void TestFolderListing::namesAreInCaseInsensitiveOrder()
{
    const QString folder = m_dir->createFolder(QStringLiteral("order"));
    for (const char *name :
         {"b.txt", "a.txt", "C.txt", "A.txt", "_x.txt", "10.txt", "9.txt", "Я.txt", "ж.txt", "Ж.txt"})
        m_dir->createFile(QStringLiteral("order/") + QString::fromUtf8(name));
    // Digits compare as characters, so 10 comes before 9. Names equal but for case put the upper
    // case first, as with A.txt and a.txt. Case is ignored beyond Latin too: by bare code units Я
    // (0x42F) would come before ж (0x436), yet it has to come last.
    QCOMPARE(listing::listFolder(folder, QStringLiteral("*")).files(),
             (QStringList{QStringLiteral("10.txt"), QStringLiteral("9.txt"), QStringLiteral("_x.txt"),
                          QStringLiteral("A.txt"), QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                          QStringLiteral("C.txt"), QString::fromUtf8("Ж.txt"), QString::fromUtf8("ж.txt"),
                          QString::fromUtf8("Я.txt")}));
}

void TestFolderListing::nameNotValidUtf8IsLeftOut()
{
    const QString folder = m_dir->createFolder(QStringLiteral("bytes"));
    // The bytes 0xFF and 0xFE never occur in UTF-8, so this name has no exact text form. The file
    // is made from raw bytes, and the path returned is kept for removing it by the same bytes.
    const QByteArray bad = m_dir->createFileByBytes("bytes/bad\xff\xfe.jpg");
    m_dir->createFile(QStringLiteral("bytes/good.jpg"));

    const listing::FolderListing listed = listing::listFolder(folder, QStringLiteral("*.jpg"));
    QCOMPARE(listed.files(), QStringList{QStringLiteral("good.jpg")});
    // The name is reported as its raw bytes, without the folder, and does not keep good.jpg from
    // being listed.
    QCOMPARE(listed.leftOut, QList<QByteArray>{"bad\xff\xfe.jpg"});
    // QDir cannot remove it either: the text it lists for it names no file.
    QCOMPARE(::unlink(bad.constData()), 0);
}

// The folder is never created. An empty list alone would look like an empty folder, so the
// readable flag has to tell the two apart.
void TestFolderListing::unreadableFolderIsSaid()
{
    const listing::FolderListing listed =
        listing::listFolder(m_dir->filePath(QStringLiteral("gone")), QStringLiteral("*"));
    QVERIFY(!listed.readable);
    QVERIFY(listed.files().isEmpty());
}

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestFolderListing)
#include "test_folder_listing.moc"
