#include "formats/other/ShpContourMaker.h"

#include <utility>

#include "formats/other/ShpPolygonFlaws.h"
#include "model/ContourMeasure.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "platform/text/MaskRound.h"

namespace {

ContourMeasure::InnerContours* innerContoursOf(ContourObject& object)
{
    if (auto* parcel = dynamic_cast<mPolygon*>(&object)) return &parcel->ColVn;
    if (auto* landUse = dynamic_cast<mUgodie*>(&object)) return &landUse->ColVn;
    return nullptr;
}

void measure(mProj& project, ContourObject& object)
{
    ContourMeasure::ComputeSq(&project, dynamic_cast<mPolygon*>(&object), dynamic_cast<mUgodie*>(&object));
}

// The area (hectares) and perimeter (metres) members of a parcel or a land use.
struct Measures {
    double* area = nullptr;
    double* perimeter = nullptr;
};

Measures measuresOf(ContourObject& object)
{
    if (auto* parcel = dynamic_cast<mPolygon*>(&object)) return {&parcel->AS_PlosadUch, &parcel->PS_PerimetrUch};
    if (auto* landUse = dynamic_cast<mUgodie*>(&object)) return {&landUse->AL_PlosadUg, &landUse->PL_PerimetrUg};
    return {};
}

// The area and perimeter of the objects together.
std::pair<double, double> sumOf(const std::vector<std::shared_ptr<ContourObject>>& objects)
{
    std::pair<double, double> sum{0, 0};
    for (const auto& object : objects) {
        const Measures part = measuresOf(*object);
        sum.first += *part.area;
        sum.second += *part.perimeter;
    }
    return sum;
}

// What the record's value leaves after the further parts' sum, rounded as measures are;
// the measured value when it leaves nothing.
void keepRest(double* target, double recordValue, double furtherSum, double measured, const QString& mask)
{
    *target = recordValue > furtherSum ? MaskRound::apply(recordValue - furtherSum, mask) : measured;
}

}  // namespace

bool ShpContourMaker::refuses(const std::vector<ShpPolygonParts::Part>& parts, int rowNumber)
{
    using Flaw = ShpPolygonFlaws::Flaw;
    switch (ShpPolygonFlaws::of(parts)) {
    case Flaw::None: return false;
    case Flaw::NoVertices: m_made.withoutVertices.push_back(rowNumber); break;
    case Flaw::NoArea: m_made.withoutArea.push_back(rowNumber); break;
    case Flaw::SelfIntersecting: m_made.selfIntersecting.push_back(rowNumber); break;
    }
    return true;
}

ShpContourMaker::ShpContourMaker(mProj& project, LoadingShp::ShapesMade& made) : m_project(project), m_made(made) {}

QStringList ShpContourMaker::keys(const ShpPolygonParts::Ring& ring)
{
    return *LoadingShp::AddShpPoints(&m_project, ring.X, ring.Y);
}

void ShpContourMaker::placeOuter(ContourObject& object, const ShpPolygonParts::Part& part)
{
    object.ColMetric = keys(part.outer);
    m_made.innerContours += static_cast<int>(part.holes.size());
}

// Inner contours are keyed "c" and their object number, as the editors key them.
void ShpContourMaker::place(ContourObject& object, const ShpPolygonParts::Part& part)
{
    object.ColMetric = keys(part.outer);
    ContourMeasure::InnerContours* inner = innerContoursOf(object);
    if (!inner) return;
    for (const ShpPolygonParts::Ring& hole : part.holes) {
        auto contour = std::make_shared<mVnutrKontur>();
        contour->ColMetric = keys(hole);
        contour->setLinkProj(mProj::sharedOf(&m_project));
        contour->Vn_ID = QLatin1Char('c') + QString::number(contour->UNIDPol);
        if (!inner->TryAdd(contour->Vn_ID, contour)) continue;
        ContourMeasure::ComputeSqObj(&m_project, *contour);
        ++m_made.innerContours;
    }
}

std::vector<std::shared_ptr<ContourObject>> ShpContourMaker::placeFurther(ContourObject& first,
                                                                          const std::vector<ShpPolygonParts::Part>& parts,
                                                                          const QString& baseName, bool withHoles)
{
    std::vector<std::shared_ptr<ContourObject>> made;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        const auto object = sibling(first, baseName + QStringLiteral("-%1").arg(k + 1));
        if (!object) break;
        withHoles ? place(*object, parts[k]) : placeOuter(*object, parts[k]);
        measure(m_project, *object);
        ++m_made.furtherParts;
        made.push_back(object);
    }
    return made;
}

void ShpContourMaker::leaveRecordRest(ContourObject& first, const std::vector<std::shared_ptr<ContourObject>>& further)
{
    const Measures target = measuresOf(first);
    if (!target.area || further.empty()) return;
    const double recordArea = *target.area;
    const double recordPerimeter = *target.perimeter;
    const auto [furtherArea, furtherPerimeter] = sumOf(further);
    measure(m_project, first);
    keepRest(target.area, recordArea, furtherArea, *target.area, m_project.context().modelSettings().okrSquare);
    keepRest(target.perimeter, recordPerimeter, furtherPerimeter, *target.perimeter, QStringLiteral("0.00"));
}

std::shared_ptr<ContourObject> ShpContourMaker::sibling(ContourObject& first, const QString& name)
{
    if (const auto* parcel = dynamic_cast<const mPolygon*>(&first)) {
        const auto made = m_project.colPolygons.Add();
        made->mVisible = parcel->mVisible;
        made->mFilling = parcel->mFilling;
        made->FileName = name;
        if (const auto document = parcel->Linked ? m_project.colDocuments.Item(parcel->LinkDoc) : nullptr) {
            made->Linked = true;
            made->LinkDoc = document->Doc_ID;
            document->LinkPolygon.Add(made->Pol_ID, made->Pol_ID);
        }
        return made;
    }
    if (const auto* landUse = dynamic_cast<const mUgodie*>(&first)) {
        const auto made = m_project.colUgodies.Add();
        made->StrOpis = landUse->StrOpis;
        made->mVisible = landUse->mVisible;
        made->mFilling = landUse->mFilling;
        made->LinkedFileName = landUse->LinkedFileName;
        return made;
    }
    return nullptr;
}
