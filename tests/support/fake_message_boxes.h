// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/message_boxes.h"

#include <QList>
#include <QString>

// Records every box instead of showing it; each box counts as closed with OK at once. A question is
// answered from the queued answers, Да when none is queued.
class FakeMessageBoxes : public platform::MessageBoxes
{
public:
    struct Box
    {
        QString kind; // "warning", "information" or "question"
        QString title;
        QString text;
    };

    void warning(const QString &title, const QString &text) override
    {
        m_boxes.append({QStringLiteral("warning"), title, text});
    }
    void information(const QString &title, const QString &text) override
    {
        m_boxes.append({QStringLiteral("information"), title, text});
    }

    bool question(const QString &title, const QString &text) override
    {
        m_boxes.append({QStringLiteral("question"), title, text});
        return m_answers.isEmpty() || m_answers.takeFirst();
    }

    // The answer to the next question: true for Да, false for Нет.
    void answerNext(bool yes) { m_answers.append(yes); }

    const QList<Box> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

private:
    QList<Box> m_boxes;
    QList<bool> m_answers;
};
