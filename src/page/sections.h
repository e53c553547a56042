// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

class PageWriter;
struct PageOptions;

// The page's sections, one source each, called by writeDocument in this order.
void writeDocumentHead(PageWriter &writer, const PageOptions &options);
void writePageScripts(PageWriter &writer, const PageOptions &options);
void writeBodyTag(PageWriter &writer, const PageOptions &options);
void writePageTitle(PageWriter &writer, const PageOptions &options, const QString &longDate);
void writeFileEntries(PageWriter &writer, const PageOptions &options);
