#include "support/ExternalReader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ScriptServer.h"

namespace ExternalReader {

namespace {

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    if (!QFileInfo(program).isExecutable()) {
        ADD_FAILURE() << "reader not installed: " << program.toStdString();
        return {};
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(-1)) {
        process.kill();
        ADD_FAILURE() << "reader did not finish: " << program.toStdString();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The GDAL programs' settings file and temporary files live in a home of their own.
Run gdal(const char* program, const QStringList& arguments)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("GDAL_PAM_ENABLED"), QStringLiteral("NO"));
    environment.insert(QStringLiteral("CPL_TMPDIR"), home.path());
    return run(QStandardPaths::findExecutable(QString::fromLatin1(program)), arguments, environment);
}

}  // namespace

Run ezdxf(const QString& script, const QStringList& arguments)
{
    const QJsonObject request{{QStringLiteral("script"), script}, {QStringLiteral("arguments"), QJsonArray::fromStringList(arguments)}};
    QString error;
    const std::optional<QJsonObject> reply = ScriptServer::of(QStringLiteral("ezdxf_server.py")).request(request, error);
    if (!reply) {
        ADD_FAILURE() << "ezdxf: " << error.toStdString();
        return {};
    }
    return {reply->value(QStringLiteral("exitCode")).toInt(-1), reply->value(QStringLiteral("output")).toString(),
            reply->value(QStringLiteral("errors")).toString()};
}

Run ogrinfo(const QStringList& arguments)
{
    return gdal("ogrinfo", arguments);
}

Run ogr2ogr(const QStringList& arguments)
{
    return gdal("ogr2ogr", arguments);
}

Run gdalinfo(const QStringList& arguments)
{
    return gdal("gdalinfo", arguments);
}

Run sqlite3(const QString& database, const QString& sql)
{
    return run(QStandardPaths::findExecutable(QStringLiteral("sqlite3")), {database, sql});
}

Run xmllint(const QStringList& arguments)
{
    return run(QStandardPaths::findExecutable(QStringLiteral("xmllint")), arguments);
}

}  // namespace ExternalReader
