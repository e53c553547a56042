// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/scripts_tab.h"

#include "window/controls.h"
#include "window/twips.h"

#include <QCheckBox>
#include <QFrame>

ScriptsTab::ScriptsTab(QWidget *parent) : TabPage("f3", parent)
{
    QFrame *f3 = frame();
    m_check8 =
        addCheckBox(f3, "Check8", QStringLiteral("Волнистый заголовок"), twipsRect(120, 240, 2175, 255));
    m_check7 = addCheckBox(f3, "Check7", QStringLiteral("Заголовок с тенью"), twipsRect(120, 600, 1935, 255));
    m_check4 = addCheckBox(f3, "Check4", QStringLiteral("Вставить выбор цвета фона"),
                           twipsRect(120, 960, 2535, 255));
    m_check13 = addCheckBox(f3, "Check13", QStringLiteral("Текст в строке состояния"),
                            twipsRect(120, 1320, 2415, 255));
    m_check9 = addCheckBox(f3, "Check9", QStringLiteral("Анимация текста в строке состояния"),
                           twipsRect(120, 1680, 3495, 255));
    m_check12 = addCheckBox(f3, "Check12", QStringLiteral("Запретить правую кнопку мыши"),
                            twipsRect(120, 2040, 2895, 255));
    m_check11 = addCheckBox(f3, "Check11", QStringLiteral("Сообщение при открытии страницы"),
                            twipsRect(120, 2400, 3255, 255));
    m_check14 = addCheckBox(f3, "Check14", QStringLiteral("Сообщение при закрытии страницы"),
                            twipsRect(120, 2760, 3255, 255));
}

QList<QWidget *> ScriptsTab::focusOrder(QWidget *createButton) const
{
    return {m_check8, m_check7, m_check4, m_check13, m_check9, m_check12, createButton, m_check11, m_check14};
}
