// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QTabWidget>

// The window's tab control: a QTabWidget that draws the frame of its pane under a clip of the pane.
// Qt's raster engine draws a line straight into the picture only under a clip rectangle of the
// painter's own. Without one, every line goes through its span blending, which hands each line of 96
// pixels or more to Qt's thread pool and waits for it. The pane's long edges were such lines, and at
// the window's first paint they started the pool's threads. The pane looks the same either way.
class TabControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
