// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "build_config.h"

#include <QByteArray>
#include <QString>

// The version as the window and the page show it, from the build header, so a new version in project()
// needs no test changed.

// The window's caption: the program's name and major.minor, "Orvanta v1.2" for version 1.2.3.
inline QString windowCaption()
{
    return QStringLiteral("Orvanta v%1.%2").arg(build::programVersionMajor).arg(build::programVersionMinor);
}

// The generator line's mark of this build's version, "Orvanta v1.2.3" for version 1.2.3.
inline QByteArray thisVersionMark()
{
    return QByteArray("Orvanta v") + build::programVersion;
}
