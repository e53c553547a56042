// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/file_dialog.h"

#include <QFileInfo>
#include <QList>
#include <QString>

// An open-file dialog that plays queued answers ("choose this file", "cancel") and records each showing.
// With no answer queued, a showing counts as a cancel.
class FakeFileDialog : public platform::FileDialog
{
public:
    struct Showing
    {
        QString title;
        QString filter;
        QString initialFolder;
    };

    void chooseNext(const QString &path) { m_answers.append({true, path, QFileInfo(path).fileName()}); }
    void cancelNext() { m_answers.append(platform::ChosenFile{}); }

    platform::ChosenFile openFile(const QString &title, const QString &filter,
                                  const QString &initialFolder) override
    {
        m_showings.append({title, filter, initialFolder});
        return m_answers.isEmpty() ? platform::ChosenFile{} : m_answers.takeFirst();
    }

    const QList<Showing> &showings() const { return m_showings; }
    int pending() const { return int(m_answers.size()); }

private:
    QList<platform::ChosenFile> m_answers;
    QList<Showing> m_showings;
};
