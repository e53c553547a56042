// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/tab_page.h"

#include "window/twips.h"

#include <QFrame>
#include <QTabWidget>

namespace {

// Keeps a tab's frame at one fixed place in the tab control by working out, on each resize, where
// the page lies inside that control.
const QRect frameInTabControl = twipsRect(120, 360, 5775, 4575);

} // namespace

TabPage::TabPage(const char *frameName, QWidget *parent) : QWidget(parent), m_frame(new QFrame(this))
{
    m_frame->setObjectName(QString::fromLatin1(frameName));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frame->setGeometry(QRect(QPoint(0, 0), frameInTabControl.size()));
}

void TabPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QWidget *control = parentWidget();
    while (control && !qobject_cast<QTabWidget *>(control))
        control = control->parentWidget();
    if (!control)
        return;
    // At 15 twips to the pixel the target is (8, 24); a page at (2, 22) gets its frame at (6, 2).
    const QPoint offset = mapTo(control, QPoint(0, 0));
    const QPoint place = frameInTabControl.topLeft() - offset;
    // A page that starts beyond the target would give a negative place, which would cut the frame
    // off.
    m_frame->move(qMax(0, place.x()), qMax(0, place.y()));
}
