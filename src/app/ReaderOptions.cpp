/*
 * Builds each reader's options afresh from the current settings and the fill flag, and passes the
 * application state's address as the context.
 */
#include "app/ReaderOptions.h"

#include "app/AppState.h"
#include "app/Init.h"

namespace ReaderOptions {

LoadingIn4::Options in4()
{
    LoadingIn4::Options options;
    options.razrIdDubl = app().settings.razrIdDubl;
    options.fillPolygons = Init::GetFillPolygons();
    options.context = &app();
    return options;
}

XmlReadOptions xml()
{
    XmlReadOptions options;
    options.fillPolygons = Init::GetFillPolygons();
    options.flag1051 = app().settings.flag1051;
    options.okrSquare = app().settings.okrSquare;
    options.context = &app();
    return options;
}

}  // namespace ReaderOptions
