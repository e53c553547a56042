// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"
#include "support/file_list_items.h"
#include "support/option_button.h"
#include "support/scripted_services.h"
#include "support/settle_browsing.h"
#include "support/test_folder.h"
#include "support/window_controls.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QList>
#include <QPair>
#include <QTest>

#include <memory>

// The window over scripted services: boxes, shell and dialogs record what they were asked, the clock
// stands still; the drive "/" and any others the test gives. The window starts on an empty temporary
// folder of its own. Its controls are there by what they are (WindowControls).
struct WindowFixture : WindowControls, ScriptedServices
{
    TestFolder startFolder;
    std::unique_ptr<Form1> window;

    explicit WindowFixture(const QList<QPair<QString, platform::DriveState>> &otherDrives = {})
    {
        for (const auto &drive : otherDrives)
            drives->add(drive.first, drive.second);
        window = std::make_unique<Form1>(services(), startFolder.path());
        settle();
    }

    // Lets the event loop run until the lists have read what they were asked to, one read setting
    // off the next as in the window.
    void settle() const
    {
        if (!settleBrowsing({window.get()}))
            qFatal("the lists are still reading");
    }

    // A click by the user on a button of the window; a disabled button takes none.
    // The lists then read what the click asked for.
    void click(QAbstractButton *button) const
    {
        button->click();
        settle();
    }
    void click(const OptionButton &wanted) const { click(button(wanted)); }

    // A mouse click on a control that is not a button (swatches, links); the window is shown for it.
    void mouseClick(QWidget *target) const
    {
        if (!window->isVisible()) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get()))
                qFatal("window not exposed");
        }
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    }

    // The folder list opens the folder, and the file list lists it.
    void open(const QString &folder) const
    {
        folders()->setPath(folder);
        settle();
    }
    void selectAll() const { click(selectAllButton()); }
    // Presses the create button, which must be enabled.
    void create() const
    {
        QVERIFY(createButton()->isEnabled());
        createButton()->click();
        settle();
    }
    QStringList items() const { return itemsOf(*files()); }

protected:
    QWidget *searchRoot() const override { return window.get(); }
};
