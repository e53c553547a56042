// The folder and file lists under odd names: a file whose name is not valid UTF-8 is left out of the
// list, and the user is told which, once per folder opened; names that look like markup show in the
// tooltips exactly as they stand.
#include "support/fake_drives.h"
#include "support/fake_message_boxes.h"
#include "support/test_folder.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_browser.h"
#include "window/browsing/folder_list.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

class TestBrowsingFaults : public QObject
{
    Q_OBJECT

private slots:
    void namesNotInUtf8AreToldOnce();
    void tooltipsShowMarkupNamesAsTheyStand();
};

namespace {

// A tooltip as the tooltip shows it: the text a reader sees, and whether it would load anything.
void verifyShowsExactly(const QString &tip, const QString &text)
{
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), text);
    for (QTextBlock block = shown.begin(); block != shown.end(); block = block.next()) {
        for (QTextBlock::iterator piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            QVERIFY2(!format.isImageFormat(), qPrintable(tip));
            QVERIFY2(format.fontWeight() == QFont::Normal && !format.fontItalic(), qPrintable(tip));
        }
    }
}

} // namespace

void TestBrowsingFaults::namesNotInUtf8AreToldOnce()
{
    TestFolder folder;
    folder.createFile(QStringLiteral("good.jpg"));
    folder.createFileByBytes("bad\xff.jpg");
    for (int i = 0; i < 12; ++i)
        folder.createFileByBytes("many-" + QByteArray::number(i).rightJustified(2, '0') + "-\xe9.jpg");

    FakeDrives drives;
    drives.add(QStringLiteral("/"));
    FakeMessageBoxes boxes;
    DriveList driveList;
    FolderList folderList;
    FileList fileList;
    fileList.setPattern(QStringLiteral("*.jpg"));
    FolderBrowser browser(driveList, folderList, fileList, drives, boxes);
    const TestFolder start;
    browser.start(start.path());
    boxes.clear();

    folderList.setPath(folder.path());
    QCOMPARE(fileList.count(), 1);
    QCOMPARE(fileList.item(0), QStringLiteral("good.jpg"));
    // The warning is shown from the event loop, not from inside the getter that ended the read.
    QVERIFY(boxes.boxes().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(boxes.boxes().size(), 1);
    const QString text = boxes.boxes()[0].text;
    QCOMPARE(boxes.boxes()[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("Orvanta"));
    QVERIFY2(text.startsWith(QStringLiteral("В папке «%1» есть файлы, имена которых не в кодировке UTF-8.")
                                 .arg(folder.path())),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("«bad\\xFF.jpg»")), qPrintable(text));
    // Ten names at most, then how many more.
    QCOMPARE(text.count(QStringLiteral("\n«")), 10);
    QVERIFY2(text.endsWith(QStringLiteral("\nи ещё 3.")), qPrintable(text));

    fileList.refresh();
    QCOMPARE(fileList.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.boxes().size(), 1);
}

// Such names crashed the program or made it wait for ever when the pointer rested on them: a tooltip
// that looks like markup is read as markup.
void TestBrowsingFaults::tooltipsShowMarkupNamesAsTheyStand()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList folders = {QStringLiteral("<b>Bold"), QStringLiteral("<img src=nonexistent-orvanta>"),
                                 QStringLiteral("a  b & <i>c")};
    const QStringList files = {QStringLiteral("<img width=300 height=300 src=x>.jpg"),
                               QStringLiteral("<b>Bold.jpg"), QStringLiteral("two  spaces &amp;.jpg")};
    for (const QString &name : folders)
        QVERIFY(QDir(folder.path()).mkdir(name));
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    FakeDrives drives;
    drives.add(QStringLiteral("/"));
    FakeMessageBoxes boxes;
    DriveList driveList;
    FolderList folderList;
    FileList fileList;
    fileList.setPattern(QStringLiteral("*.jpg"));
    FolderBrowser browser(driveList, folderList, fileList, drives, boxes);
    browser.start(folder.path());

    const QString inside = folder.path() + QStringLiteral("/<b>Bold");
    int seen = 0;
    for (int row = 0; row < folderList.count(); ++row) {
        const QListWidgetItem *entry = folderList.item(row);
        for (const QString &name : folders) {
            if (entry->text().trimmed() == name) {
                verifyShowsExactly(entry->toolTip(), QDir::toNativeSeparators(folder.filePath(name)));
                ++seen;
            }
        }
    }
    QCOMPARE(seen, folders.size());
    folderList.setPath(inside);
    QCOMPARE(folderList.currentItem()->text().trimmed(), QStringLiteral("<b>Bold"));
    verifyShowsExactly(folderList.currentItem()->toolTip(), inside);
    folderList.setPath(folder.path());

    QCOMPARE(fileList.count(), files.size());
    fileList.resize(200, 200);
    fileList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fileList));
    for (int row = 0; row < fileList.count(); ++row) {
        const QModelIndex index = fileList.model()->index(row, 0);
        const QPoint at = fileList.visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, fileList.viewport()->mapToGlobal(at));
        QApplication::sendEvent(fileList.viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        verifyShowsExactly(QToolTip::text(), fileList.item(row));
        QToolTip::hideText();
    }
}

QTEST_MAIN(TestBrowsingFaults)
#include "test_browsing_faults.moc"
