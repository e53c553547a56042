#include "listing/file_list_reader.h"

#include "listing/folder_listing.h"

#include <QMetaObject>

#include <atomic>

struct FileListReader::Job
{
    QString folder;
    std::atomic_bool stop{false};
    NameTable names;
    QList<QByteArray> leftOut;
};

FileListReader::FileListReader(QObject *parent) : QObject(parent) {}

FileListReader::~FileListReader()
{
    stop();
}

void FileListReader::start(const QString &folder)
{
    stop();
    auto job = std::make_shared<Job>();
    job->folder = folder;
    m_job = job;
    m_pending = true;
    const quint64 generation = ++m_generation;
    m_thread = std::thread([this, job, generation] {
        NameTable names = listing::readFileNames(job->folder, job->leftOut, nullptr, &job->stop);
        if (job->stop.load())
            return;
        job->names = std::move(names);
        if (job->stop.load())
            return;
        // The reader joins this thread before it goes, and a call posted to it is dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation && m_pending)
                    emit finished();
            },
            Qt::QueuedConnection);
    });
}

NameTable FileListReader::take()
{
    if (!m_pending)
        return NameTable();
    if (m_thread.joinable())
        m_thread.join();
    m_pending = false;
    m_leftOut = std::move(m_job->leftOut);
    return std::move(m_job->names);
}

void FileListReader::stop()
{
    if (m_job)
        m_job->stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
    m_pending = false;
}
