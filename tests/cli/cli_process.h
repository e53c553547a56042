// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// One run of the real orvanta-page, whose path the build gives in ORVANTA_PAGE.
struct CliRun
{
    int exitCode = -1;
    bool crashed = true;
    QByteArray out;
    QString err;
};

// The environment of the tests with SOURCE_DATE_EPOCH only when a test gives one, so the date line is
// today's unless it does.
inline QProcessEnvironment cliEnvironment(const QString &sourceDateEpoch = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    if (!sourceDateEpoch.isEmpty())
        environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), sourceDateEpoch);
    return environment;
}

inline QString cliProgram()
{
    const QString program = qEnvironmentVariable("ORVANTA_PAGE");
    if (program.isEmpty())
        qFatal("ORVANTA_PAGE is not set");
    return program;
}

inline CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment = cliEnvironment(),
                     const QString &program = cliProgram(), const QStringList &programArguments = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, programArguments + arguments);
    CliRun run;
    // A hang is a fault as well: the test fails instead of waiting for CTest's timeout.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("orvanta-page did not finish: ") + process.errorString();
        return run;
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Every path below the folder, files and folders, sorted, so a test can tell that nothing was written.
inline QStringList treeContents(const QString &folder)
{
    QStringList paths;
    const QDir top(folder);
    const std::function<void(const QString &)> walk = [&](const QString &path) {
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            paths.append(top.relativeFilePath(entry.filePath()));
            if (entry.isDir() && !entry.isSymLink())
                walk(entry.filePath());
        }
    };
    walk(folder);
    paths.sort();
    return paths;
}
