#include "formats/other/ShpContourMaker.h"

#include "model/ContourMeasure.h"
#include "model/mProj.h"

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

}  // namespace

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

void ShpContourMaker::placeFurther(ContourObject& first, const std::vector<ShpPolygonParts::Part>& parts,
                                   const QString& baseName, bool withHoles)
{
    for (std::size_t k = 1; k < parts.size(); ++k) {
        const auto object = sibling(first, baseName + QStringLiteral("-%1").arg(k + 1));
        if (!object) return;
        withHoles ? place(*object, parts[k]) : placeOuter(*object, parts[k]);
        measure(m_project, *object);
        ++m_made.furtherParts;
    }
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
