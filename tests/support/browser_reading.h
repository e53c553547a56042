// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// What a browser reads back from the bytes of a page: the checks of the fuzz targets and of the fault
// tests decode the page the way a browser does and compare the result with what was put in.
namespace browser {

struct Reading
{
    QString text;
    QByteArray bytes; // linkedFile: the file name's bytes that the link reaches
    QString error;    // why a browser would not read the input back; empty when it does
    bool ok() const { return error.isEmpty(); }
};

// windows-1251 bytes as a browser decodes them (0x98 gives U+0098), with the input stream's
// normalisation of CR LF and a lone CR to LF.
QString decodeWindows1251(QByteArrayView bytes);

// Text content: character references decoded; a raw '<' starts a tag and is an error.
Reading htmlText(QStringView source);

// The inside of a double-quoted attribute value: a raw '"' ends the value early and is an error.
Reading attributeValue(QStringView source);

// A relative link as it stands in src, href or background after the attribute was decoded, resolved
// against a file: URL of the page's folder: the name of the file it reaches in that folder.
Reading linkedFile(QStringView link);

// The inside of a JavaScript string literal quoted with `quote`. Inside a <script> block the text
// must also not end the block or switch the HTML tokenizer into its escaped state.
Reading scriptLiteral(QStringView source, QChar quote, bool inScriptBlock);

// A readable form of a text for failure messages: printable ASCII as it stands, the rest as \uXXXX.
QString visible(QStringView text);

} // namespace browser
