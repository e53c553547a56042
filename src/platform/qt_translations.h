// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

class QCoreApplication;

namespace platform {

// Makes Qt's own texts (dialog buttons, file dialog, system error reasons Qt words itself) Russian,
// like the rest of the program; without Qt's translation files they stay English.
void installRussianQtTexts(QCoreApplication &app);

} // namespace platform
