// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"
#include "support/fake_colour_dialog.h"
#include "support/fake_drives.h"
#include "support/fake_file_dialog.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "support/file_list_items.h"
#include "support/fixed_clock.h"
#include "support/test_folder.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The window over scripted services: boxes, shell and dialogs record what they were asked, the clock
// stands still; the drive "/" and any others the test gives. The window starts on an empty temporary
// folder of its own.
struct WindowFixture
{
    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    FakeDrives drives;
    FixedClock clock;
    TestFolder startFolder;
    std::unique_ptr<Form1> window;

    explicit WindowFixture(const QList<QPair<QString, platform::DriveState>> &otherDrives = {})
    {
        drives.add(QStringLiteral("/"));
        for (const auto &drive : otherDrives)
            drives.add(drive.first, drive.second);
        window = std::make_unique<Form1>(
            WindowServices{boxes, shell, fileDialog, colourDialog, drives, clock}, startFolder.path());
    }

    template <typename T = QWidget> T *control(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    template <typename T = QWidget> T *control(const char *name) const
    {
        return control<T>(QString::fromLatin1(name));
    }

    QCheckBox *box(const QString &name) const { return control<QCheckBox>(name); }
    QLineEdit *edit(const QString &name) const { return control<QLineEdit>(name); }
    QTabWidget *tabs() const { return control<QTabWidget>("tab4"); }
    DriveList *driveList() const { return control<DriveList>("Drive1"); }
    FolderList *folders() const { return control<FolderList>("Dir1"); }
    FileList *files() const { return control<FileList>("File1"); }

    // A click by the user on a button of the window; a disabled button takes none.
    void click(const QString &name) const { control<QAbstractButton>(name)->click(); }

    // A mouse click on a control that is not a button (swatches, links); the window is shown for it.
    void mouseClick(const QString &name) const
    {
        QWidget *target = control<QWidget>(name);
        if (!window->isVisible()) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get()))
                qFatal("window not exposed");
        }
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    }

    // The folder list opens the folder, and the file list lists it.
    void open(const QString &folder) const { folders()->setPath(folder); }
    void selectAll() const { click(QStringLiteral("Command2")); }
    // Presses the create button, which must be enabled.
    void create() const
    {
        QAbstractButton *button = control<QAbstractButton>("Command1");
        QVERIFY(button->isEnabled());
        button->click();
    }
    QStringList items() const { return itemsOf(*files()); }

    // The boxes shown since the last call.
    QList<FakeMessageBoxes::Box> takeBoxes()
    {
        const QList<FakeMessageBoxes::Box> shown = boxes.boxes();
        boxes.clear();
        return shown;
    }
};
