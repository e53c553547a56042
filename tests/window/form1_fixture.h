#pragma once

#include "page/page_options.h"
#include "support/fake_colour_dialog.h"
#include "support/fake_drives.h"
#include "support/fake_file_dialog.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "support/settle_browsing.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

// A window over scripted services: boxes, shell and dialogs record what they were asked; one drive, "/".
struct Form1Fixture
{
    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    std::shared_ptr<FakeDrives> drives = std::make_shared<FakeDrives>();
    std::unique_ptr<Form1> window;

    Form1Fixture()
    {
        drives->add(QStringLiteral("/"));
        window = std::make_unique<Form1>(WindowServices{boxes, shell, fileDialog, colourDialog, drives});
        settle();
    }

    // Lets the event loop run until the lists have read what they were asked to.
    void settle() const
    {
        if (!settleBrowsing({window.get()}))
            qFatal("the lists are still reading");
    }

    template <typename T = QWidget> T *control(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    QCheckBox *box(const QString &name) const { return control<QCheckBox>(name); }
    QLineEdit *edit(const QString &name) const { return control<QLineEdit>(name); }
    QTabWidget *tabs() const { return control<QTabWidget>(QStringLiteral("tab4")); }

    // A click by the user on a button of the window; a disabled button takes none.
    void click(const QString &name) const
    {
        control<QAbstractButton>(name)->click();
        settle();
    }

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
};
