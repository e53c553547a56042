// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/console_output.h"

#include <io.h>
#include <windows.h>

namespace {

// The stream's handle reaches something: a console, a file or a pipe that the program was given.
bool reachesSomething(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A window program started from a console (cmd.exe, PowerShell) is not attached to it, and its
// standard streams lead nowhere unless they were redirected: it attaches to the console of the program
// that started it and sends the streams without a handle of their own there.
void reachParentConsole()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const bool output = reachesSomething(STD_OUTPUT_HANDLE);
    const bool error = reachesSomething(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!error)
        std::freopen("CONOUT$", "w", stderr);
}

} // namespace

void printToConsole(std::FILE *stream, const QString &text)
{
    reachParentConsole();
    std::fflush(stream);
    // The stream's own handle: a reopened stream's is not always the process's standard handle.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // A console shows UTF-16 text in whatever code page it has.
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written,
                      nullptr);
        return;
    }
    // A file or a pipe gets UTF-8, as orvanta-page writes its messages.
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}
