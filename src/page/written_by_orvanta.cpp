// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/written_by_orvanta.h"

#include <QFile>

bool writtenByOrvanta(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The generator line is the fourth line of every page, in windows-1251 ("®" is 0xAE).
    return file.read(4096).contains("<meta name=\"GENERATOR\" content=\"Kelvane\xAE Orvanta v");
}
