// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/text_tab.h"

#include "page/page_options.h"
#include "window/controls.h"
#include "window/object_names.h"
#include "window/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace {

// QLineEdit cuts texts at 32,767 characters unless told otherwise; these boxes take any length.
constexpr int noLimit = std::numeric_limits<int>::max();

} // namespace

TextTab::TextTab(QWidget *parent) : TabPage(objectName::textsFrame, parent) {}

// Has to run before focusOrder() or the accessors are of use, as it creates the boxes they give
// out.
void TextTab::build()
{
    // The numbers are the label's top and width, then the box's top and longest text. Each box
    // stands 240 twips below its label and each pair 720 below the last, so a new pair has to keep
    // to these steps.
    m_fileName = addTextBox(objectName::fileNameLabel, QStringLiteral("Имя файла:"), 240, 1215,
                            objectName::fileName, 480, 255);
    m_pageTitle = addTextBox(objectName::pageTitleLabel, QStringLiteral("Заголовок страницы:"), 960, 2055,
                             objectName::pageTitle, 1200, noLimit);
    m_statusText = addTextBox(objectName::statusTextLabel, QStringLiteral("Текст в строке состояния:"), 1680,
                              2535, objectName::statusText, 1920, 55);
    m_rightClickText =
        addTextBox(objectName::rightClickTextLabel, QStringLiteral("Текст при запрете правой кнопки мыши:"),
                   2400, 3495, objectName::rightClickText, 2640, noLimit);
    m_openMessage = addTextBox(objectName::openMessageLabel, QStringLiteral("Текст при открытии страницы:"),
                               3120, 3495, objectName::openMessage, 3360, noLimit);
    m_closeMessage = addTextBox(objectName::closeMessageLabel, QStringLiteral("Текст при закрытии страницы:"),
                                3840, 3495, objectName::closeMessage, 4080, noLimit);
    // The start texts are those of a fresh record.
    const PageOptions defaults;
    // The length limits are set by now, so a start text over its limit is cut: the status text
    // would lose what follows its 55th character.
    m_fileName->setText(defaults.fileName);
    m_pageTitle->setText(defaults.pageTitle);
    m_statusText->setText(defaults.statusText);
    m_rightClickText->setText(defaults.rightClickText);
    m_openMessage->setText(defaults.openMessage);
    m_closeMessage->setText(defaults.closeMessage);
}

// Adds a label and the box under it to the frame and returns only the box. The frame is the box's
// parent and deletes it.
QLineEdit *TextTab::addTextBox(const char *labelName, const QString &caption, int labelTop, int labelWidth,
                               const char *boxName, int boxTop, int maxLength)
{
    addLabel(frame(), labelName, caption, twipsRect(120, labelTop, labelWidth, 255));
    auto *box = new QLineEdit(frame());
    box->setObjectName(QString::fromLatin1(boxName));
    box->setGeometry(twipsRect(120, boxTop, 5535, 285));
    box->setMaxLength(maxLength);
    // The box is 285 twips high, 19 pixels; the negative margins give the text one pixel more
    // above and below.
    box->setTextMargins(0, -1, 0, -1);
    return box;
}

QList<QWidget *> TextTab::focusOrder(QWidget *createButton) const
{
    // As on the scripts tab, the create button comes after the right-click control and before the
    // two for the opening and closing messages.
    return {m_fileName,   m_pageTitle,   m_statusText,  m_rightClickText,
            createButton, m_openMessage, m_closeMessage};
}
