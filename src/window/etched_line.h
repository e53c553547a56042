// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QPalette>
#include <QWidget>

// One line of an etched rule: a one-pixel line in the system's shadow or highlight colour.
class EtchedLine : public QWidget
{
    Q_OBJECT

public:
    EtchedLine(QPalette::ColorRole role, QWidget *parent);

    // Places an etched rule from left to right (twips) at the given height: the dark line there and the
    // light line one pixel (15 twips) below it.
    static void placeRule(QWidget *parent, const char *darkName, const char *lightName, int leftTwips,
                          int rightTwips, int topTwips);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPalette::ColorRole m_role;
};
