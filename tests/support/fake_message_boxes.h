#pragma once

#include "platform/message_boxes.h"

#include <QList>
#include <QString>

// Records every box instead of showing it; each box counts as closed with OK at once.
class FakeMessageBoxes : public platform::MessageBoxes
{
public:
    struct Box
    {
        QString kind; // "warning" or "information"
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

    const QList<Box> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

private:
    QList<Box> m_boxes;
};
