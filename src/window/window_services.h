#pragma once

namespace platform {
class Clock;
class ColourDialog;
class Drives;
class FileDialog;
class MessageBoxes;
class Shell;
} // namespace platform

// The system services the window works through; the program passes the real ones, tests scripted fakes.
struct WindowServices
{
    platform::MessageBoxes &messageBoxes;
    platform::Shell &shell;
    platform::FileDialog &fileDialog;
    platform::ColourDialog &colourDialog;
    platform::Drives &drives;
    platform::Clock &clock;
};
