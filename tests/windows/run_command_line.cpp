// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// run_command_line FILE: starts the command line that FILE holds (UTF-8) as Explorer starts the command
// of a context menu entry, through CreateProcessW with the whole line, waits for the program to end and
// ends with its exit code (125 when it could not be started).
#include <windows.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char *argv[])
{
    constexpr int notStarted = 125;
    if (argc != 2) {
        std::cerr << "usage: run_command_line FILE\n";
        return notStarted;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (!file || line.empty()) {
        std::cerr << "run_command_line: no command line in " << argv[1] << '\n';
        return notStarted;
    }
    std::wstring command(size_t(MultiByteToWideChar(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0)),
                         L'\0');
    MultiByteToWideChar(CP_UTF8, 0, line.data(), int(line.size()), command.data(), int(command.size()));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::cerr << "run_command_line: CreateProcessW failed with error " << GetLastError() << '\n';
        return notStarted;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = notStarted;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(code);
}
