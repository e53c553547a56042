// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_option_fields.h"

namespace {

// Builds the one table that describes the fields of PageOptions and looks entries up in it. Small
// helpers pair a name and a help text with a pointer to the member, and pageOptionFields() gathers
// the results in a shared list. The two find functions scan that list, one by record name and one
// by the kebab form that longOptionName() derives. Code that reads or writes options then picks
// the member pointer matching the entry's kind and applies it to a PageOptions object.
PageOptionField textField(const char *name, QString PageOptions::*member, const char *help)
{
    // The braces fill only name, kind and help; the member pointers keep their nullptr defaults
    // until the next line sets the one for this kind.
    PageOptionField field{name, FieldKind::Text, help};
    field.text = member;
    return field;
}

// Kind and pointer must agree: readPageOptionField sees Switch and goes through flag without a
// null check.
PageOptionField switchField(const char *name, bool PageOptions::*member, const char *help)
{
    PageOptionField field{name, FieldKind::Switch, help};
    field.flag = member;
    return field;
}

} // namespace

QString PageOptionField::longOptionName() const
{
    QString kebab;
    for (const char *c = name; *c; ++c) {
        const QChar letter = QLatin1Char(*c);
        // Each capital becomes a hyphen and its small letter, so "openWhenDone" gives
        // "open-when-done". Capitals in a row are split one by one: "pageURL" would give
        // "page-u-r-l".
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
    // Built once, on the first call, and const from then on, so references and pointers into the
    // list stay valid for later callers.
    static const QList<PageOptionField> fields = [] {
        PageOptionField fileType{"fileType", FieldKind::FileType, "тип файлов"};
        fileType.fileType = &PageOptions::fileType;
        PageOptionField selectedEntries{"selectedEntries", FieldKind::List,
                                        "отмеченные файлы в порядке списка"};
        selectedEntries.list = &PageOptions::selectedEntries;
        // A PageOptions member without an entry here would be an unknown key to
        // readPageOptionsJson and absent from pageOptionsToJson. The names double as JSON keys, so
        // after a rename JSON with the old name is refused.
        return QList<PageOptionField>{
            textField("folder", &PageOptions::folder, "папка страницы и её файлов"),
            textField("fileName", &PageOptions::fileName, "имя страницы без «.html»"),
            textField("pageTitle", &PageOptions::pageTitle, "заголовок страницы"),
            textField("statusText", &PageOptions::statusText, "текст строки состояния"),
            textField("rightClickText", &PageOptions::rightClickText, "текст окна при щелчке правой кнопкой"),
            textField("openMessage", &PageOptions::openMessage, "текст окна при открытии страницы"),
            textField("closeMessage", &PageOptions::closeMessage, "текст окна при уходе со страницы"),
            textField("imageWidth", &PageOptions::imageWidth, "ширина картинок заданного размера"),
            textField("imageHeight", &PageOptions::imageHeight, "высота картинок заданного размера"),
            textField("backColorHex", &PageOptions::backColorHex, "цвет фона, шесть шестнадцатеричных цифр"),
            textField("textColorHex", &PageOptions::textColorHex,
                      "цвет текста, ссылок и линий, шесть шестнадцатеричных цифр"),
            textField("backgroundImagePath", &PageOptions::backgroundImagePath,
                      "путь фонового рисунка, как есть"),
            textField("backgroundImageName", &PageOptions::backgroundImageName,
                      "имя файла фонового рисунка, как есть"),
            textField("backgroundSoundName", &PageOptions::backgroundSoundName,
                      "имя файла фонового звука, как есть"),
            fileType,
            selectedEntries,
            switchField("customImageSize", &PageOptions::customImageSize,
                        "картинки заданного размера со ссылкой на файл"),
            switchField("namesAsLinks", &PageOptions::namesAsLinks, "имена файлов ссылками вместо картинок"),
            switchField("useBackgroundImage", &PageOptions::useBackgroundImage,
                        "фоновый рисунок вместо цвета фона"),
            switchField("colorChooser", &PageOptions::colorChooser, "выбор цвета фона на странице"),
            switchField("insertDate", &PageOptions::insertDate, "строка с датой под заголовком"),
            switchField("linksInNewWindow", &PageOptions::linksInNewWindow,
                        "ссылки открываются в новом окне"),
            switchField("shadowTitle", &PageOptions::shadowTitle, "заголовок с тенью"),
            switchField("wavyTitle", &PageOptions::wavyTitle, "заголовок волной"),
            switchField("scrollingStatus", &PageOptions::scrollingStatus, "бегущая строка состояния"),
            switchField("useBackgroundSound", &PageOptions::useBackgroundSound, "фоновый звук"),
            switchField("openAlert", &PageOptions::openAlert, "окно с текстом при открытии страницы"),
            switchField("blockRightClick", &PageOptions::blockRightClick, "запрет щелчка правой кнопкой"),
            switchField("fixedStatus", &PageOptions::fixedStatus, "неподвижная строка состояния"),
            switchField("closeAlert", &PageOptions::closeAlert, "окно с текстом при уходе со страницы"),
            switchField("openWhenDone", &PageOptions::openWhenDone, "открыть готовую страницу"),
        };
    }();
    return fields;
}

const PageOptionField *findPageOptionField(QStringView name)
{
    // Iterates by reference because the entry's address is returned; the address of a copy would
    // dangle.
    for (const PageOptionField &field : pageOptionFields()) {
        if (name == QLatin1String(field.name))
            return &field;
    }
    return nullptr;
}

// Expects the bare option name without leading dashes: "image-width" finds imageWidth, while
// "imageWidth" finds nothing.
const PageOptionField *findPageOptionFieldByLongOption(QStringView longOptionName)
{
    for (const PageOptionField &field : pageOptionFields()) {
        if (longOptionName == field.longOptionName())
            return &field;
    }
    return nullptr;
}
