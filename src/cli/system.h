// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What orvanta-page needs of the system it runs on; each system has a source file of its own.
namespace cli {

// The program's arguments after its name, as texts, each with a leading U+FEFF kept. False, with the
// bytes of the first one at fault, when an argument has no text: a name that is not UTF-8 could name no
// file again.
bool programArguments(int argc, char *argv[], QStringList &arguments, QByteArray &badArgument);

// Whether standard error is a terminal, where a progress line can be redrawn in place.
bool standardErrorIsTerminal();

// Standard output takes bytes as they are, so a page written there keeps its CR LF line ends.
void binaryStandardOutput();

// The open descriptor that --output names, or -1 for a file: "-" is standard output everywhere; on
// Unix /dev/stdout and /dev/stderr are standard output and error, and /dev/fd/N is descriptor N. The
// page goes out into it as it is, since these names are links that the store would replace.
int outputDescriptor(const QString &output);

// How many more files the process may open now (its limit of descriptors, ulimit -n, less those it has
// open), counted up to enough at most; enough where the system sets no such limit.
int freeDescriptors(int enough);

// Whether the system's reason for a failure is that the process, or the whole system, has no
// descriptor left to open a file with. Never on Windows, which sets no such limit.
bool outOfDescriptors(const QString &reason);

} // namespace cli
