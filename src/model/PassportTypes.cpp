#include "model/PassportTypes.h"

#include "app/AppState.h"

namespace PassportTypes {

QString GetTipPasportName(const QString& code)
{
    return app().tipPasportNames.value(code);
}

QString GetTipPasportKod(const QString& description)
{
    QString found;
    const auto& names = app().tipPasportNames;
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
        if (entry.value().compare(description, Qt::CaseInsensitive) != 0) continue;
        if (found.isEmpty() || entry.key() < found) found = entry.key();
    }
    return found;
}

}  // namespace PassportTypes
