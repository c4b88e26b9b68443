#include "app/ShpIn4AppWriter.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "app/InitShell.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/ui/Prompts.h"

ShpIn4AppWriter::ShpIn4AppWriter()
{
    Init::SetBusy(true);
}

ShpIn4AppWriter::~ShpIn4AppWriter()
{
    Init::SetBusy(false);
}

std::shared_ptr<mProj> ShpIn4AppWriter::newProject()
{
    return std::make_shared<mProj>(&app());
}

void ShpIn4AppWriter::write(const std::shared_ptr<mProj>& project, const QString& path)
{
    QString target = path;
    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(project, target);
    if (!outcome.ok())
        app().prompts().message(QStringLiteral("Ошибка сохранения!\n") + outcome.error, Init::AppTitle(),
                                Prompts::Icon::Critical);
}
