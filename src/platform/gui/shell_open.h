// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

// Hands a file path or an address to the system's "open" action: a path opens as a local file, an
// address with a scheme (https:, mailto:) as that address. Nothing goes through a shell command line.
// Returns false when the system refused it. Each system has its own source file for it.
bool ShellOpen(const QString &target);

// Whether the target is an address: it starts with a scheme of two or more letters, so "c:\..." is a path.
bool isShellAddress(const QString &target);
