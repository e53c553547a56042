// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Stands first on the include path of the libraries that link Qt Core alone: every QtWidgets header
// includes this file, so one of them included there stops the build here.
#error "This library uses Qt Core only: no QtWidgets header may be included"
