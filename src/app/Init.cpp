/*
 * Answers the fill question from the application state's filling flag.
 */
#include "app/Init.h"

#include "app/AppState.h"

namespace Init {

bool GetFillPolygons()
{
    return app().flagFilling;
}

}  // namespace Init
