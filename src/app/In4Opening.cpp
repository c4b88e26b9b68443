/*
 * Runs the IN4 reader and tells the user what it gave. Every read goes through load, which sets
 * flagIn4Loading for the length of the read, takes fresh options from ReaderOptions::in4 each time
 * and copies the line reached into lineNumIn4. tellFailure then shows that line. OpenIn4 and
 * OpenIn4Add report through tellOutcome. addData shows only failures and hands the unplaced lines
 * back in BaseText.
 */
#include "app/In4Opening.h"

#include <QScopeGuard>
#include <algorithm>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/ProjectViews.h"
#include "app/cProjs.h"
#include "app/ReaderOptions.h"
#include "model/mdluchIdentify.h"
#include "platform/text/InitText.h"
#include "platform/ui/Prompts.h"

namespace {

// The unplaced records a notice lists; the rest are counted.
constexpr int kListedUnplaced = 10;

QString unplacedLine(const LoadingIn4::Unplaced& record)
{
    // An empty section means the record came before any section header.
    const QString where = record.section.isEmpty()
                              ? QStringLiteral("запись %1 стоит до первого раздела").arg(record.key)
                              : QStringLiteral("код %1 не относится к разделу %2").arg(record.key, record.section);
    return QStringLiteral("строка - %1: %2").arg(record.line).arg(where);
}

}  // namespace

template <class Read>
LoadingIn4::Outcome In4Opening::load(Read read)
{
    app().flagIn4Loading = true;
    // The guard clears the flag on any exit from the read, including an exception.
    const auto done = qScopeGuard([] { app().flagIn4Loading = false; });
    LoadingIn4::Outcome outcome = read(ReaderOptions::in4());
    // Stored before the caller calls tellFailure, which reads lineNumIn4 rather than the outcome.
    app().lineNumIn4 = outcome.line;
    return outcome;
}

std::shared_ptr<mProj> In4Opening::OpenIn4(const QString& fileName)
{
    const LoadingIn4::Outcome outcome =
        load([&](const LoadingIn4::Options& options) { return m_reader.OpenIn4(fileName, options); });
    // The outcome's project becomes current whatever the result, before the user is told.
    app().setCurrentProject(outcome.project);
    tellOutcome(fileName, outcome);
    return outcome.project;
}

bool In4Opening::OpenIn4Add(const QString& fileName)
{
    const std::shared_ptr<mProj> target = app().curProj;
    // With no current project nothing is read, and this counts as success.
    if (!target) return true;
    const LoadingIn4::Outcome outcome =
        load([&](const LoadingIn4::Options& options) { return m_reader.OpenIn4Add(target, fileName, options); });
    tellOutcome(fileName, outcome);
    return outcome.ok();
}

In4Opening::BaseText In4Opening::addData(const QString& text)
{
    Init::SetBusy(true);
    // The guard clears the busy state on every return, including the failure path.
    const auto idle = qScopeGuard([] { Init::SetBusy(false); });
    const LoadingIn4::Outcome outcome =
        load([&](const LoadingIn4::Options& options) { return m_reader.addData(text, options); });
    if (!outcome.ok()) {
        app().prompts().message(QStringLiteral("Ошибка открытия файла") + u'\n' + outcome.error, Init::AppTitle());
        return {};
    }
    BaseText read{outcome.project, unplacedLines(outcome.unplaced)};
    // With no list of open projects, both matching and adding are skipped.
    if (app().colProjs) mdluchIdentify::IdentifyUch(read.project, *app().colProjs);
    // read.project is tested only after IdentifyUch has run; a null project here only zooms the
    // plan and is returned as it is.
    if (!read.project) {
        ProjectViews::zoomPlanAll();
        return read;
    }
    app().setCurrentProject(read.project);
    if (app().colProjs) app().colProjs->Add(read.project);
    ProjectViews::showNewProject();
    return read;
}

void In4Opening::tellOutcome(const QString& fileName, const LoadingIn4::Outcome& outcome) const
{
    // A successful load may still show nothing, when every record was placed.
    if (outcome.ok())
        tellUnplaced(fileName, outcome.unplaced);
    else
        tellFailure(fileName, outcome.error);
}

void In4Opening::tellFailure(const QString& fileName, const QString& reason) const
{
    app().prompts().message(QStringLiteral("Ошибка открытия файла: ") + u'\n' + fileName + u'\n' +
                                QStringLiteral("строка - ") + QString::number(app().lineNumIn4) + u'\n' + reason,
                            Init::AppTitle());
}

QStringList In4Opening::unplacedLines(const QList<LoadingIn4::Unplaced>& unplaced)
{
    QStringList lines;
    // Example: 13 records give 10 listed lines and then "и ещё строк: 3". No records give an empty
    // list.
    for (const LoadingIn4::Unplaced& record : unplaced.first(std::min<qsizetype>(unplaced.size(), kListedUnplaced)))
        lines << unplacedLine(record);
    if (unplaced.size() > kListedUnplaced)
        lines << QStringLiteral("и ещё строк: %1").arg(unplaced.size() - kListedUnplaced);
    return lines;
}

void In4Opening::tellUnplaced(const QString& fileName, const QList<LoadingIn4::Unplaced>& unplaced) const
{
    if (unplaced.isEmpty()) return;
    const QStringList lines{QStringLiteral("Не все записи файла размещены: "), fileName};
    // The heading and file name come before the record lines, all joined by newlines under a
    // warning icon.
    app().prompts().message((lines + unplacedLines(unplaced)).join(u'\n'), Init::AppTitle(), Prompts::Icon::Warning);
}
