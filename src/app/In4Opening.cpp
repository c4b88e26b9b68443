#include "app/In4Opening.h"

#include <QScopeGuard>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/ProjectViews.h"
#include "app/cProjs.h"
#include "app/ReaderOptions.h"
#include "model/mdluchIdentify.h"
#include "platform/text/InitText.h"

template <class Read>
LoadingIn4::Outcome In4Opening::load(Read read)
{
    app().flagIn4Loading = true;
    const auto done = qScopeGuard([] { app().flagIn4Loading = false; });
    LoadingIn4::Outcome outcome = read(ReaderOptions::in4());
    app().lineNumIn4 = outcome.line;
    return outcome;
}

std::shared_ptr<mProj> In4Opening::OpenIn4(const QString& fileName)
{
    const LoadingIn4::Outcome outcome =
        load([&](const LoadingIn4::Options& options) { return m_reader.OpenIn4(fileName, options); });
    app().curProj = outcome.project;
    if (!outcome.ok()) tellFailure(fileName);
    return outcome.project;
}

bool In4Opening::OpenIn4Add(const QString& fileName)
{
    const std::shared_ptr<mProj> target = app().curProj;
    if (!target) return true;
    const LoadingIn4::Outcome outcome =
        load([&](const LoadingIn4::Options& options) { return m_reader.OpenIn4Add(target, fileName, options); });
    if (!outcome.ok()) tellFailure(fileName);
    return outcome.ok();
}

std::shared_ptr<mProj> In4Opening::addData(const QString& text)
{
    Init::SetBusy(true);
    const auto idle = qScopeGuard([] { Init::SetBusy(false); });
    const LoadingIn4::Outcome outcome =
        load([&](const LoadingIn4::Options& options) { return m_reader.addData(text, options); });
    if (!outcome.ok()) {
        app().prompts().message(QStringLiteral("Ошибка открытия файла"), Init::AppTitle());
        return nullptr;
    }
    std::shared_ptr<mProj> project = outcome.project;
    if (app().colProjs) mdluchIdentify::IdentifyUch(project, *app().colProjs);
    if (!project) {
        ProjectViews::zoomPlanAll();
        return nullptr;
    }
    app().curProj = project;
    if (app().colProjs) app().colProjs->Add(project);
    ProjectViews::showNewProject();
    return project;
}

void In4Opening::tellFailure(const QString& fileName) const
{
    app().prompts().message(QStringLiteral("Ошибка открытия файла: ") + u'\n' + fileName + u'\n' +
                                QStringLiteral("строка - ") + QString::number(app().lineNumIn4),
                            Init::AppTitle());
}
