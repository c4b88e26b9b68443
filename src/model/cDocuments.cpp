#include "model/cDocuments.h"

#include "app/AppState.h"

void cDocuments::added(mDocument& element)
{
    element.TD_TipTechDok3_PidprVikon = app().settings.NazvOrganiz;
    element.TD_TipTechDok4_PIBVikonav = app().settings.Ispoln;
}
