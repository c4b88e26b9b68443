#include "model/PassportTypes.h"

#include "app/AppState.h"

namespace PassportTypes {

QString GetTipPasportName(const QString& code)
{
    return app().tipPasportNames.value(code);
}

}  // namespace PassportTypes
