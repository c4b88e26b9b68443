#pragma once

#include <memory>

#include "platform/wordproc/OdtDocument.h"

// In place of Writer and its office library: the current Writer document is an .odt file
// the user picks, or names anew for an empty document. The commands that write into it save
// it and show it afterwards.
namespace WriterApp {

// The current Writer document: asks for an .odt, proposing the one taken last; a name that
// does not exist yet gives a new, empty document (".odt" added when the name has no
// extension). Null when the user cancels ("no Writer") or the file cannot be read (the user
// is told why).
std::unique_ptr<OdtDocument> currentDocument();

}  // namespace WriterApp
