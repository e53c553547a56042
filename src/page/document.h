// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

class EntryNames;
class PageWriter;
struct PageOptions;

// Writes the whole page: head, scripts, body tag, title and date, entries and footer, in that order.
// longDate is the text of the date line, written only when the record asks for it. The entries are the
// record's own, or those given.
void writeDocument(PageWriter &writer, const PageOptions &options, const QString &longDate);
void writeDocument(PageWriter &writer, const PageOptions &options, const QString &longDate,
                   const EntryNames &entries);
