// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "app/command_line.h"

#include "build_config.h"
#include "listing/shown_name.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace app {

// Turns the arguments into two option flags, at most one folder and an error text, and builds the
// help and version texts. Both constructors end in this one, so arguments read before and after
// QApplication follow the same rules. The flags are read even when parsing failed; the folder is
// set only when there is no error.
CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    // parse() only reports failure, where process() would print a message and end the program
    // itself. It skips the first item as the program's name.
    const bool parsed = parser.parse(arguments);
    m_help = parser.isSet(help);
    m_version = parser.isSet(version);

    const QStringList folders = parser.positionalArguments();
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        // Names come without dashes, so they are put back by length: "-xyz" is read as x, y and z
        // and reported as "-x". With no unknown name, as for "--help=1", Qt's own text is used.
        m_error = unknown.isEmpty()
                      ? parser.errorText()
                      : QStringLiteral("неизвестный параметр «%1»")
                            .arg(listing::shownName(unknown.first().size() == 1
                                                        ? QString(QStringLiteral("-") + unknown.first())
                                                        : QString(QStringLiteral("--") + unknown.first())));
    } else if (folders.size() > 1) {
        // Both names go into one arg() call, so a "%2" inside the first is not replaced by the
        // second.
        m_error = QStringLiteral("задано больше одной папки: «%1» и «%2»")
                      .arg(listing::shownName(folders[0]), listing::shownName(folders[1]));
    } else if (!folders.isEmpty()) {
        m_folder = folders.first();
    }
}

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

CommandLine::CommandLine(int argc, char *argv[]) : CommandLine(argumentList(argc, argv)) {}

QString CommandLine::helpText(const QString &startFolder)
{
    return QStringLiteral("Использование: orvanta [ПАПКА]\n"
                          "Открывает окно Orvanta, в котором списки дисков, папок и файлов стоят на ПАПКЕ\n"
                          "(путь или адрес file://), а без неё — на корневой папке «%1».\n"
                          "\n"
                          "  -h, --help     показать эту справку и выйти\n"
                          "  -v, --version  показать версию и выйти\n")
        .arg(startFolder);
}

QString CommandLine::versionText()
{
    return QStringLiteral("orvanta %1\n").arg(QString::fromLatin1(build::programVersion));
}

} // namespace app
