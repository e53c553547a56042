#pragma once

#include <QString>

// Hands a file path or an address to the system's "open" action: a path opens as a local file, an
// address with a scheme (https:, mailto:) as that address. Nothing goes through a shell command line.
// Returns false when the system refused it.
bool ShellOpen(const QString &target);
