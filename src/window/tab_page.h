// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QWidget>

class QFrame;

// One page of the tab control: an etched frame without caption that holds the tab's controls. The frame
// stands at a fixed place in the tab control's coordinates, just below the tab strip, wherever the
// style puts the page itself. The controls come with build(), once: the window builds the tab in front
// before it first shows and the others after, so that it shows sooner.
class TabPage : public QWidget
{
    Q_OBJECT

public:
    TabPage(const char *frameName, QWidget *parent = nullptr);

    QFrame *frame() const { return m_frame; }

    // Makes the tab's controls; their accessors answer only afterwards.
    virtual void build() = 0;

    // The controls that take the focus while this tab is in front, in order; the create button, which
    // lies outside the tab control, at the place given.
    virtual QList<QWidget *> focusOrder(QWidget *createButton) const = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_frame;
};
