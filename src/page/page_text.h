// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QString>
#include <QStringView>

// How user texts and file names are put into the page so that a browser reads back exactly them.

// A file name in HTML text or an attribute value: & < > " and control characters other than tab as
// character references.
QString htmlEscaped(QStringView text);

// A file name as a link target (src, href, background): % # ? \ and control characters
// percent-encoded (as UTF-8), also spaces at either end, a ':' that would read as a scheme ("a:b.jpg")
// and the '|' of a two-letter "c|"; then & < > " as character references. So the link reaches the
// file of exactly that name.
QString urlAttribute(QStringView fileName);

// The printable ASCII characters that htmlEscaped or urlAttribute may replace in a name wherever they
// stand, a ':' or '|' included.
inline constexpr char16_t replaceableInName[] = {u'&', u'<', u'>', u'"', u'%', u'#', u'?', u'\\', u':', u'|'};

constexpr bool mayBeReplacedInName(char16_t unit)
{
    for (const char16_t replaceable : replaceableInName) {
        if (unit == replaceable)
            return true;
    }
    return false;
}

// True when a name holds nothing that htmlEscaped or urlAttribute would replace, so both give it back
// as it is. False for some names that come back unchanged all the same.
bool isPlainName(QStringView fileName);

// The same two, appended to out, so a caller that builds many lines needs no text per name.
void appendHtmlEscaped(QString &out, QStringView text);
void appendUrlAttribute(QString &out, QStringView fileName);

// A text inside a JavaScript string literal in single or double quotes: \ " ' as \\ \" \', "</" as "<\/",
// "<!" as "<\!", line breaks and other control characters and every character that windows-1251 lacks as
// \uXXXX.
QString scriptString(QStringView text);

// A value inside a double-quoted attribute: & and " as character references.
QString attributeValue(QStringView text);
