// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>

namespace run {

struct PagePlan;

// The texts a run tells the user, the same in the window's boxes and on orvanta-page's standard error.
// A text may hold a line break before its list or its reason; a box shows it as it stands.

// The background picture was wanted but none was chosen.
QString noBackgroundPictureText();

// Which marked files are gone: left out of the page, or, when all of them are gone, the page not
// written. The empty text when none is gone.
QString goneEntriesText(const PagePlan &plan);

// The question before a file that Orvanta did not write is replaced.
QString replaceForeignFileQuestion(const QString &targetPath);

// The page could not be stored, with the system's reason.
QString storeFailureText(const QString &targetPath, const QString &reason);

} // namespace run
