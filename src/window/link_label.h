// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QLabel>

// A label that works as a link: blue, underlined, pointing hand, a click emits clicked().
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
