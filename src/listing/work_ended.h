// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QObject>

namespace listing {

// Tells the thread it lives in that work on another thread has ended: BackgroundWork's signal, in a
// class of its own since a class template carries no signals. It carries no data, so nothing made on
// the worker's thread is read on this one but through the work's own lock.
class WorkEnded : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void ended();
};

} // namespace listing
