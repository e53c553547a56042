// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/folder_reader.h"

#include <memory>

namespace platform {
class Clock;
class ColourDialog;
class Drives;
class FileDialog;
class MessageBoxes;
class Shell;
} // namespace platform

// The system services the window works through; the program passes the real ones, tests scripted fakes.
// The drives and the folder reader are shared: a question to them that is still out on a thread of its
// own when the window goes keeps them until it ends.
struct WindowServices
{
    platform::MessageBoxes &messageBoxes;
    platform::Shell &shell;
    platform::FileDialog &fileDialog;
    platform::ColourDialog &colourDialog;
    std::shared_ptr<platform::Drives> drives;
    platform::Clock &clock;
    std::shared_ptr<listing::FolderReader> folderReader = listing::systemFolderReader();
};
