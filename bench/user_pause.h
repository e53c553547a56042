// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

// Between marking the files and the click on the button, as a user takes at least. The window's run
// waits it before its click and the floor before its clock, so both begin on a machine that has idled
// as long.
constexpr int pauseBeforeRunMs = 100;
