// The folder and file lists under odd names: a file whose name is not valid UTF-8 is left out of the
// list, and the user is told which, once per folder opened.
#include "support/fake_drives.h"
#include "support/fake_message_boxes.h"
#include "support/test_folder.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_browser.h"
#include "window/browsing/folder_list.h"

#include <QtTest>

class TestBrowsingFaults : public QObject
{
    Q_OBJECT

private slots:
    void namesNotInUtf8AreToldOnce();
};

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

QTEST_MAIN(TestBrowsingFaults)
#include "test_browsing_faults.moc"
