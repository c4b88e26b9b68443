/*
 * Runs soffice as a separate process for each conversion. Its user profile and its "out" output
 * folder both sit in the instance's temporary work folder. Success is judged only by the expected
 * output file appearing. A failure sets m_error and returns an empty path.
 */
#include "support/LibreOfficeConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

LibreOfficeConvert::LibreOfficeConvert() = default;

QString LibreOfficeConvert::convert(const QString& input, const QString& filter)
{
    const QString outFolder = m_work.filePath(QStringLiteral("out"));
    QDir().mkpath(outFolder);
    // The expected output is the input's base name plus the filter's part before the first colon:
    // "report.odt" with "txt:Text (encoded):UTF8" gives out/report.txt.
    const QString extension = filter.section(u':', 0, 0);
    const QString output = QDir(outFolder).filePath(QFileInfo(input).completeBaseName() + u'.' + extension);
    // Any earlier file of that name is removed so that it cannot be taken for this run's output.
    QFile::remove(output);
    // -env:UserInstallation takes a file URL, not a plain path.
    const QString profile = QUrl::fromLocalFile(m_work.filePath(QStringLiteral("profile"))).toString();
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=") + profile,
                                             QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                             QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"),
                                             outFolder, input});
    // soffice gets 20 seconds to start and 180 seconds to finish; a run that does not finish is
    // killed.
    if (!office.waitForStarted(20000)) {
        m_error = QStringLiteral("LibreOffice (soffice) does not start: ") + office.errorString();
        return {};
    }
    if (!office.waitForFinished(180000)) {
        office.kill();
        m_error = QStringLiteral("LibreOffice did not finish");
        return {};
    }
    if (!QFileInfo::exists(output)) {
        m_error = QStringLiteral("LibreOffice wrote nothing: ") + QString::fromLocal8Bit(office.readAll());
        return {};
    }
    return output;
}

QString LibreOfficeConvert::convertToText(const QString& input)
{
    const QString output = convert(input, QStringLiteral("txt:Text (encoded):UTF8"));
    QFile file(output);
    if (output.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}
