// Writes one page from a JSON description of its options, for the browser tests.
//
//   write_page INPUT OUTPUT     writes the document to OUTPUT (INPUT "-" reads stdin)
//   write_page --run INPUT      runs the whole page generation in the record's folder; the host lists
//                               that folder, and "selectedEntries", when given, picks the marked files
//
// Every field of the record goes by its own name; "fileType" is one of "Graphics", "Archives", "Html",
// "Media", "PdfDoc", "Text"; "longDate" is the date line's text (the run takes today's date instead).

#include "folder_host.h"
#include "page/document.h"
#include "page/generate_page.h"
#include "page/page_options.h"
#include "page/page_writer.h"

#include <QFile>
#include <QJsonArray>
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

bool fileTypeFromName(const QString &name, FileType &type)
{
    static const struct
    {
        const char *name;
        FileType type;
    } types[] = {{"Graphics", FileType::Graphics}, {"Archives", FileType::Archives},
                 {"Html", FileType::Html},         {"Media", FileType::Media},
                 {"PdfDoc", FileType::PdfDoc},     {"Text", FileType::Text}};
    for (const auto &entry : types) {
        if (name == QLatin1String(entry.name)) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// Fills the record from the object; an unknown key or a value of the wrong kind is an error, so a
// misspelt field cannot pass unnoticed.
bool readOptions(const QJsonObject &object, PageOptions &options, QString &longDate)
{
    struct TextField
    {
        const char *name;
        QString PageOptions::*field;
    };
    static const TextField texts[] = {
        {"folder", &PageOptions::folder},
        {"fileName", &PageOptions::fileName},
        {"pageTitle", &PageOptions::pageTitle},
        {"statusText", &PageOptions::statusText},
        {"rightClickText", &PageOptions::rightClickText},
        {"openMessage", &PageOptions::openMessage},
        {"closeMessage", &PageOptions::closeMessage},
        {"imageWidth", &PageOptions::imageWidth},
        {"imageHeight", &PageOptions::imageHeight},
        {"backColorHex", &PageOptions::backColorHex},
        {"textColorHex", &PageOptions::textColorHex},
        {"backgroundImagePath", &PageOptions::backgroundImagePath},
        {"backgroundImageName", &PageOptions::backgroundImageName},
        {"backgroundSoundName", &PageOptions::backgroundSoundName},
    };
    struct SwitchField
    {
        const char *name;
        bool PageOptions::*field;
    };
    static const SwitchField switches[] = {
        {"customImageSize", &PageOptions::customImageSize},
        {"namesAsLinks", &PageOptions::namesAsLinks},
        {"useBackgroundImage", &PageOptions::useBackgroundImage},
        {"colorChooser", &PageOptions::colorChooser},
        {"insertDate", &PageOptions::insertDate},
        {"linksInNewWindow", &PageOptions::linksInNewWindow},
        {"shadowTitle", &PageOptions::shadowTitle},
        {"wavyTitle", &PageOptions::wavyTitle},
        {"scrollingStatus", &PageOptions::scrollingStatus},
        {"useBackgroundSound", &PageOptions::useBackgroundSound},
        {"openAlert", &PageOptions::openAlert},
        {"blockRightClick", &PageOptions::blockRightClick},
        {"fixedStatus", &PageOptions::fixedStatus},
        {"closeAlert", &PageOptions::closeAlert},
        {"openWhenDone", &PageOptions::openWhenDone},
    };

    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        bool known = false;
        bool fits = true;
        for (const TextField &text : texts) {
            if (key == QLatin1String(text.name)) {
                known = true;
                fits = value.isString();
                options.*text.field = value.toString();
            }
        }
        for (const SwitchField &flag : switches) {
            if (key == QLatin1String(flag.name)) {
                known = true;
                fits = value.isBool();
                options.*flag.field = value.toBool();
            }
        }
        if (key == QLatin1String("fileType")) {
            known = true;
            fits = value.isString() && fileTypeFromName(value.toString(), options.fileType);
        } else if (key == QLatin1String("selectedEntries")) {
            known = true;
            fits = value.isArray();
            options.selectedEntries.clear();
            for (const QJsonValue entry : value.toArray()) {
                fits = fits && entry.isString();
                options.selectedEntries.append(entry.toString());
            }
        } else if (key == QLatin1String("longDate")) {
            known = true;
            fits = value.isString();
            longDate = value.toString();
        }
        if (!known) {
            err() << "unknown field " << key << Qt::endl;
            return false;
        }
        if (!fits) {
            err() << "field " << key << " has a value of the wrong kind" << Qt::endl;
            return false;
        }
    }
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
    FolderHost host(options.folder, QStringLiteral("*"), options.selectedEntries, choiceGiven);
    const bool stored = GeneratePage(options, host);
    for (const FakeMessageBoxes::Box &box : host.boxes().boxes())
        err() << box.kind << " [" << box.title << "] " << box.text << Qt::endl;
    if (!stored)
        return 1;
    QTextStream out(stdout);
    out << pageTargetPath(options.folder, options.fileName) << Qt::endl;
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
