// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QString>

namespace cli {
struct CommandLine;
}

// Reads an --options record into the command line: every key a field of PageOptions by its name.
// "folder" stands for FOLDER and "selectedEntries", when not empty, for the NAMEs. The background
// picture and sound are taken as named, not looked for. Returns the error text naming the file and
// the key at fault, or the empty text.
QString readOptionsFile(const QString &path, cli::CommandLine &line);

// The record in force as an --options file holds it: FOLDER as "folder", the NAMEs as
// "selectedEntries".
QByteArray optionsFileText(const cli::CommandLine &line);
