// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
    void appendAscii(QLatin1String text) { appendEncoded(QByteArrayView(text.data(), text.size())); }
    void endLine() { appendAscii(QLatin1String(lineEnd, sizeof(lineEnd) - 1)); }

    // What ends each line.
    static constexpr char lineEnd[] = "\r\n";

    // Bytes already in windows-1251 (see encoded()), as they stand.
    void appendEncoded(QByteArrayView bytes)
    {
        std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
        m_used += bytes.size();
    }

    // The bytes append() writes for the text.
    static QByteArray encoded(QStringView text);

    // For a line written in place: room() gives room for count more bytes at the end of the buffer,
    // handing the buffer on first when it is full, and wrote() takes count bytes of it as written.
    char *room(qsizetype count)
    {
        return m_used + count <= m_buffer.size() ? m_buffer.data() + m_used : roomAfterFlush(count);
    }
    void wrote(qsizetype count) { m_used += count; }

    // Hands what is buffered to the device; returns ok().
    bool flush();

    // True while every write so far has reached the device.
    bool ok() const { return m_ok; }

    // The device's reason for the first failure, empty while ok().
    QString errorString() const { return m_error; }

    // The device's reason for a write that failed, in words of its own where the device gives none.
    static QString failureOf(const QIODevice &device);

private:
    char *roomAfterFlush(qsizetype count);
    void fail();

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_used = 0;
    QByteArray m_encoded;
    bool m_ok = true;
    QString m_error;
};
