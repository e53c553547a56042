// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/field_bindings.h"

#include "page/page_option_fields.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>

namespace {

// Works for each of the three binding lists, since their entries all call the member pointer
// "field".
template <typename Bindings, typename Member> qsizetype countBound(const Bindings &bindings, Member field)
{
    return std::count_if(bindings.begin(), bindings.end(),
                         [field](const auto &binding) { return binding.field == field; });
}

} // namespace

void FieldBindings::bindText(QString PageOptions::*field, const QLineEdit &box)
{
    // Only the address is kept, here and for the switches and buttons, so the controls must still
    // exist when fill() runs.
    m_texts.append({field, &box});
}

void FieldBindings::bindSwitch(bool PageOptions::*field, QAbstractButton &box)
{
    m_switches.append({field, &box});
}

void FieldBindings::bindFileType(FileType PageOptions::*field, const FileTypeButtons &buttons)
{
    m_fileTypes.append({field, buttons});
}

void FieldBindings::holdElsewhere(QString PageOptions::*field)
{
    m_textsElsewhere.append(field);
}

void FieldBindings::holdElsewhere(QStringList PageOptions::*field)
{
    m_listsElsewhere.append(field);
}

// Counts, for each row of the field table, how often the field was bound or named as held
// elsewhere; exactly once is right.
QStringList FieldBindings::problems() const
{
    QStringList found;
    for (const PageOptionField &field : pageOptionFields()) {
        qsizetype times = 0;
        switch (field.kind) {
        case FieldKind::Text:
            // The two counts are added, so a text that is both bound and held elsewhere comes to 2
            // and is reported.
            times = countBound(m_texts, field.text) + m_textsElsewhere.count(field.text);
            break;
        case FieldKind::Switch:
            times = countBound(m_switches, field.flag);
            // Switches and file types have no list of fields held elsewhere, so only a control can
            // account for them.
            break;
        case FieldKind::FileType:
            times = countBound(m_fileTypes, field.fileType);
            break;
        case FieldKind::List:
            // Lists are the reverse: no control can be bound to one.
            times = m_listsElsewhere.count(field.list);
            break;
        }
        if (times == 0)
            found << QStringLiteral("%1: no control holds it, nor is it held elsewhere")
                         .arg(QLatin1String(field.name));
        else if (times > 1)
            found << QStringLiteral("%1: held %2 times").arg(QLatin1String(field.name)).arg(times);
    }
    return found;
}

void FieldBindings::fill(PageOptions &options) const
{
    // The dot binds tighter than ".*", so this reads as options.*(binding.field): the member of
    // options that the binding points to.
    for (const TextBinding &binding : m_texts)
        options.*binding.field = binding.box->text();
    for (const SwitchBinding &binding : m_switches)
        options.*binding.field = binding.box->isChecked();
    // With no button checked the field keeps the value it came with; with several checked the last
    // in the list wins.
    for (const FileTypeBinding &binding : m_fileTypes) {
        for (const auto &[type, button] : binding.buttons) {
            if (button->isChecked())
                options.*binding.field = type;
        }
    }
}

QAbstractButton *FieldBindings::switchControl(bool PageOptions::*field) const
{
    // The first binding of the field is taken; problems() is what reports a second one.
    for (const SwitchBinding &binding : m_switches) {
        if (binding.field == field)
            return binding.box;
    }
    return nullptr;
}
