#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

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

    // Hands what is buffered to the device; returns ok().
    bool flush();

    // True while every write so far has reached the device.
    bool ok() const { return m_ok; }

    // The device's reason for the first failure, empty while ok().
    QString errorString() const { return m_error; }

private:
    void fail();

    QIODevice &m_device;
    QByteArray m_buffer;
    bool m_ok = true;
    QString m_error;
};
