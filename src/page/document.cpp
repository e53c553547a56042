// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/document.h"

#include "page/sections.h"

void writeDocument(PageWriter &writer, const PageOptions &options, const QString &longDate)
{
    writeDocumentHead(writer, options);
    writePageScripts(writer, options);
    writeBodyTag(writer, options);
    writePageTitle(writer, options, longDate);
    writeFileEntries(writer, options);
}
