#include "office/CardCadastralNumber.h"

#include "model/mPolygon.h"
#include "model/mProj.h"

namespace mdlRegCard {

QString CardCadastralNumber(const mProj& project, const mPolygon& parcel)
{
    QString number = (project.DS_KodKOATU + u':' + project.SD_ZonaCadastr).trimmed();
    const QString quarter = parcel.SC_NomUch.left(3);
    if (quarter == project.BC_KvartalCadastr) number += u':' + quarter + u':' + parcel.SC_NomUch.right(4);
    return number;
}

}  // namespace mdlRegCard
