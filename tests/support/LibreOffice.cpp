#include "support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace LibreOffice {

QStringList convert(const QString& input, const QString& filter, const QString& outputFolder)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "LibreOffice (soffice) is not installed";
        return {};
    }
    QTemporaryDir profile;
    QProcess run;
    run.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter,
                        QStringLiteral("--outdir"), outputFolder, input});
    if (!run.waitForFinished(180000) || run.exitCode() != 0) {
        ADD_FAILURE() << "LibreOffice failed on " << input.toStdString() << ": " << run.readAllStandardError().toStdString();
        return {};
    }
    const QString base = QFileInfo(input).completeBaseName();
    const QString extension = filter.section(u':', 0, 0);
    const QStringList made = QDir(outputFolder).entryList({base + QStringLiteral("*.") + extension}, QDir::Files, QDir::Name);
    QStringList paths;
    for (const QString& name : made) paths << QDir(outputFolder).filePath(name);
    if (paths.isEmpty()) ADD_FAILURE() << "LibreOffice wrote nothing for " << input.toStdString();
    return paths;
}

QMap<QString, QString> sheetsAsCsv(const QString& workbook)
{
    QTemporaryDir out;
    // 44 ",", 34 quote, 76 UTF-8, numbers unquoted, -1 every sheet to a file of its own
    const QString filter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1");
    const QString prefix = QFileInfo(workbook).completeBaseName() + u'-';
    QMap<QString, QString> sheets;
    for (const QString& path : convert(workbook, filter, out.path())) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.endsWith(u'\n')) text.chop(1);
        sheets.insert(QFileInfo(path).completeBaseName().mid(prefix.size()), text);
    }
    return sheets;
}

}  // namespace LibreOffice
