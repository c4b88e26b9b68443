#include "app/ShpIn4AppWriter.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "app/InitShell.h"
#include "formats/in4/SavingIn4.h"
#include "model/mIOfile.h"
#include "platform/ui/Prompts.h"

ShpIn4AppWriter::ShpIn4AppWriter() : m_former(app().curProj)
{
    Init::SetBusy(true);
}

ShpIn4AppWriter::~ShpIn4AppWriter()
{
    app().curProj = m_former;
    Init::SetBusy(false);
}

void ShpIn4AppWriter::begin(const std::shared_ptr<mProj>& project)
{
    app().curProj = project;
}

void ShpIn4AppWriter::write(const std::shared_ptr<mProj>& project, const QString& path)
{
    if (app().curProj != project) app().curProj = project;
    QString target = path;
    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(target);
    if (!outcome.ok())
        app().prompts().message(QStringLiteral("Ошибка сохранения!\n") + outcome.error, Init::AppTitle(),
                                Prompts::Icon::Critical);
}
