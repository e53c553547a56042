// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/fake_colour_dialog.h"
#include "support/fake_drives.h"
#include "support/fake_file_dialog.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "support/fixed_clock.h"
#include "window/window_services.h"

#include <memory>

// What the window asks of the system, scripted: the boxes, the shell and the dialogs record what they
// were asked, the clock stands still, and the drives hold "/" and whatever a test adds.
struct ScriptedServices
{
    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    std::shared_ptr<FakeDrives> drives = std::make_shared<FakeDrives>();
    FixedClock clock;

    ScriptedServices() { drives->add(QStringLiteral("/")); }

    // The boxes shown since the last call.
    QList<FakeMessageBoxes::Box> takeBoxes()
    {
        const QList<FakeMessageBoxes::Box> shown = boxes.boxes();
        boxes.clear();
        return shown;
    }

    // The window's services: these, with the system's folder reader, look-ups and store unless the test
    // puts its own in.
    WindowServices services() { return {boxes, shell, fileDialog, colourDialog, drives, clock}; }
};
