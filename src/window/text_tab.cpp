// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/text_tab.h"

#include "page/page_options.h"
#include "window/controls.h"
#include "window/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace {

// QLineEdit cuts texts at 32,767 characters unless told otherwise; these boxes take any length.
constexpr int noLimit = std::numeric_limits<int>::max();

} // namespace

TextTab::TextTab(QWidget *parent) : TabPage("f4", parent)
{
    m_text2 = addTextBox("Label1", QStringLiteral("Имя файла:"), 240, 1215, "Text2", 480, 255);
    m_text1 = addTextBox("Label2", QStringLiteral("Заголовок страницы:"), 960, 2055, "Text1", 1200, noLimit);
    m_text7 =
        addTextBox("Label3", QStringLiteral("Текст в строке состояния:"), 1680, 2535, "Text7", 1920, 55);
    m_text10 = addTextBox("Label16", QStringLiteral("Текст при запрете правой кнопки мыши:"), 2400, 3495,
                          "Text10", 2640, noLimit);
    m_text5 = addTextBox("Label9", QStringLiteral("Текст при открытии страницы:"), 3120, 3495, "Text5", 3360,
                         noLimit);
    m_text6 = addTextBox("Label10", QStringLiteral("Текст при закрытии страницы:"), 3840, 3495, "Text6", 4080,
                         noLimit);
    // The start texts are those of a fresh record.
    const PageOptions defaults;
    m_text2->setText(defaults.fileName);
    m_text1->setText(defaults.pageTitle);
    m_text7->setText(defaults.statusText);
    m_text10->setText(defaults.rightClickText);
    m_text5->setText(defaults.openMessage);
    m_text6->setText(defaults.closeMessage);
}

QLineEdit *TextTab::addTextBox(const char *labelName, const QString &caption, int labelTop, int labelWidth,
                               const char *boxName, int boxTop, int maxLength)
{
    addLabel(frame(), labelName, caption, twipsRect(120, labelTop, labelWidth, 255));
    auto *box = new QLineEdit(frame());
    box->setObjectName(QString::fromLatin1(boxName));
    box->setGeometry(twipsRect(120, boxTop, 5535, 285));
    box->setMaxLength(maxLength);
    box->setTextMargins(0, -1, 0, -1);
    return box;
}

QList<QWidget *> TextTab::focusOrder(QWidget *createButton) const
{
    return {m_text2, m_text1, m_text7, m_text10, createButton, m_text5, m_text6};
}
