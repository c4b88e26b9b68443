#pragma once

#include <QString>

// The XML post-processor of the program (the XML writer's, so that a site's own one, or
// a test's, serves every saved file) run on a finished file; the default one when the
// program has no readers and writers yet.
namespace ProgramPostProcessor {

void runOn(const QString& path);

}  // namespace ProgramPostProcessor
