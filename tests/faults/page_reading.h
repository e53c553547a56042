// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/browser_reading.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A stored page as a browser reads it: its lines, and the entries' links and shown names decoded.
class PageReading
{
public:
    struct Entry
    {
        browser::Reading link;  // the file the src or href reaches
        browser::Reading shown; // the alt text or the link text
    };

    explicit PageReading(const QString &path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
        m_lines = browser::decodeWindows1251(m_bytes).split(QLatin1Char('\n'));
    }

    const QByteArray &bytes() const { return m_bytes; }
    const QStringList &lines() const { return m_lines; }

    // The line that starts with `start` and ends with `end`: the part between them, or a null text.
    QString between(const QString &start, const QString &end) const
    {
        for (const QString &line : m_lines) {
            if (line.startsWith(start) && line.endsWith(end) && line.size() >= start.size() + end.size())
                return line.mid(start.size(), line.size() - start.size() - end.size());
        }
        return QString();
    }

    // Every entry line (image, sized image or name link) in page order.
    QList<Entry> entries() const
    {
        static const QRegularExpression image(QStringLiteral(
            R"re(^<p align="center">(?:<a href="([^"]*)">)?<img border="0" src="([^"]*)"[^>]* alt="([^"]*)">(?:</a>)?</p>$)re"));
        static const QRegularExpression link(
            QStringLiteral(R"re(^<p align="center"><a href="([^"]*)">(.*)</a>$)re"));
        QList<Entry> found;
        for (const QString &line : m_lines) {
            const QRegularExpressionMatch asImage = image.match(line);
            if (asImage.hasMatch()) {
                found.append({linked(asImage.captured(2)), browser::attributeValue(asImage.captured(3))});
                continue;
            }
            const QRegularExpressionMatch asLink = link.match(line);
            if (asLink.hasMatch() && !line.contains(QLatin1String("target=\"_blank\"")))
                found.append({linked(asLink.captured(1)), browser::htmlText(asLink.captured(2))});
        }
        return found;
    }

private:
    static browser::Reading linked(const QString &attribute)
    {
        const browser::Reading value = browser::attributeValue(attribute);
        return value.ok() ? browser::linkedFile(value.text) : value;
    }

    QByteArray m_bytes;
    QStringList m_lines;
};
