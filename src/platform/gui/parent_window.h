// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <functional>

class QWidget;

namespace platform {

// The window that dialogs and message boxes are shown over, asked for each time one is shown: the
// services are made before the window that they serve, so they are given the way to it.
using ParentWindow = std::function<QWidget *()>;

} // namespace platform
