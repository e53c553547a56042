// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "build_config.h"
#include "platform/code_page.h"
#include "support/windows1251.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

// The expected pages are kept in the test data folder in windows-1251 with CR LF line ends; they carry
// a stand-in for the version on their generator line, the default credit link and this fixed date text
// on their date lines.
inline QString fixedLongDate()
{
    return QStringLiteral("20 декабря 2026 г.");
}

// The expected page of that name, adjusted to this build's version and credit link; empty when missing.
// make_expected_pages.py beside this file writes the pages.
inline QByteArray expectedPage(const QString &name)
{
    QFile file(qEnvironmentVariable("ORVANTA_TEST_DATA") + QLatin1Char('/') + name + QStringLiteral(".html"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    // The generator line carries a stand-in for the version; this build's takes its place.
    const QByteArray generator = "<meta name=\"GENERATOR\" content=\"";
    const qsizetype line = bytes.indexOf(generator);
    const qsizetype end = line < 0 ? -1 : bytes.indexOf("\">", line);
    const qsizetype version = end < 0 ? -1 : bytes.lastIndexOf(" v", end);
    if (version > line)
        bytes.replace(version + 2, end - version - 2, build::programVersion);
    bytes.replace("<a href=\"https://kelvane.example/orvanta/\" target=\"_blank\">",
                  QByteArray(QByteArray("<a href=\"") +
                             windows1251(QString::fromUtf8(build::creditLinkAddress)) +
                             "\" target=\"_blank\">"));
    return bytes;
}

// The same page with another date text in place of the fixed one.
inline QByteArray withLongDate(QByteArray page, const QString &longDate)
{
    return page.replace(windows1251(fixedLongDate()), windows1251(longDate));
}

// Compares line by line first, so a failure names the first line that differs, then byte for byte.
inline void comparePages(const QByteArray &actual, const QByteArray &expected)
{
    QVERIFY2(!expected.isEmpty(), "expected page missing from the test data");
    const QList<QByteArray> actualLines = actual.split('\n');
    const QList<QByteArray> expectedLines = expected.split('\n');
    for (qsizetype i = 0; i < qMin(actualLines.size(), expectedLines.size()); ++i) {
        const QString got = platform::fromWindows1251(actualLines[i]);
        const QString want = platform::fromWindows1251(expectedLines[i]);
        QVERIFY2(got == want,
                 qPrintable(QStringLiteral("line %1\n   got: %2\n  want: %3").arg(i + 1).arg(got, want)));
    }
    QCOMPARE(actualLines.size(), expectedLines.size());
    QCOMPARE(actual, expected);
}
