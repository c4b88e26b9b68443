#pragma once

#include <QString>
#include <memory>

#include "model/ContourObject.h"
#include "platform/xml/XmlDoc.h"

// An inner contour (hole) of a parcel or of a land use, held in its owner's ColVn; its
// area is taken off its owner's area. The name is the transliterated "внутрішній контур".
class mVnutrKontur : public ContourObject {
public:
    static constexpr quint32 kWhite = 16777215;

    // Key in the owner's ColVn ("c" and the contour's UNIDPol where the callers make it).
    QString Vn_ID;
    qint32 o_Id = 7;
    // Area in hectares rounded as the area format says, and not rounded; perimeter in
    // metres to two decimals (ContourMeasure::ComputeSqObj).
    double vnSquare = 0;
    double vnSquareFull = 0;
    double vnPerimetr = 0;
    // Fill colour of the hole on the plan, red in the low byte.
    quint32 colorZ = kWhite;
    // The contour changed since its box and centre were last computed.
    bool flagMod = false;
    bool mVisible = false;
    quint32 mColor = 0;
    bool mFilling = false;

    // Keeps the project and, when one is given, draws the next object number from it.
    void setLinkProj(const std::shared_ptr<mProj>& project) { linkTo(project); }
};
