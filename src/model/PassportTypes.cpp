/*
 * Looks up identity-document types in the context's dictionary, in both directions.
 */
#include "model/PassportTypes.h"

#include "model/ModelContext.h"

namespace PassportTypes {

QString GetTipPasportName(const ModelContext& context, const QString& code)
{
    return context.tipPasportNames.value(code);
}

QString GetTipPasportKod(const ModelContext& context, const QString& description)
{
    QString found;
    const auto& names = context.tipPasportNames;
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
        if (entry.value().compare(description, Qt::CaseInsensitive) != 0) continue;
        // Among the matches the smallest key wins by text comparison, so "10" beats "2", whatever
        // the dictionary's order.
        if (found.isEmpty() || entry.key() < found) found = entry.key();
    }
    return found;
}

}  // namespace PassportTypes
