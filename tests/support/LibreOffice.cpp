#include "support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

constexpr int kRunMs = 180000;

// Runs LibreOffice with a fresh profile, writing into outFolder; false, with the test
// failed, when it did not run to its end.
bool run(const QString& input, const QString& filter, const QString& profile, const QString& outFolder)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "LibreOffice (soffice) is not installed";
        return false;
    }
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                           filter, QStringLiteral("--outdir"), outFolder, input});
    if (!office.waitForFinished(kRunMs)) {
        office.kill();
        office.waitForFinished();
        ADD_FAILURE() << "LibreOffice did not finish converting " << input.toStdString();
        return false;
    }
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0) {
        ADD_FAILURE() << "LibreOffice failed on " << input.toStdString() << ": " << office.readAll().toStdString();
        return false;
    }
    return true;
}

// Moves the files of one folder into another, replacing files of the same name.
QStringList moveAll(const QDir& from, const QDir& to)
{
    QStringList moved;
    for (const QString& name : from.entryList(QDir::Files, QDir::Name)) {
        const QString target = to.filePath(name);
        QFile::remove(target);
        if (QFile::rename(from.filePath(name), target)) moved << target;
    }
    return moved;
}

}  // namespace

LibreOffice::LibreOffice(const QString& outputFolder)
    : m_outputFolder(outputFolder)
{
    if (!m_outputFolder.isEmpty()) return;
    m_ownFolder.emplace();
    m_outputFolder = m_ownFolder->path();
}

QStringList LibreOffice::convertAll(const QString& input, const QString& filter)
{
    const QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    if (!run(input, filter, work.filePath(QStringLiteral("profile")), out)) return {};
    const QStringList made = moveAll(QDir(out), QDir(m_outputFolder));
    if (made.isEmpty()) ADD_FAILURE() << "LibreOffice wrote nothing for " << input.toStdString();
    return made;
}

QString LibreOffice::convert(const QString& input, const QString& filter)
{
    return convertAll(input, filter).value(0);
}

QString LibreOffice::text(const QString& document)
{
    QFile file(convert(document, QStringLiteral("txt:Text (encoded):UTF8")));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QMap<QString, QString> LibreOffice::sheetsAsCsv(const QString& workbook)
{
    // 44 ",", 34 quote, 76 UTF-8, numbers unquoted, -1 every sheet to a file of its own
    const QString filter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1");
    const QString prefix = QFileInfo(workbook).completeBaseName() + u'-';
    QMap<QString, QString> sheets;
    LibreOffice office;
    for (const QString& path : office.convertAll(workbook, filter)) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.endsWith(u'\n')) text.chop(1);
        sheets.insert(QFileInfo(path).completeBaseName().mid(prefix.size()), text);
    }
    return sheets;
}
