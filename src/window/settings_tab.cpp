// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/settings_tab.h"

#include "colour/html_color_from_hex.h"
#include "page/page_options.h"
#include "window/colour_swatch.h"
#include "window/controls.h"
#include "window/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit *addSizeBox(QWidget *parent, const char *name, const QString &text, const QString &tip,
                      const QRect &place)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(3);
    box->setToolTip(tip);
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
    const int width = qMax(place.width(), label->sizeHint().width());
    label->setGeometry(place.right() + 1 - width, place.top(), width, place.height());
    return label;
}

// The swatch's colour value (red in the low byte) of a six-digit HTML code: the conversion that makes
// the code of a value swaps the outer digit pairs, so it turns a code back into its value too.
quint32 colourValueOf(const QString &htmlCode)
{
    return HtmlColorFromHex(htmlCode, QStringLiteral("NORMAL")).toUInt(nullptr, 16);
}

} // namespace

SettingsTab::SettingsTab(QWidget *parent) : TabPage("f2", parent)
{
    QFrame *f2 = frame();

    m_check1 = addCheckBox(f2, "Check1", QStringLiteral("Специальный размер для графики"),
                           twipsRect(120, 240, 3135, 255));
    const PageOptions defaults;
    m_text3 = addSizeBox(f2, "Text3", defaults.imageWidth, QStringLiteral(" Ширина "),
                         twipsRect(3360, 240, 495, 255));

    auto *times = new QLabel(QStringLiteral("x"), f2);
    times->setObjectName(QStringLiteral("Label5"));
    times->setAlignment(Qt::AlignCenter);
    QFont bold;
    bold.setBold(true);
    times->setFont(bold);
    times->setGeometry(twipsRect(3840, 240, 240, 240));

    m_text4 = addSizeBox(f2, "Text4", defaults.imageHeight, QStringLiteral(" Высота "),
                         twipsRect(4080, 240, 495, 255));
    m_check2 = addCheckBox(f2, "Check2", QStringLiteral("В виде названия файла со ссылкой"),
                           twipsRect(120, 600, 3135, 255));
    m_check6 = addCheckBox(f2, "Check6", QStringLiteral("Открывать ссылки в новом окне"),
                           twipsRect(120, 960, 3135, 255));
    m_check3 = addCheckBox(f2, "Check3", QStringLiteral("Вставить фоновый рисунок"),
                           twipsRect(120, 1320, 2415, 255));
    m_check10 =
        addCheckBox(f2, "Check10", QStringLiteral("Вставить фоновый звук"), twipsRect(120, 1680, 2175, 255));
    m_check5 =
        addCheckBox(f2, "Check5", QStringLiteral("Вставить текущую дату"), twipsRect(120, 2040, 2175, 255));

    addRightAlignedLabel(f2, "Label7", QStringLiteral("Цвет фона"), twipsRect(3960, 3960, 855, 255));
    m_picColor = new ColourSwatch(colourValueOf(defaults.backColorHex), f2);
    m_picColor->setObjectName(QStringLiteral("picColor"));
    m_picColor->setGeometry(twipsRect(4920, 3960, 735, 225));

    addRightAlignedLabel(f2, "Label8", QStringLiteral("Цвет шрифта"), twipsRect(3720, 4200, 1095, 255));
    m_picColor2 = new ColourSwatch(colourValueOf(defaults.textColorHex), f2);
    m_picColor2->setObjectName(QStringLiteral("PicColor2"));
    m_picColor2->setGeometry(twipsRect(4920, 4200, 735, 225));
}

QList<QWidget *> SettingsTab::focusOrder(QWidget *createButton) const
{
    return {m_check1,  m_text3,  m_text4,    m_check2,    m_check6,    m_check3,
            m_check10, m_check5, m_picColor, m_picColor2, createButton};
}
