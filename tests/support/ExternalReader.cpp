#include "support/ExternalReader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ExternalReader {

namespace {

Run run(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    if (!QFileInfo(program).isExecutable()) {
        ADD_FAILURE() << "reader not installed: " << program.toStdString();
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        ADD_FAILURE() << "reader did not finish: " << program.toStdString();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

Run ezdxf(const QString& script, const QStringList& arguments)
{
    return run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
}

Run ogrinfo(const QStringList& arguments)
{
    return run(QStandardPaths::findExecutable(QStringLiteral("ogrinfo")), arguments);
}

Run sqlite3(const QString& database, const QString& sql)
{
    return run(QStandardPaths::findExecutable(QStringLiteral("sqlite3")), {database, sql});
}

QString libreOfficeConvert(const QString& file, const QString& format, const QString& outFolder)
{
    QTemporaryDir profile;
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const Run converted = run(office, {QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                                       QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                                       QStringLiteral("--outdir"), outFolder, file},
                              240000);
    const QString result = QDir(outFolder).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + format);
    if (!converted.ok() || !QFileInfo::exists(result)) return {};
    return result;
}

}  // namespace ExternalReader
