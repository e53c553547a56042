// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Writes one page from a JSON description of its options, for the browser tests.
//
//   write_page INPUT OUTPUT     writes the document to OUTPUT (INPUT "-" reads stdin)
//   write_page --run INPUT      runs the window's whole page run in the record's folder; the window's
//                               list is that folder, and "selectedEntries", when given, picks the marked
//                               files
//
// Every field of the record goes by its own name; "fileType" is one of "Graphics", "Archives", "Html",
// "Media", "PdfDoc", "Text"; "longDate" is the date line's text (the run takes today's date instead).

#include "folder_window.h"
#include "page/document.h"
#include "page/page_options.h"
#include "page/page_options_json.h"
#include "page/page_writer.h"
#include "run/page_path.h"
#include "window/generate_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool readInput(const QString &path, QByteArray &data)
{
    QFile file;
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        err() << "cannot read " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    data = file.readAll();
    return true;
}

// Fills the record from the object; an unknown key or a value of the wrong kind is an error, so a
// misspelt field cannot pass unnoticed.
bool readOptions(const QJsonObject &object, PageOptions &options, QString &longDate)
{
    const QString longDateKey = QStringLiteral("longDate");
    PageOptionsJsonError error;
    if (!readPageOptionsJson(object, options, error, {longDateKey})) {
        err() << error.message() << Qt::endl;
        return false;
    }
    const QJsonValue date = object.value(longDateKey);
    if (!date.isUndefined() && !date.isString()) {
        err() << "key \"" << longDateKey << "\" needs text" << Qt::endl;
        return false;
    }
    longDate = date.toString();
    return true;
}

int writeToFile(const PageOptions &options, const QString &longDate, const QString &outputPath)
{
    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly)) {
        err() << "cannot write " << outputPath << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    {
        PageWriter writer(file);
        writeDocument(writer, options, longDate);
        if (!writer.flush()) {
            err() << "cannot write " << outputPath << ": " << writer.errorString() << Qt::endl;
            file.cancelWriting();
            return 1;
        }
    }
    if (!file.commit()) {
        err() << "cannot write " << outputPath << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}

int runGeneration(PageOptions &options, bool choiceGiven)
{
    FolderWindow window(options.folder, QStringLiteral("*"), options.selectedEntries, choiceGiven);
    const bool stored = GeneratePage(options, window, window.services());
    for (const FakeMessageBoxes::Box &box : window.boxes().boxes())
        err() << box.kind << " [" << box.title << "] " << box.text << Qt::endl;
    if (!stored)
        return 1;
    QTextStream out(stdout);
    out << run::pageTargetPath(options.folder, options.fileName) << Qt::endl;
    return 0;
}

int usage()
{
    err() << "usage: write_page INPUT OUTPUT | write_page --run INPUT  (INPUT - reads stdin)" << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // The run waits for its look-ups and its store in an event loop, as the window's does.
    QCoreApplication app(argc, argv);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const bool run = !args.isEmpty() && args.first() == QLatin1String("--run");
    if (run)
        args.removeFirst();
    if (args.size() != (run ? 1 : 2))
        return usage();

    QByteArray data;
    if (!readInput(args.at(0), data))
        return 1;
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(data, &parseError);
    if (!json.isObject()) {
        err() << "input is not a JSON object: " << parseError.errorString() << Qt::endl;
        return 1;
    }

    PageOptions options;
    QString longDate;
    if (!readOptions(json.object(), options, longDate))
        return 1;
    if (run)
        return runGeneration(options, json.object().contains(QLatin1String("selectedEntries")));
    return writeToFile(options, longDate, args.at(1));
}
