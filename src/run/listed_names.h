// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/entry_names.h"

#include <memory>
#include <vector>

class NameTable;

namespace run {

// The names at these indexes of the table, in this order, as the entries of a page: the table is
// shared, not copied.
EntryNames listedNames(std::shared_ptr<const NameTable> names, std::vector<int> indexes);

} // namespace run
