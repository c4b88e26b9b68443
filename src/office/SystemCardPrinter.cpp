/*
 * Prints a document in two steps. A headless office program first converts it to PDF inside a
 * temporary folder, and the spooler then prints the chosen pages. print drives both steps through
 * run, which starts a process, waits with a timeout and checks how it exited. fail records the
 * reason in m_lastError and returns false, so every failed print leaves lastError set. The
 * temporary folder, holding the PDF and the office profile, is removed when print returns.
 */
#include "office/SystemCardPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// Conversion is given up to three minutes and spooling up to one minute.
constexpr int kConvertTimeoutMs = 180000;
constexpr int kSpoolTimeoutMs = 60000;
}  // namespace

SystemCardPrinter::SystemCardPrinter(QString officeProgram, QString lpProgram)
    : m_officeProgram(std::move(officeProgram))
    , m_lpProgram(std::move(lpProgram))
{
}

bool SystemCardPrinter::print(const QString& document, int firstPage, int lastPage, int copies)
{
    QTemporaryDir work;
    if (!work.isValid()) return fail(QStringLiteral("нет временной папки"));
    // A profile inside the temporary folder, passed as a file URL, keeps the conversion separate
    // from the user's usual office profile.
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    if (!run(m_officeProgram,
             {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"),
              QStringLiteral("pdf"), QStringLiteral("--outdir"), work.path(), document},
             kConvertTimeoutMs))
        return false;
    // The converter names its output after the document's base name, so "карточка.docx" becomes
    // "карточка.pdf" in the work folder.
    const QString pdf = QDir(work.path()).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
    if (!QFileInfo::exists(pdf)) return fail(QStringLiteral("документ не преобразован в PDF: ") + document);
    // lp gets the copy count with -n and the page range with -P; for example, page 2 alone is
    // passed as "2-2".
    return run(m_lpProgram,
               {QStringLiteral("-n"), QString::number(copies), QStringLiteral("-P"),
                QStringLiteral("%1-%2").arg(firstPage).arg(lastPage), pdf},
               kSpoolTimeoutMs);
}

bool SystemCardPrinter::run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    // Output and errors are merged, so the failure message carries whatever the program wrote.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) return fail(QStringLiteral("не запускается %1").arg(program));
    if (!process.waitForFinished(timeoutMs)) {
        // A process that timed out is killed and waited for before the failure is reported.
        process.kill();
        process.waitForFinished();
        return fail(QStringLiteral("%1 не завершился вовремя").arg(program));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(QStringLiteral("%1: %2").arg(program, QString::fromLocal8Bit(process.readAll()).trimmed()));
    return true;
}

bool SystemCardPrinter::fail(const QString& error)
{
    m_lastError = error;
    return false;
}
