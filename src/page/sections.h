// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

class EntryNames;
class PageWriter;
struct PageOptions;

// The page's sections, one source each, called by writeDocument in this order.
void writeDocumentHead(PageWriter &writer, const PageOptions &options);

// The lines that open every page, the same whatever the options: up to the charset meta line, which the
// generator line follows.
void writeHeadStart(PageWriter &writer);
void writePageScripts(PageWriter &writer, const PageOptions &options);
void writeBodyTag(PageWriter &writer, const PageOptions &options);
void writePageTitle(PageWriter &writer, const PageOptions &options, const QString &longDate);
void writeFileEntries(PageWriter &writer, const PageOptions &options, const EntryNames &entries);
