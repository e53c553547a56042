// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArrayView>
#include <QString>

// The start of the page's generator meta line; the program's version and "\">" follow it.
QString generatorLineStart();

// True when the bytes, the start of a page, hold our generator meta line in its head: a line that
// starts with generatorLineStart() in windows-1251 and ends with "\">".
bool writtenByOrvanta(QByteArrayView pageStart);

// True when the bytes begin as every page of ours begins, byte for byte: the lines before the generator
// line and the generator line itself, of any version, each with its CR LF. A file that begins so was
// written by Orvanta (or copied whole from a page it wrote).
bool startsWithPageHead(QByteArrayView start);

// True when the path names a regular file (or links to one) whose head holds our generator meta
// line; false for anything else, a file that cannot be read included. Never waits on a pipe.
bool writtenByOrvanta(const QString &path);
