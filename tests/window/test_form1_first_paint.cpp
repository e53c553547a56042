// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The window builds what its first picture holds and leaves the rest for its first idle moment: a tab
// opened before then is complete all the same, and a click before then meets every rule.
#include "page/file_types.h"
#include "support/fake_colour_dialog.h"
#include "support/fake_drives.h"
#include "support/fake_file_dialog.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "support/fixed_clock.h"
#include "support/test_folder.h"
#include "support/window_controls.h"
#include "window/browsing/file_list.h"
#include "window/form1.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace {

// The window just made, before any event is handled.
struct Window : WindowControls
{
    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    std::shared_ptr<FakeDrives> drives = std::make_shared<FakeDrives>();
    FixedClock clock;
    TestFolder folder;
    std::unique_ptr<Form1> form;

    Window()
    {
        drives->add(QStringLiteral("/"));
        form = std::make_unique<Form1>(WindowServices{boxes, shell, fileDialog, colourDialog, drives, clock},
                                       folder.path());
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
    QVERIFY(window.form->windowIcon().isNull());

    QCoreApplication::processEvents();
    QVERIFY(window.has(objectName::backgroundImage));
    QVERIFY(window.has(objectName::wavyTitle));
    QVERIFY(window.has(objectName::pageTitle));
    QVERIFY(window.has(objectName::versionLabel));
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

QTEST_MAIN(TestForm1FirstPaint)
#include "test_form1_first_paint.moc"
