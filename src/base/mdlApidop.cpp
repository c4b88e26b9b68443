/*
 * Wraps the service folder browser so that cancelling yields the caller's default folder.
 */
#include "base/mdlApidop.h"

#include "app/ServiceDialogs.h"

namespace mdlApidop {

QString BrowseFolderEx(const QString& prompt, const QString& defaultFolder)
{
    const QString chosen = mdlApiFunction::BrowseFolder(prompt);
    return chosen.isEmpty() ? defaultFolder : chosen;
}

}  // namespace mdlApidop
