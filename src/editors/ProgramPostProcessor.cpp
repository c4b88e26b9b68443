/*
 * Runs on a finished file the post-processor made by the XML writer's factory when the program has
 * readers and writers and the factory is set, else a default clsXmlPostProcess.
 */
#include "editors/ProgramPostProcessor.h"

#include <memory>

#include "app/AppState.h"
#include "formats/mIOfile.h"
#include "formats/xml/SavingXML.h"
#include "formats/xml/clsXmlPostProcess.h"

namespace ProgramPostProcessor {

void runOn(const QString& path)
{
    const SavingXML* writer = app().ioFiles ? &app().ioFiles->SavingXML() : nullptr;
    const std::unique_ptr<clsXmlPostProcess> processor =
        writer && writer->makePostProcessor ? writer->makePostProcessor() : std::make_unique<clsXmlPostProcess>();
    // A factory that returns null runs nothing.
    if (processor) processor->runOn(path);
}

}  // namespace ProgramPostProcessor
