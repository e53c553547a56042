#pragma once

#include "listing/name_table.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <thread>

// Reads a folder's file names and puts them in name order on a thread of its own, so that a folder
// of 100,000 files does not stop the window. One read at a time: starting another one stops the
// one still running, whose names are never delivered.
class FileListReader : public QObject
{
    Q_OBJECT

public:
    explicit FileListReader(QObject *parent = nullptr);
    ~FileListReader() override;

    void start(const QString &folder);

    // Whether a read was started whose names have not been taken yet.
    bool isPending() const { return m_pending; }

    // Waits for the read started last and takes its names, in name order; empty when none is pending.
    NameTable take();
    // The files that the read taken last left out because their names are not valid UTF-8.
    const QList<QByteArray> &leftOut() const { return m_leftOut; }

signals:
    // The read started last is done: take() returns at once.
    void finished();

private:
    struct Job;

    void stop();

    std::shared_ptr<Job> m_job;
    std::thread m_thread;
    bool m_pending = false;
    QList<QByteArray> m_leftOut;
    quint64 m_generation = 0;
};
