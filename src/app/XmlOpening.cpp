/*
 * Runs one reader call inside a wait window, then reports the outcome to the user and makes any
 * project read current.
 */
#include "app/XmlOpening.h"

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "platform/ui/WaitProgress.h"

std::shared_ptr<mProj> XmlOpening::OpenXml(const QString& fileName, LoadingXML::Outcome* outcome)
{
    const QString title = QStringLiteral("Открытие файла");
    LoadingXML::Outcome result;
    std::shared_ptr<mProj> project;
    {
        WaitProgress progress(app().waitWindow(), title);
        XmlReadOptions options = ReaderOptions::xml();
        options.progress = progress.report();
        project = m_reader.OpenXml(fileName, options, &result);
    }
    // An error hides any warnings; otherwise all warnings go into one message, one per line.
    if (!result.error.isEmpty())
        app().prompts().message(result.error, title, Prompts::Icon::Warning);
    else if (!result.warnings.isEmpty())
        app().prompts().message(result.warnings.join(u'\n'), title, Prompts::Icon::Warning);
    if (project) app().setCurrentProject(project);
    if (outcome) *outcome = result;
    return project;
}
