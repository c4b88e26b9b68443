#pragma once

#include <QString>

class ModelContext;

// The identity-document types of owners, from the dictionary the dictionary loader puts
// into the context (ModelContext::tipPasportNames).
namespace PassportTypes {

// The description of an identity-document type code; the empty text when the code is
// not in the dictionary or no dictionary is loaded. Never fails.
QString GetTipPasportName(const ModelContext& context, const QString& code);
// The code of an identity-document type described by the text, compared without regard
// to letter case; the empty text when no type has that description. Of two types with
// one description the smaller code is given.
QString GetTipPasportKod(const ModelContext& context, const QString& description);

}  // namespace PassportTypes
