// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QFrame>
#include <QtGlobal>

// A small sunken box that shows nothing but its colour; clicking it (or Space on it) asks for another.
// The colour is a 24-bit value with red in the low byte, as the colour dialog gives it.
class ColourSwatch : public QFrame
{
    Q_OBJECT

public:
    explicit ColourSwatch(quint32 colour, QWidget *parent = nullptr);

    quint32 colour() const { return m_colour; }
    void setColour(quint32 colour);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    quint32 m_colour;
    bool m_pressed = false;
};
