// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

struct PageOptions;

namespace cli {

// What must hold for the record however its values came in (options, a record, both): a page name the
// run takes, and colours of six hexadecimal digits, which are made upper case. The text of the first
// usage error, or the empty text.
QString checkRecord(PageOptions &options);

} // namespace cli
