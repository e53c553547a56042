// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <string>

// A ";"-separated list of wildcard patterns ("*.jpg;*.jpeg"), matched without regard to case: "*" is
// any run of characters, "?" any one character, and a leading dot of a name is an ordinary character,
// so hidden files match too. Blank parts are ignored; a text with no parts matches every name.
class NamePattern
{
public:
    NamePattern() = default;
    explicit NamePattern(const QString &text);

    bool matches(QStringView name) const;

private:
    struct Part
    {
        std::u16string folded; // the pattern, case folded
        bool suffixOnly;       // "*" followed by plain text: a check of the name's end is enough
    };

    QList<Part> m_parts;
};
