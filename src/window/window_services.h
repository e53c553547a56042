// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "listing/folder_reader.h"
#include "run/folder_lookups.h"
#include "run/page_store.h"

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
// own when the window goes keeps them until it ends. The page run looks in the folder and stores the
// page through the last two.
struct WindowServices
{
    platform::MessageBoxes &messageBoxes;
    platform::Shell &shell;
    platform::FileDialog &fileDialog;
    platform::ColourDialog &colourDialog;
    std::shared_ptr<platform::Drives> drives;
    platform::Clock &clock;
    std::shared_ptr<listing::FolderReader> folderReader = listing::systemFolderReader();
    std::shared_ptr<run::FolderLookups> folderLookups = std::make_shared<run::SystemFolderLookups>();
    std::shared_ptr<run::PageStore> pageStore = std::make_shared<run::FilePageStore>();
};
