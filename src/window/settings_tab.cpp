// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/settings_tab.h"

#include "colour/html_color_from_hex.h"
#include "page/page_options.h"
#include "window/colour_swatch.h"
#include "window/controls.h"
#include "window/object_names.h"
#include "window/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// Lays out the Settings tab and gives its controls their start values. The constructor only makes
// the frame; build() fills it and sets the members that focusOrder() and the accessors read, so it
// has to run before them. The start sizes and colours come from a default PageOptions. The helpers
// above build() make a size box, place a label by its right edge and turn an HTML colour code into
// a swatch's value.
QLineEdit *addSizeBox(QWidget *parent, const char *name, const QString &text, const QString &tip,
                      const QRect &place)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    // Three characters hold a number up to 999. QLineEdit also cuts a text it already has, so a
    // longer start text would be shortened here.
    box->setMaxLength(3);
    box->setToolTip(tip);
    // OptionInterlocks enables both size boxes while the special-size box is checked, and disables
    // them again with it.
    box->setEnabled(false);
    // The box is only 17 pixels high: the text gets the whole inside.
    box->setTextMargins(0, -1, 0, -1);
    return box;
}

// A label sized to its text whose right edge stays where the place ends.
QLabel *addRightAlignedLabel(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // A caption wider than its place grows to the left. A place 57 pixels wide that starts at 264
    // ends before 321; if the text needs 70 pixels, the label starts at 321 - 70 = 251.
    const int width = qMax(place.width(), label->sizeHint().width());
    // QRect::right() is left + width - 1, so the 1 is added back to get the true edge.
    label->setGeometry(place.right() + 1 - width, place.top(), width, place.height());
    return label;
}

// The swatch's colour value (red in the low byte) of a six-digit HTML code: the conversion that makes
// the code of a value swaps the outer digit pairs, so it turns a code back into its value too.
quint32 colourValueOf(const QString &htmlCode)
{
    // With the outer pairs swapped, "FF8000" becomes "0080FF", and the value 0x0080FF has the red
    // FF in its low byte. toUInt gives 0, which is black, for a text that is not a hexadecimal
    // number.
    return HtmlColorFromHex(htmlCode, QStringLiteral("NORMAL")).toUInt(nullptr, 16);
}

} // namespace

SettingsTab::SettingsTab(QWidget *parent) : TabPage(objectName::settingsFrame, parent) {}

void SettingsTab::build()
{
    QFrame *page = frame();

    m_customImageSize =
        addCheckBox(page, objectName::customImageSize, QStringLiteral("Специальный размер для графики"),
                    twipsRect(120, 240, 3135, 255));
    // Taking the start values from a fresh record keeps the tab in step with the defaults of
    // PageOptions.
    const PageOptions defaults;
    m_imageWidth = addSizeBox(page, objectName::imageWidth, defaults.imageWidth, QStringLiteral(" Ширина "),
                              twipsRect(3360, 240, 495, 255));

    auto *times = new QLabel(QStringLiteral("x"), page);
    times->setObjectName(QLatin1String(objectName::imageSizeTimes));
    times->setAlignment(Qt::AlignCenter);
    // A default QFont is the application's font, so this changes only the weight.
    QFont bold;
    bold.setBold(true);
    times->setFont(bold);
    times->setGeometry(twipsRect(3840, 240, 240, 240));

    m_imageHeight = addSizeBox(page, objectName::imageHeight, defaults.imageHeight,
                               QStringLiteral(" Высота "), twipsRect(4080, 240, 495, 255));
    m_namesAsLinks =
        addCheckBox(page, objectName::namesAsLinks, QStringLiteral("В виде названия файла со ссылкой"),
                    twipsRect(120, 600, 3135, 255));
    m_linksInNewWindow =
        addCheckBox(page, objectName::linksInNewWindow, QStringLiteral("Открывать ссылки в новом окне"),
                    twipsRect(120, 960, 3135, 255));
    m_backgroundImage =
        addCheckBox(page, objectName::backgroundImage, QStringLiteral("Вставить фоновый рисунок"),
                    twipsRect(120, 1320, 2415, 255));
    m_backgroundSound = addCheckBox(page, objectName::backgroundSound,
                                    QStringLiteral("Вставить фоновый звук"), twipsRect(120, 1680, 2175, 255));
    m_insertDate = addCheckBox(page, objectName::insertDate, QStringLiteral("Вставить текущую дату"),
                               twipsRect(120, 2040, 2175, 255));

    // Both label places end at 4815 twips (3960 + 855 here, 3720 + 1095 below), so the captions
    // line up on the right, 105 twips before the swatches at 4920. The labels need no member: the
    // frame is their parent and deletes them.
    addRightAlignedLabel(page, objectName::backColourLabel, QStringLiteral("Цвет фона"),
                         twipsRect(3960, 3960, 855, 255));
    m_backColour = new ColourSwatch(colourValueOf(defaults.backColorHex), page);
    m_backColour->setObjectName(QLatin1String(objectName::backColourSwatch));
    m_backColour->setGeometry(twipsRect(4920, 3960, 735, 225));

    addRightAlignedLabel(page, objectName::textColourLabel, QStringLiteral("Цвет шрифта"),
                         twipsRect(3720, 4200, 1095, 255));
    m_textColour = new ColourSwatch(colourValueOf(defaults.textColorHex), page);
    m_textColour->setObjectName(QLatin1String(objectName::textColourSwatch));
    m_textColour->setGeometry(twipsRect(4920, 4200, 735, 225));
}

QList<QWidget *> SettingsTab::focusOrder(QWidget *createButton) const
{
    // The size boxes keep their place in the order even while disabled, since Qt passes over
    // disabled widgets when Tab moves the focus.
    return {m_customImageSize,  m_imageWidth,      m_imageHeight,     m_namesAsLinks,
            m_linksInNewWindow, m_backgroundImage, m_backgroundSound, m_insertDate,
            m_backColour,       m_textColour,      createButton};
}
