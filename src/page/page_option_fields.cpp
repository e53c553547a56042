// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_option_fields.h"

namespace {

PageOptionField textField(const char *name, QString PageOptions::*member)
{
    PageOptionField field{name, FieldKind::Text};
    field.text = member;
    return field;
}

PageOptionField switchField(const char *name, bool PageOptions::*member)
{
    PageOptionField field{name, FieldKind::Switch};
    field.flag = member;
    return field;
}

} // namespace

QString PageOptionField::longOptionName() const
{
    QString kebab;
    for (const char *c = name; *c; ++c) {
        const QChar letter = QLatin1Char(*c);
        if (letter.isUpper()) {
            kebab += QLatin1Char('-');
            kebab += letter.toLower();
        } else {
            kebab += letter;
        }
    }
    return kebab;
}

const QList<PageOptionField> &pageOptionFields()
{
    static const QList<PageOptionField> fields = [] {
        PageOptionField fileType{"fileType", FieldKind::FileType};
        fileType.fileType = &PageOptions::fileType;
        PageOptionField selectedEntries{"selectedEntries", FieldKind::List};
        selectedEntries.list = &PageOptions::selectedEntries;
        return QList<PageOptionField>{
            textField("folder", &PageOptions::folder),
            textField("fileName", &PageOptions::fileName),
            textField("pageTitle", &PageOptions::pageTitle),
            textField("statusText", &PageOptions::statusText),
            textField("rightClickText", &PageOptions::rightClickText),
            textField("openMessage", &PageOptions::openMessage),
            textField("closeMessage", &PageOptions::closeMessage),
            textField("imageWidth", &PageOptions::imageWidth),
            textField("imageHeight", &PageOptions::imageHeight),
            textField("backColorHex", &PageOptions::backColorHex),
            textField("textColorHex", &PageOptions::textColorHex),
            textField("backgroundImagePath", &PageOptions::backgroundImagePath),
            textField("backgroundImageName", &PageOptions::backgroundImageName),
            textField("backgroundSoundName", &PageOptions::backgroundSoundName),
            fileType,
            selectedEntries,
            switchField("customImageSize", &PageOptions::customImageSize),
            switchField("namesAsLinks", &PageOptions::namesAsLinks),
            switchField("useBackgroundImage", &PageOptions::useBackgroundImage),
            switchField("colorChooser", &PageOptions::colorChooser),
            switchField("insertDate", &PageOptions::insertDate),
            switchField("linksInNewWindow", &PageOptions::linksInNewWindow),
            switchField("shadowTitle", &PageOptions::shadowTitle),
            switchField("wavyTitle", &PageOptions::wavyTitle),
            switchField("scrollingStatus", &PageOptions::scrollingStatus),
            switchField("useBackgroundSound", &PageOptions::useBackgroundSound),
            switchField("openAlert", &PageOptions::openAlert),
            switchField("blockRightClick", &PageOptions::blockRightClick),
            switchField("fixedStatus", &PageOptions::fixedStatus),
            switchField("closeAlert", &PageOptions::closeAlert),
            switchField("openWhenDone", &PageOptions::openWhenDone),
        };
    }();
    return fields;
}

const PageOptionField *findPageOptionField(QStringView name)
{
    for (const PageOptionField &field : pageOptionFields()) {
        if (name == QLatin1String(field.name))
            return &field;
    }
    return nullptr;
}

const PageOptionField *findPageOptionFieldByLongOption(QStringView longOptionName)
{
    for (const PageOptionField &field : pageOptionFields()) {
        if (longOptionName == field.longOptionName())
            return &field;
    }
    return nullptr;
}
