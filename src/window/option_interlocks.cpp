// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/option_interlocks.h"

#include "page/file_types.h"
#include "run/option_rules.h"
#include "window/browsing/file_list.h"
#include "window/field_bindings.h"
#include "window/files_tab.h"
#include "window/settings_tab.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

OptionInterlocks::OptionInterlocks(FilesTab &files, SettingsTab &settings, const FieldBindings &fields,
                                   QObject *parent)
    : QObject(parent), m_files(files), m_settings(settings)
{
    for (const run::SwitchRule &rule : run::switchRules) {
        QAbstractButton &on = *fields.switchControl(rule.on);
        QAbstractButton &off = *fields.switchControl(rule.off);
        // The box as it is now, not as the change left it: a handler before this one may have
        // changed it again.
        connect(&on, &QAbstractButton::toggled, this, [&on, &off] {
            if (on.isChecked())
                off.setChecked(false);
        });
    }
    // After the rules, so names as links uncheck the special size before they disable it.
    connect(&m_settings.customImageSize(), &QCheckBox::toggled, this,
            &OptionInterlocks::customImageSizeChanged);
    connect(&m_settings.namesAsLinks(), &QCheckBox::toggled, this, &OptionInterlocks::namesAsLinksChanged);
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
    // While names are links the special size takes no click.
    m_settings.customImageSize().setEnabled(!checked);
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
