// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QString>
#include <QStringList>

namespace cli {

// Everything one start of orvanta-page was asked to do, read from its arguments.
struct CommandLine
{
    PageOptions options = defaultOptions();
    bool folderGiven = false; // FOLDER, or "folder" in an --options record
    QStringList names;        // the NAMEs, or "selectedEntries" of an --options record
    QString dateText;
    bool dateGiven = false;
    QString output; // empty: into the folder; "-": standard output
    QStringList includes;
    QStringList excludes;
    bool skipHidden = false;
    bool recursive = false;
    bool keepEmpty = false;
    bool dryRun = false;
    bool quiet = false;
    bool force = false;
    bool printOptions = false;
    bool help = false;
    bool version = false;

    // The window's defaults, except that the page is not opened.
    static PageOptions defaultOptions();

    // Reads the arguments after the program's name, each option in its turn: of two that exclude each
    // other the later wins, as the later click does in the window. Returns the text of the usage
    // error, or the empty text when they were all understood.
    QString parse(const QStringList &arguments);

    // The option list for --help, one line per option.
    static QString helpText();
};

} // namespace cli
