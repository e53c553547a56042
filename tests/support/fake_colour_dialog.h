// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/colour_dialog.h"

#include <optional>
#include <QList>
#include <QString>

// A colour dialog that plays queued answers ("choose red", "cancel") and records each showing. Colours
// are values with red in the low byte; a cancel gives back the colour the dialog opened on.
class FakeColourDialog : public platform::ColourDialog
{
public:
    struct Showing
    {
        QString title;
        quint32 initial;
    };

    void chooseNext(quint32 colour) { m_answers.append(colour); }
    void cancelNext() { m_answers.append(std::nullopt); }

    quint32 chooseColour(const QString &title, quint32 initial) override
    {
        m_showings.append({title, initial});
        const std::optional<quint32> answer = m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
        return answer.value_or(initial);
    }

    const QList<Showing> &showings() const { return m_showings; }

private:
    QList<std::optional<quint32>> m_answers;
    QList<Showing> m_showings;
};
