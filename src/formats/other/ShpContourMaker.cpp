#include "formats/other/ShpContourMaker.h"

#include "model/ContourMeasure.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "platform/text/MaskRound.h"

namespace {

using Reason = ShpRecordsWithoutContour::Reason;

constexpr double SquareMetresPerHectare = 10000;

// The area (hectares) and perimeter (metres) members of a parcel or a land use.
struct MeasureMembers {
    double* area = nullptr;
    double* perimeter = nullptr;
};

MeasureMembers membersOf(ContourObject& object)
{
    if (auto* parcel = dynamic_cast<mPolygon*>(&object)) return {&parcel->AS_PlosadUch, &parcel->PS_PerimetrUch};
    if (auto* landUse = dynamic_cast<mUgodie*>(&object)) return {&landUse->AL_PlosadUg, &landUse->PL_PerimetrUg};
    return {};
}

// What the record's value leaves after the further parts' sum; the part's own measure when
// it leaves nothing.
double rest(double recordValue, double furtherSum, double own)
{
    return recordValue > furtherSum ? recordValue - furtherSum : own;
}

}  // namespace

ShpContourMaker::ShpContourMaker(mProj& project, LoadingShp::ShapesMade& made) : m_project(project), m_made(made) {}

std::optional<std::vector<ShpPolygonParts::Part>> ShpContourMaker::partsOf(const LoadingShp::Shape& shape, int record)
{
    using Flaw = ReadContour::Flaw;
    ShpPolygonParts::Sorted sorted = ShpPolygonParts::of(shape.X, shape.Y, shape.parts, &m_project.colPoints);
    switch (sorted.flaw) {
    case Flaw::None: return std::move(sorted.parts);
    case Flaw::NoVertices: m_made.withoutContour.add(Reason::NoVertices, record); break;
    case Flaw::NotFinite: m_made.withoutContour.add(Reason::NotFinite, record); break;
    case Flaw::NoArea: m_made.withoutContour.add(Reason::NoArea, record); break;
    case Flaw::NoAreaInDegrees: m_made.withoutContour.add(Reason::NoAreaInDegrees, record); break;
    case Flaw::LooksLikeDegrees: m_made.withoutContour.add(Reason::LooksLikeDegrees, record); break;
    case Flaw::SelfIntersecting: m_made.withoutContour.add(Reason::SelfIntersecting, record); break;
    case Flaw::RingsCross: m_made.withoutContour.add(Reason::RingsCross, record); break;
    }
    return std::nullopt;
}

QStringList ShpContourMaker::keys(const ShpPolygonParts::Ring& ring)
{
    return *LoadingShp::AddShpPoints(&m_project, ring.X, ring.Y, ring.placement ? &*ring.placement : nullptr);
}

void ShpContourMaker::placeRecord(ContourObject& first, const std::vector<ShpPolygonParts::Part>& parts,
                                  const QString& baseName, Holes holes, Measures measures)
{
    const MeasureMembers members = membersOf(first);
    const Share record = members.area ? Share{*members.area, *members.perimeter} : Share{};
    const bool holeLengths = measures == Measures::RecordRest && record.perimeter > 0;
    const auto shareOf = [holeLengths](const ShpPolygonParts::Part& part) {
        return Share{part.area() / SquareMetresPerHectare, part.perimeter(holeLengths)};
    };
    place(first, parts.front(), holes);
    Share further;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        const auto object = sibling(first, baseName + QStringLiteral("-%1").arg(k + 1));
        if (!object) break;
        place(*object, parts[k], holes);
        const Share share = shareOf(parts[k]);
        setMeasures(*object, share);
        further.area += share.area;
        further.perimeter += share.perimeter;
        ++m_made.furtherParts;
    }
    const Share own = shareOf(parts.front());
    if (measures == Measures::EachPart)
        setMeasures(first, own);
    else if (parts.size() > 1)
        setMeasures(first, {rest(record.area, further.area, own.area),
                            rest(record.perimeter, further.perimeter, own.perimeter)});
}

// Inner contours are keyed "c" and their object number, as the editors key them.
void ShpContourMaker::place(ContourObject& object, const ShpPolygonParts::Part& part, Holes holes)
{
    object.ColMetric = keys(part.outer);
    ContourMeasure::InnerContours* inner = ContourMeasure::innerContoursOf(object);
    if (holes == Holes::Counted || !inner) {
        m_made.innerContours += static_cast<int>(part.holes.size());
        return;
    }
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

void ShpContourMaker::setMeasures(ContourObject& object, const Share& share) const
{
    const MeasureMembers members = membersOf(object);
    if (!members.area) return;
    *members.area = MaskRound::apply(share.area, m_project.context().modelSettings().okrSquare);
    *members.perimeter = MaskRound::apply(share.perimeter, QStringLiteral("0.00"));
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
