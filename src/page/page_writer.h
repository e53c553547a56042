// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <cstring>

// Writes the page line by line: each line's text in windows-1251 followed by CR LF, nothing else.
// The first failed write is remembered, so the run can report it instead of claiming success.
class PageWriter
{
public:
    explicit PageWriter(QIODevice &device);
    ~PageWriter();
    PageWriter(const PageWriter &) = delete;
    PageWriter &operator=(const PageWriter &) = delete;

    void writeLine(const QString &text);

    // One line in pieces, for lines written once per file: no text for the whole line is built.
    // append() encodes like writeLine; appendAscii() copies text that is plain ASCII as it stands;
    // endLine() ends the line with CR LF.
    void append(QStringView text);
    void appendAscii(QLatin1String text)
    {
        std::memcpy(room(text.size()), text.data(), size_t(text.size()));
        m_used += text.size();
    }
    void endLine() { appendAscii(QLatin1String("\r\n", 2)); }

    // Hands what is buffered to the device; returns ok().
    bool flush();

    // True while every write so far has reached the device.
    bool ok() const { return m_ok; }

    // The device's reason for the first failure, empty while ok().
    QString errorString() const { return m_error; }

    // The device's reason for a write that failed, in words of its own where the device gives none.
    static QString failureOf(const QIODevice &device);

private:
    // Room for count more bytes at the end of the buffer, handing the buffer on first when it is full.
    char *room(qsizetype count)
    {
        return m_used + count <= m_buffer.size() ? m_buffer.data() + m_used : roomAfterFlush(count);
    }
    char *roomAfterFlush(qsizetype count);
    void fail();

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_used = 0;
    QByteArray m_encoded;
    bool m_ok = true;
    QString m_error;
};
