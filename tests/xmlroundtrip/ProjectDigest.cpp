#include "ProjectDigest.h"

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "platform/xml/XmlOps.h"

namespace ProjectDigest {

namespace {

// A contour as the coordinates of its vertices: the reader keys points by their UIDP,
// so keys may differ where the places may not. A read ring repeats its first vertex at
// its end, which a drawn one does not; the repetition is left out.
QString place(const mProj& project, QStringList contour)
{
    if (contour.size() > 1 && contour.first() == contour.last()) contour.removeLast();
    QStringList out;
    for (const QString& key : contour) {
        const auto point = project.colPoints.Item_ID(key);
        out << (point ? QStringLiteral("%1;%2").arg(point->X_Full(), 0, 'f', 2).arg(point->Y_Full(), 0, 'f', 2)
                      : QStringLiteral("missing ") + key);
    }
    return out.join(QLatin1Char(' '));
}

QString textIn(XmlElem block, const char* path)
{
    return XmlOps::text(XmlOps::selectSingle(block, QLatin1String(path)));
}

}  // namespace

// What the file carries of an owner. The file has one document-kind code per ground,
// from the XML dictionary or else the IN4 one; it reads back as the XML code.
QStringList owners(const mProj& project)
{
    QStringList out;
    for (const auto& owner : project.colOwners) {
        const QString grounds = owner->PZO_PidstNad_KodXML.isEmpty() ? owner->PZO_PidstNad1_Kod : owner->PZO_PidstNad_KodXML;
        out << QStringList{owner->NM_L(), owner->VP_L(), owner->AU_L(), owner->KZ_L(), owner->EV_L(), owner->KF_L(),
                           owner->KU_L(), owner->PP_L(), grounds, owner->PZO_PidstNad2_Data,
                           owner->PZO_PidstNad3_NomRih, owner->PZO_Dop}
                   .join(QLatin1Char('\n'));
    }
    return out;
}

// What the file carries of a land use of any kind. LandCode is compared rather than the
// members: six characters read back as a KVZU code. A restriction's own code stays in its
// block only. The number and the area of a lease, sublease or restriction are not in
// the file; the read gives them its own.
QStringList landUses(const mProj& project)
{
    QStringList out;
    for (const auto& use : project.colUgodies) {
        const bool landParcel = use->StrOpis == mUgodie::kLandUse;
        QStringList fields{use->StrOpis, use->LC_L(), use->PL_L(), use->ML_L(), use->LM_L(),
                           use->LS_ObmPravVlas2_PidstVst, use->LS_ObmPravVlas3_Termin, use->LS_ObmPravVlas4_DataReg,
                           use->LS_ObmPravVlas5_RegNomDoc, use->LE_L(), use->SL_L(), use->MO_L(),
                           place(project, use->ColMetric)};
        use->CN_L();
        if (landParcel)
            fields << QString::number(use->CI_L()) << use->AL_L() << textIn(use->LandParcelInfo(), "//LandCode");
        out << fields.join(QLatin1Char('\n'));
    }
    return out;
}

QStringList adjacentParcels(const mProj& project)
{
    QStringList out;
    for (const auto& adjacent : project.colSmejnik)
        out << QStringList{adjacent->NM_L(), adjacent->SMjNamePib, adjacent->urlico ? QStringLiteral("legal") : QString(),
                           place(project, adjacent->ColMetric)}
                   .join(QLatin1Char('\n'));
    return out;
}

// The read parcel's number is the quarter's followed by the file's four digits.
QStringList parcels(const mProj& project)
{
    QStringList out;
    for (const auto& parcel : project.colPolygons) {
        out << parcel->SC_NomUch.right(4) << QString::number(parcel->AS_PlosadUch) << parcel->AD_AdressUch2_NasNaz
            << parcel->AD_AdressUch4_PrNazva << parcel->AD_AdressUch5_NomBud << place(project, parcel->ColMetric);
        for (const auto& hole : parcel->ColVn) out << place(project, hole->ColMetric);
    }
    return out;
}

QStringList basis(const mDocument& document)
{
    return {document.PZ_PidstNad1_Kod, document.PZ_PidstNad2_Data, document.PZ_PidstNad3_NomRih};
}

QStringList quarter(const mProj& project)
{
    return {project.DS_KodKOATU, project.SD_ZonaCadastr, project.BC_KvartalCadastr, project.SZ_EdIzmSQ,
            project.CS_Systkoord1Kod, project.CS_Systkoord2Param, project.HS_SystVisot, project.GL_PIBnachVikVlad,
            project.ZM_PIBzemResurs};
}

QStringList document(const mDocument& document)
{
    return basis(document) << document.TD_TipTechDok3_PidprVikon << document.TD_TipTechDok4_PIBVikonav;
}

std::string shown(const QStringList& objects)
{
    return objects.join(QStringLiteral("\n--\n")).toStdString();
}

}  // namespace ProjectDigest
