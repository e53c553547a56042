// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "cli/console.h"

#include "cli/system.h"

// Writes messages and a redrawn progress line to standard error under one mutex, and raw bytes to
// standard output without it. m_progressShown tells whether a progress line is standing, so a
// message wipes it first and sends no control codes otherwise. The destructor wipes a line that is
// left.
const char Console::programName[] = "orvanta-page";

Console::Console(bool progress) : m_progress(progress && cli::standardErrorIsTerminal()) {}

Console::~Console()
{
    endProgress();
}

void Console::message(const QString &text)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    wipeProgress();
    const QByteArray line = QByteArray(programName) + ": " + text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

void Console::progress(const QString &text)
{
    if (!m_progress)
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Back to the line's start and the rest of the line wiped, so a shorter text leaves nothing behind.
    const QByteArray line = "\r" + text.toUtf8() + "\033[K";
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    m_progressShown = true;
}

void Console::endProgress()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    wipeProgress();
}

// The caller must hold m_mutex: it is not recursive, so locking it again here would deadlock.
void Console::wipeProgress()
{
    if (!m_progressShown)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_progressShown = false;
}

bool Console::writeOut(const QByteArray &bytes)
{
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // The flush comes first in the test, so it runs even after a short write and a failure to pass
    // on buffered bytes is noticed.
    return std::fflush(stdout) == 0 && written == size_t(bytes.size());
}
