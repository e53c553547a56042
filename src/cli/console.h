// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <mutex>

// Standard error of orvanta-page: messages in Russian, each on a line of its own after the program's
// name, and on a terminal one progress line that the next message or the end wipes. The page writers
// of a tree call it from threads of their own; each line goes out whole.
class Console
{
public:
    // Standard error is a terminal and progress is wanted.
    explicit Console(bool progress);
    ~Console();
    Console(const Console &) = delete;
    Console &operator=(const Console &) = delete;

    // "orvanta-page: «text»" on a line of its own.
    void message(const QString &text);

    // Replaces the progress line; nothing when progress is off.
    void progress(const QString &text);
    void endProgress();

    // Bytes as they stand on standard output; false when they could not all be written.
    static bool writeOut(const QByteArray &bytes);

    // The name a message starts with.
    static const char programName[];

private:
    void wipeProgress();

    std::mutex m_mutex;
    bool m_progress;
    bool m_progressShown = false;
};
