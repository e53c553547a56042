// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/option_interlocks.h"

#include "page/file_types.h"
#include "window/browsing/file_list.h"
#include "window/files_tab.h"
#include "window/scripts_tab.h"
#include "window/settings_tab.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Checking one box of the pair unchecks the other; unchecking changes nothing.
void excludeEachOther(QCheckBox &first, QCheckBox &second, QObject *context)
{
    QObject::connect(&first, &QCheckBox::toggled, context, [&second](bool checked) {
        if (checked)
            second.setChecked(false);
    });
    QObject::connect(&second, &QCheckBox::toggled, context, [&first](bool checked) {
        if (checked)
            first.setChecked(false);
    });
}

} // namespace

OptionInterlocks::OptionInterlocks(FilesTab &files, SettingsTab &settings, ScriptsTab &scripts,
                                   QObject *parent)
    : QObject(parent), m_files(files), m_settings(settings), m_scripts(scripts)
{
    connect(&m_settings.customImageSize(), &QCheckBox::toggled, this,
            &OptionInterlocks::customImageSizeChanged);
    connect(&m_settings.namesAsLinks(), &QCheckBox::toggled, this, &OptionInterlocks::namesAsLinksChanged);
    connect(&m_scripts.colorChooser(), &QCheckBox::toggled, this, &OptionInterlocks::colorChooserChanged);
    excludeEachOther(m_scripts.shadowTitle(), m_scripts.wavyTitle(), this);
    excludeEachOther(m_scripts.scrollingStatus(), m_scripts.fixedStatus(), this);
    for (const FileTypeEntry &entry : fileTypes) {
        const FileType type = entry.type;
        connect(&m_files.option(type), &QRadioButton::toggled, this, [this, type](bool checked) {
            if (checked)
                fileTypeSelected(type);
        });
    }
}

void OptionInterlocks::customImageSizeChanged(bool checked)
{
    m_settings.imageWidth().setEnabled(checked);
    m_settings.imageHeight().setEnabled(checked);
}

void OptionInterlocks::namesAsLinksChanged(bool checked)
{
    if (checked) {
        m_settings.customImageSize().setChecked(false);
        m_settings.customImageSize().setEnabled(false);
    } else {
        m_settings.customImageSize().setEnabled(true);
    }
}

void OptionInterlocks::colorChooserChanged(bool checked)
{
    if (checked)
        m_settings.backgroundImage().setChecked(false);
}

void OptionInterlocks::fileTypeSelected(FileType type)
{
    QCheckBox &namesAsLinks = m_settings.namesAsLinks();
    if (!fileTypeEntry(type).namesAsLinks) {
        namesAsLinks.setEnabled(true);
        namesAsLinks.setChecked(false);
        m_files.files().setPattern(listPattern(type));
        return;
    }
    namesAsLinks.setChecked(true);
    m_files.files().setPattern(listPattern(type));
    namesAsLinks.setEnabled(false);
}
