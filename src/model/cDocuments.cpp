#include "model/cDocuments.h"

#include "model/ModelContext.h"
#include "model/mProj.h"

void cDocuments::added(mDocument& element)
{
    const ModelSettings& settings = mProj::contextOf(linkProj).modelSettings();
    element.TD_TipTechDok3_PidprVikon = settings.NazvOrganiz;
    element.TD_TipTechDok4_PIBVikonav = settings.Ispoln;
}
