// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/document.h"

#include "page/entry_names.h"
#include "page/page_options.h"
#include "page/sections.h"

// Turns the record's selected entries into a view and passes it to the longer form, which runs the
// section writers one after another.
void writeDocument(PageWriter &writer, const PageOptions &options, const QString &longDate)
{
    writeDocument(writer, options, longDate, EntryNames(options.selectedEntries));
}

void writeDocument(PageWriter &writer, const PageOptions &options, const QString &longDate,
                   const EntryNames &entries)
{
    writeDocumentHead(writer, options);
    writePageScripts(writer, options);
    writeBodyTag(writer, options);
    writePageTitle(writer, options, longDate);
    // Has to stay last: it also writes the footer and closes the body and html tags.
    writeFileEntries(writer, options, entries);
}
