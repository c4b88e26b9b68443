/*
 * Forwards a folder prompt to the shared prompts service, turning a cancel into empty text.
 */
#include "app/ServiceDialogs.h"

#include "app/AppState.h"
#include "platform/ui/Prompts.h"

namespace mdlApiFunction {

QString BrowseFolder(const QString& prompt)
{
    return app().prompts().chooseFolder(prompt, QString()).value_or(QString());
}

}  // namespace mdlApiFunction
