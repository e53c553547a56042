// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The program's command line: `orvanta [FOLDER]`, or --help or --version. It is read before the window
// exists, so that the two options print and end the program without a display.
class CommandLine
{
public:
    // The arguments with the program's name first, as QCoreApplication::arguments() gives them.
    explicit CommandLine(const QStringList &arguments);
    // The same from main's own arguments, before any QCoreApplication exists.
    CommandLine(int argc, char *argv[]);

    bool helpAsked() const { return m_help; }
    bool versionAsked() const { return m_version; }
    // Why the command line cannot be read, naming what was wrong; empty when it can.
    QString error() const { return m_error; }
    // FOLDER as given: a path or a file:// URL; empty when none was given.
    QString folder() const { return m_folder; }

    // startFolder: where the lists start without FOLDER, in the system's form ("/", "c:\\").
    static QString helpText(const QString &startFolder);
    static QString versionText();

private:
    bool m_help = false;
    bool m_version = false;
    QString m_error;
    QString m_folder;
};

} // namespace app
