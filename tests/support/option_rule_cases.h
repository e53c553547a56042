// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_option_fields.h"
#include "page/page_options.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTest>

// The rules between options as cases of user steps and the switches on afterwards, one table for every
// place that keeps them: the window's boxes (a step is a click), orvanta-page's options (a step is an
// option, a later one winning) and the rules of the record themselves.
struct OptionStep
{
    enum Kind
    {
        SwitchOn,  // the field's box checked; its option
        SwitchOff, // the field's box unchecked; its "no-" option
        ChooseType,
        PickPicture // a background picture chosen with its box; --background-image
    };
    Kind kind;
    const char *field = nullptr; // the switch, by its field name
    FileType type = FileType::Graphics;

    const PageOptionField &switchField() const
    {
        const PageOptionField *found = findPageOptionField(QString::fromLatin1(field));
        if (!found || found->kind != FieldKind::Switch)
            qFatal("no switch %s", field);
        return *found;
    }
};

inline OptionStep switchOn(const char *field)
{
    return {OptionStep::SwitchOn, field};
}
inline OptionStep switchOff(const char *field)
{
    return {OptionStep::SwitchOff, field};
}
inline OptionStep chooseType(FileType type)
{
    return {OptionStep::ChooseType, nullptr, type};
}
inline OptionStep pickPicture()
{
    return {OptionStep::PickPicture};
}

using OptionSteps = QList<OptionStep>;
Q_DECLARE_METATYPE(OptionSteps)
Q_DECLARE_METATYPE(FileType)

struct OptionRuleCase
{
    const char *name;
    OptionSteps steps;
    QStringList switchedOn; // every switch on afterwards but openWhenDone, whose default differs
    FileType type = FileType::Graphics;
};

// The switches of the record that are on, by field name, openWhenDone left out, sorted.
inline QStringList switchesOn(const PageOptions &options)
{
    QStringList on;
    for (const PageOptionField &field : pageOptionFields()) {
        if (field.kind == FieldKind::Switch && field.flag != &PageOptions::openWhenDone &&
            options.*field.flag)
            on.append(QLatin1String(field.name));
    }
    on.sort();
    return on;
}

inline const QList<OptionRuleCase> &optionRuleCases()
{
    static const QList<OptionRuleCase> cases = {
        {"wavy title after the shadowed one",
         {switchOn("shadowTitle"), switchOn("wavyTitle")},
         {QStringLiteral("wavyTitle")}},
        {"shadowed title after the wavy one",
         {switchOn("wavyTitle"), switchOn("shadowTitle")},
         {QStringLiteral("shadowTitle")}},
        {"scrolling status after the fixed one",
         {switchOn("fixedStatus"), switchOn("scrollingStatus")},
         {QStringLiteral("scrollingStatus")}},
        {"fixed status after the scrolling one",
         {switchOn("scrollingStatus"), switchOn("fixedStatus")},
         {QStringLiteral("fixedStatus")}},
        {"both pairs at once",
         {switchOn("shadowTitle"), switchOn("scrollingStatus"), switchOn("wavyTitle"),
          switchOn("fixedStatus")},
         {QStringLiteral("fixedStatus"), QStringLiteral("wavyTitle")}},
        {"switching the wavy title off brings no shadow back",
         {switchOn("shadowTitle"), switchOn("wavyTitle"), switchOff("wavyTitle")},
         {}},
        {"colour chooser after a picture",
         {pickPicture(), switchOn("colorChooser")},
         {QStringLiteral("colorChooser")}},
        {"a picture after the colour chooser",
         {switchOn("colorChooser"), pickPicture()},
         {QStringLiteral("useBackgroundImage")}},
        {"picture off leaves the chooser off",
         {switchOn("colorChooser"), pickPicture(), switchOff("useBackgroundImage")},
         {}},
        {"names as links take the special size away",
         {switchOn("customImageSize"), switchOn("namesAsLinks")},
         {QStringLiteral("namesAsLinks")}},
        {"no special size while names are links",
         {switchOn("namesAsLinks"), switchOn("customImageSize")},
         {QStringLiteral("namesAsLinks")}},
        {"names as links off frees the special size",
         {switchOn("namesAsLinks"), switchOff("namesAsLinks"), switchOn("customImageSize")},
         {QStringLiteral("customImageSize")}},
        {"a type of links takes the special size away",
         {switchOn("customImageSize"), chooseType(FileType::Html)},
         {QStringLiteral("namesAsLinks")},
         FileType::Html},
        {"names stay links for a type of links",
         {chooseType(FileType::Text), switchOff("namesAsLinks")},
         {QStringLiteral("namesAsLinks")},
         FileType::Text},
        {"graphics after archives: images again, the special size free",
         {chooseType(FileType::Archives), chooseType(FileType::Graphics), switchOn("customImageSize")},
         {QStringLiteral("customImageSize")}},
        {"graphics after names as links takes them away",
         {switchOn("namesAsLinks"), chooseType(FileType::Media), chooseType(FileType::Graphics)},
         {}},
        {"switches without rules stand alone",
         {switchOn("insertDate"), switchOn("linksInNewWindow"), switchOn("openAlert"),
          switchOn("blockRightClick"), switchOn("closeAlert"), switchOff("linksInNewWindow")},
         {QStringLiteral("blockRightClick"), QStringLiteral("closeAlert"), QStringLiteral("insertDate"),
          QStringLiteral("openAlert")}},
    };
    return cases;
}

// The columns "steps", "switchedOn" and "type", one row a case.
inline void addOptionRuleRows()
{
    QTest::addColumn<OptionSteps>("steps");
    QTest::addColumn<QStringList>("switchedOn");
    QTest::addColumn<FileType>("type");
    for (const OptionRuleCase &rule : optionRuleCases()) {
        QStringList on = rule.switchedOn;
        on.sort();
        QTest::newRow(rule.name) << rule.steps << on << rule.type;
    }
}
