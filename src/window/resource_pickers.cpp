// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/resource_pickers.h"

#include "colour/html_color_from_hex.h"
#include "platform/colour_dialog.h"
#include "window/browsing/file_list.h"
#include "window/colour_swatch.h"
#include "window/settings_tab.h"

#include <QCheckBox>
#include <QLineEdit>

// Lets the user choose the page's background picture, sound and two colours through dialogs. A
// toggled check box leads to pickFile, which keeps the chosen file in a member and leaves the box
// checked only if that member has a path. A clicked swatch leads to pickColour, which updates the
// swatch and writes its HTML code to a line edit. The object holds references to the controls and
// dialogs, so they must stay alive as long as it reacts to signals.
const QString ResourcePickers::pictureTitle = QStringLiteral("Фоновый рисунок");
const QString ResourcePickers::pictureFilter =
    QStringLiteral("Графические файлы (*.jpg;*.gif) (*.jpg *.gif)");
const QString ResourcePickers::soundTitle = QStringLiteral("Фоновый звук");
const QString ResourcePickers::soundFilter =
    QStringLiteral("Аудио файлы (*.wav;*.mp3;*.mid;*.au;*.ram) (*.wav *.mp3 *.mid *.au *.ram)");
const QString ResourcePickers::backColourTitle = QStringLiteral("Цвет фона");
const QString ResourcePickers::textColourTitle = QStringLiteral("Цвет шрифта");

ResourcePickers::ResourcePickers(SettingsTab &settings, FileList &files, QLineEdit &backColourCode,
                                 QLineEdit &textColourCode, platform::FileDialog &fileDialog,
                                 platform::ColourDialog &colourDialog, QObject *parent)
    : QObject(parent), m_settings(settings), m_files(files), m_backColourCode(backColourCode),
      m_textColourCode(textColourCode), m_fileDialog(fileDialog), m_colourDialog(colourDialog)
{
    // The accessors dereference pointers that SettingsTab::build() sets, so the tab must be built
    // before this constructor runs.
    connect(&m_settings.backgroundImage(), &QCheckBox::toggled, this,
            &ResourcePickers::backgroundImageChanged);
    connect(&m_settings.backgroundSound(), &QCheckBox::toggled, this,
            &ResourcePickers::backgroundSoundChanged);
    connect(&m_settings.backColour(), &ColourSwatch::clicked, this,
            [this] { pickColour(m_settings.backColour(), m_backColourCode, backColourTitle); });
    connect(&m_settings.textColour(), &ColourSwatch::clicked, this,
            [this] { pickColour(m_settings.textColour(), m_textColourCode, textColourTitle); });
}

void ResourcePickers::backgroundImageChanged()
{
    // A box left checked holds a picture; the option rules then switch the colour chooser off.
    pickFile(m_settings.backgroundImage(), m_picture, pictureTitle, pictureFilter);
}

void ResourcePickers::backgroundSoundChanged()
{
    pickFile(m_settings.backgroundSound(), m_sound, soundTitle, soundFilter);
}

void ResourcePickers::pickFile(QCheckBox &box, platform::ChosenFile &held, const QString &title,
                               const QString &filter)
{
    // The page names the file without its folder, so the dialog starts where the page is written.
    const QString initialFolder = m_files.folder();
    // Unchecking the box comes here too and opens no dialog.
    if (box.isChecked()) {
        const platform::ChosenFile chosen = m_fileDialog.openFile(title, filter, initialFolder);
        // A result without a path leaves the earlier choice in place, so a box checked again
        // without a new choice stays checked with the old file.
        if (chosen.chosen && !chosen.path.isEmpty())
            held = chosen;
    }
    // This emits toggled and enters the function once more; the nested call finds the box
    // unchecked already, so it ends there.
    if (held.path.isEmpty())
        box.setChecked(false);
}

void ResourcePickers::pickColour(ColourSwatch &swatch, QLineEdit &code, const QString &title)
{
    swatch.setColour(m_colourDialog.chooseColour(title, swatch.colour()));
    // The code is made from the swatch's colour, so the two agree. QString::number writes no
    // leading zeros: pure red, 0x0000FF, is passed on as "FF".
    code.setText(HtmlColorFromHex(QString::number(swatch.colour(), 16).toUpper(), QStringLiteral("NORMAL")));
}
