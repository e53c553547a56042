// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The window builds what its first picture holds and leaves the rest for its first idle moment: a tab
// opened before then is complete all the same, and a click before then meets every rule. The lists
// show the start folder as being read at once, and read it from that moment on.
#include "page/file_types.h"
#include "support/counting_folder_reader.h"
#include "support/scripted_services.h"
#include "support/test_folder.h"
#include "support/window_controls.h"
#include "support/window_fixture.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// The window just made, before any event is handled.
struct Window : WindowControls, ScriptedServices
{
    TestFolder folder;
    std::unique_ptr<Form1> form;

    std::shared_ptr<CountingFolderReader> reader = std::make_shared<CountingFolderReader>(true);

    Window()
    {
        folder.createFile(QStringLiteral("photo.jpg"));
        WindowServices given = services();
        given.folderReader = reader;
        form = std::make_unique<Form1>(given, folder.path());
    }
    // Whether a control of that name is there yet, without building anything.
    bool has(const char *name) const { return form->findChild<QWidget *>(QLatin1String(name)) != nullptr; }

protected:
    QWidget *searchRoot() const override { return form.get(); }
};

} // namespace

class TestForm1FirstPaint : public QObject
{
    Q_OBJECT

private slots:
    void theRestComesAtTheFirstIdleMoment();
    void aTabOpenedAtOnceIsComplete();
    void aClickAtOnceMeetsTheRules();
    void theListsReadFromTheFirstIdleMomentOn();
    void theStartFolderIsTheLastOneOfItsDrive();
};

void TestForm1FirstPaint::theRestComesAtTheFirstIdleMoment()
{
    Window window;
    // What the first picture holds.
    QVERIFY(window.has(objectName::fileList));
    QVERIFY(window.has(objectName::createButton));
    QCOMPARE(window.tabs()->count(), 5);
    // The rest.
    QVERIFY(!window.has(objectName::backgroundImage));
    QVERIFY(!window.has(objectName::backColourCode));
    QVERIFY(window.form->windowIcon().isNull());

    QCoreApplication::processEvents();
    QVERIFY(window.has(objectName::backgroundImage));
    QVERIFY(window.has(objectName::wavyTitle));
    QVERIFY(window.has(objectName::pageTitle));
    QVERIFY(window.has(objectName::versionLabel));
    QVERIFY(window.has(objectName::backColourCode));
    QVERIFY(window.has(objectName::textColourCode));
    QVERIFY(!window.form->windowIcon().isNull());
    QTRY_VERIFY(window.driveList()->count() >= 1);
}

void TestForm1FirstPaint::aTabOpenedAtOnceIsComplete()
{
    Window window;
    window.tabs()->setCurrentIndex(1);
    QVERIFY(window.has(objectName::backgroundImage));
    QCOMPARE(window.backgroundImage()->parentWidget()->objectName(),
             QLatin1String(objectName::settingsFrame));
    QCOMPARE(window.imageWidth()->text(), QStringLiteral("120"));
}

// The Archives button ties the names as links and the list pattern to itself: its click before the
// window built its rules still does.
void TestForm1FirstPaint::aClickAtOnceMeetsTheRules()
{
    Window window;
    QTest::mouseClick(window.fileTypeButton(FileType::Archives), Qt::LeftButton);
    QVERIFY(window.fileTypeButton(FileType::Archives)->isChecked());
    QVERIFY(window.namesAsLinks()->isChecked());
    QVERIFY(!window.namesAsLinks()->isEnabled());
    QCOMPARE(window.files()->pattern(), listPattern(FileType::Archives));
}

void TestForm1FirstPaint::theListsReadFromTheFirstIdleMomentOn()
{
    Window window;
    QVERIFY(window.files()->isReading());
    QVERIFY(window.folders()->isReading());
    QCOMPARE(window.folders()->path(), window.folder.path());
    // Nothing reads before then, however long it waits.
    QTest::qSleep(50);
    QCOMPARE(window.reader->fileReads(), 0);

    QCoreApplication::processEvents();
    QTRY_VERIFY(!window.files()->isReading());
    QCOMPARE(window.reader->fileReads(), 1);
    QCOMPARE(window.files()->count(), 1);
    QTRY_VERIFY(!window.folders()->isReading());
}

// The drive list is filled at the first idle moment, and the start folder's drive is noted then: that
// drive chosen again after another one opens the start folder, not the drive's own.
void TestForm1FirstPaint::theStartFolderIsTheLastOneOfItsDrive()
{
    // The temporary folders' own folder is a drive, and so is one of them.
    const QString temporary = QDir::tempPath();
    TestFolder other;
    WindowFixture window(
        {{temporary, platform::DriveState::Ready}, {other.path(), platform::DriveState::Ready}});
    const QString start = window.startFolder.path();
    QCOMPARE(window.driveList()->drive(), temporary);

    window.driveList()->setDrive(other.path());
    window.settle();
    QCOMPARE(window.folders()->path(), other.path());

    window.driveList()->setDrive(temporary);
    window.settle();
    QCOMPARE(window.folders()->path(), start);
}

QTEST_MAIN(TestForm1FirstPaint)
#include "test_form1_first_paint.moc"
