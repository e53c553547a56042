// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QAbstractButton;
class QLineEdit;

// Which control of the window holds each field of the page options, by the field's member, and which
// fields no control holds. A field of the record that is neither bound nor named as held elsewhere
// would be lost from every page, so problems() names it.
class FieldBindings
{
public:
    using FileTypeButtons = QList<std::pair<FileType, const QAbstractButton *>>;

    void bindText(QString PageOptions::*field, const QLineEdit &box);
    void bindSwitch(bool PageOptions::*field, QAbstractButton &box);
    // The field takes the type of the checked button.
    void bindFileType(FileType PageOptions::*field, const FileTypeButtons &buttons);
    // A field that no control holds: what holds it fills it in, or the run takes it itself.
    void holdElsewhere(QString PageOptions::*field);
    void holdElsewhere(QStringList PageOptions::*field);

    // Every field of the field table that is neither bound nor held elsewhere, or held more than once:
    // one line each, starting with the field's name; empty when all is well.
    QStringList problems() const;

    // Sets every bound field from its control; the fields held elsewhere stay as they are.
    void fill(PageOptions &options) const;

    // The control bound to the switch, for the rules that change one switch's box from another's;
    // nullptr where none is.
    QAbstractButton *switchControl(bool PageOptions::*field) const;

private:
    struct TextBinding
    {
        QString PageOptions::*field;
        const QLineEdit *box;
    };
    struct SwitchBinding
    {
        bool PageOptions::*field;
        QAbstractButton *box;
    };
    struct FileTypeBinding
    {
        FileType PageOptions::*field;
        FileTypeButtons buttons;
    };

    QList<TextBinding> m_texts;
    QList<SwitchBinding> m_switches;
    QList<FileTypeBinding> m_fileTypes;
    QList<QString PageOptions::*> m_textsElsewhere;
    QList<QStringList PageOptions::*> m_listsElsewhere;
};
