/*
 * Holds one process-wide hook, empty until setHook; failsAt reports false while none is installed.
 */
#include "platform/io/WriteFaults.h"

namespace WriteFaults {

namespace {

Hook& installed()
{
    static Hook hook;
    return hook;
}

}  // namespace

void setHook(Hook hook)
{
    installed() = std::move(hook);
}

bool failsAt(Stage stage, const QString& path)
{
    const Hook& hook = installed();
    return hook && hook(stage, path);
}

}  // namespace WriteFaults
