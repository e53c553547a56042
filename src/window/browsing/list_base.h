// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QObject>

class QAbstractScrollArea;
class QWidget;

// Paints a list's base colour under its items, in place of Qt's background fill of the list's
// viewport. Qt counts a viewport that it fills as opaque, and paints every widget beneath one through
// a clip of many rectangles: the window less its lists. Under such a clip the raster engine hands each
// long line to its thread pool and waits for it, which at the window's first paint started the pool's
// threads. With the base painted here the clip stays one rectangle, and the list looks the same.
class ListBase : public QObject
{
    Q_OBJECT

public:
    // Made a child of the list's viewport, and goes with it.
    explicit ListBase(QAbstractScrollArea &list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_viewport;
};
