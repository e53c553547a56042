// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/scripts_tab.h"

#include "window/controls.h"
#include "window/object_names.h"
#include "window/twips.h"

#include <QCheckBox>
#include <QFrame>

// Fills one tab with eight check boxes for the page's scripts and title effects. The constructor
// only makes the frame, through TabPage. build() then puts the boxes into it and sets the members
// which focusOrder() and the header's accessors read, so it has to run before them.
ScriptsTab::ScriptsTab(QWidget *parent) : TabPage(objectName::scriptsFrame, parent) {}

void ScriptsTab::build()
{
    // The boxes stand in one column, 360 twips from row to row and 255 high: at 15 twips to the
    // pixel, 24 pixels a row and 17 a box.
    QFrame *page = frame();
    m_wavyTitle = addCheckBox(page, objectName::wavyTitle, QStringLiteral("Волнистый заголовок"),
                              twipsRect(120, 240, 2175, 255));
    m_shadowTitle = addCheckBox(page, objectName::shadowTitle, QStringLiteral("Заголовок с тенью"),
                                twipsRect(120, 600, 1935, 255));
    m_colorChooser = addCheckBox(page, objectName::colorChooser, QStringLiteral("Вставить выбор цвета фона"),
                                 twipsRect(120, 960, 2535, 255));
    m_fixedStatus = addCheckBox(page, objectName::fixedStatus, QStringLiteral("Текст в строке состояния"),
                                twipsRect(120, 1320, 2415, 255));
    m_scrollingStatus =
        addCheckBox(page, objectName::scrollingStatus, QStringLiteral("Анимация текста в строке состояния"),
                    twipsRect(120, 1680, 3495, 255));
    m_blockRightClick =
        addCheckBox(page, objectName::blockRightClick, QStringLiteral("Запретить правую кнопку мыши"),
                    twipsRect(120, 2040, 2895, 255));
    m_openAlert = addCheckBox(page, objectName::openAlert, QStringLiteral("Сообщение при открытии страницы"),
                              twipsRect(120, 2400, 3255, 255));
    m_closeAlert =
        addCheckBox(page, objectName::closeAlert, QStringLiteral("Сообщение при закрытии страницы"),
                    twipsRect(120, 2760, 3255, 255));
}

QList<QWidget *> ScriptsTab::focusOrder(QWidget *createButton) const
{
    // The create button comes before the two message boxes, not at the end. The pointers are
    // copied as they are, so before build() the list would hold nulls.
    return {m_wavyTitle,       m_shadowTitle, m_colorChooser, m_fixedStatus, m_scrollingStatus,
            m_blockRightClick, createButton,  m_openAlert,    m_closeAlert};
}
