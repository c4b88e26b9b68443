#include "app/XmlOpening.h"

#include "app/AppState.h"
#include "app/ReaderOptions.h"

std::shared_ptr<mProj> XmlOpening::OpenXml(const QString& fileName, LoadingXML::Outcome* outcome)
{
    LoadingXML::Outcome result;
    std::shared_ptr<mProj> project = m_reader.OpenXml(fileName, ReaderOptions::xml(), &result);
    const QString title = QStringLiteral("Открытие файла");
    if (!result.error.isEmpty())
        app().prompts().message(result.error, title, Prompts::Icon::Warning);
    else if (!result.warnings.isEmpty())
        app().prompts().message(result.warnings.join(u'\n'), title, Prompts::Icon::Warning);
    if (project) app().curProj = project;
    if (outcome) *outcome = result;
    return project;
}
