/*
 * Converts documents by sending a JSON request (input, filter and outdir) to the shared script
 * server that runs libreoffice_server.py. Files are written into a temporary folder first and then
 * moved into the instance's output folder. Failures are reported as non-fatal gtest failures and
 * give empty results, so callers continue with empty paths. sheetsAsCsv builds on convertAll() to
 * give one CSV text per sheet.
 */
#include "support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ScriptServer.h"

namespace {

// Converts input into outFolder as soffice --convert-to filter does; empty when done, else
// what went wrong.
QString convertInto(const QString& input, const QString& filter, const QString& outFolder)
{
    const QJsonObject request{{QStringLiteral("input"), input}, {QStringLiteral("filter"), filter}, {QStringLiteral("outdir"), outFolder}};
    QString error;
    const std::optional<QJsonObject> reply = ScriptServer::of(QStringLiteral("libreoffice_server.py")).request(request, error);
    // With no reply, this returns whatever error request() set. A reply with "ok" true gives an
    // empty text, meaning success. Otherwise it returns the reply's "error", or "no answer" when
    // there is none.
    if (!reply || reply->value(QStringLiteral("ok")).toBool()) return error;
    return reply->value(QStringLiteral("error")).toString(QStringLiteral("no answer"));
}

// Moves the files of one folder into another, replacing files of the same name.
QStringList moveAll(const QDir& from, const QDir& to)
{
    QStringList moved;
    // Files are taken in name order, so convert() gets the first name when a run writes several.
    for (const QString& name : from.entryList(QDir::Files, QDir::Name)) {
        const QString target = to.filePath(name);
        // The existing target is removed first, because QFile::rename does not replace an existing
        // file. A file that still fails to move is left out of the result.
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
    // A fresh folder for each run means only this run's files are collected, even when the output
    // folder already holds earlier conversions.
    const QTemporaryDir out;
    const QString error = convertInto(input, filter, out.path());
    if (!error.isEmpty()) {
        ADD_FAILURE() << "LibreOffice failed on " << input.toStdString() << ": " << error.toStdString();
        return {};
    }
    const QStringList made = moveAll(QDir(out.path()), QDir(m_outputFolder));
    if (made.isEmpty()) ADD_FAILURE() << "LibreOffice wrote nothing for " << input.toStdString();
    return made;
}

QString LibreOffice::convert(const QString& input, const QString& filter)
{
    // value(0) gives an empty text when nothing was written.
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
    // The sheet name is the part of each written file's base name after "<workbook base name>-".
    // For example, "book.xlsx" writing "book-Sheet1.csv" gives "Sheet1".
    const QString prefix = QFileInfo(workbook).completeBaseName() + u'-';
    QMap<QString, QString> sheets;
    LibreOffice office;
    for (const QString& path : office.convertAll(workbook, filter)) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(file.readAll());
        // CRLF is turned into "\n" and one trailing newline is dropped, so a sheet compares with a
        // literal such as "a,b\nc,d".
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.endsWith(u'\n')) text.chop(1);
        sheets.insert(QFileInfo(path).completeBaseName().mid(prefix.size()), text);
    }
    return sheets;
}
