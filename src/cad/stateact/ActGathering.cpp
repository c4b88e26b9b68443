/*
 * Fills the state act's shared state from a project: one contour column per document, then one per
 * adjacent parcel, plus parallel lists of names and parcel numbers. A one-use Gathering object
 * carries a run. start clears the state, addDocument and addAdjacent append in matching order, and
 * run finally publishes the finished ContourTable into gakt() as an immutable shared copy. Missing
 * parcels or owners are collected in a GatherOutcome that LoadAllUchastki reports to the user.
 */
#include "cad/stateact/ActGathering.h"

#include <cmath>

#include "app/AppState.h"
#include "cad/stateact/GAktState.h"
#include "geometry/clsArrayUtil.h"
#include "geometry/clsGeomUtil.h"
#include "geometry/mdlGeomKv.h"
#include "model/mProj.h"
#include "platform/text/InitText.h"
#include "platform/text/MaskRound.h"

namespace mdlGAkt {

namespace {

// A parcel number of this length ends in the parcel's own four-digit number.
constexpr qsizetype kFullParcelNumber = 7;

// One unit of the mask's last decimal: 0.01 for "0.00", 1 for "0".
double toleranceOf(const QString& mask)
{
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    // Only digits after the first point count: "0.000" gives 3 decimals, so 10^-3.
    const qsizetype decimals = point < 0 ? 0 : mask.size() - point - 1;
    return std::pow(10.0, -static_cast<double>(decimals));
}

QString cadastralNumber(const mProj& project, const mPolygon* parcel)
{
    // Unlike KadNomOrBlanks, nothing is trimmed, and any missing part yields an empty string
    // rather than blanks.
    if (!parcel || parcel->SC_NomUch.size() != kFullParcelNumber) return {};
    if (project.DS_KodKOATU.isEmpty() || project.SD_ZonaCadastr.isEmpty() || project.BC_KvartalCadastr.isEmpty())
        return {};
    return QStringList{project.DS_KodKOATU, project.SD_ZonaCadastr, project.BC_KvartalCadastr,
                       parcel->SC_NomUch.right(4)}
        .join(QLatin1Char(':'));
}

QString firstKey(const KeyedList<QString>& keys)
{
    // keyAt counts from 1, so this is the first linked key.
    return keys.keyAt(1);
}

class Gathering {
public:
    Gathering(mProj& project, GatherScope scope)
        : m_project(project)
        , m_scope(scope)
        , m_mask(project.context().modelSettings().okrCoord)
        , m_state(gakt())
        , m_sheet(app().sheet)
    {
    }

    GatherOutcome run()
    {
        start();
        // Documents come before adjacent parcels, so column i (from 0) among the first gaDocCount
        // columns is document i + 1.
        for (int i = 1; i <= m_project.colDocuments.Count(); ++i) addDocument(m_project.colDocuments.Item(i));
        for (int n = 1; n <= m_project.colSmejnik.Count(); ++n) addAdjacent(n);
        m_table.ringCount = m_state.gaDocCount;
        m_table.tolerance = toleranceOf(m_mask);
        // m_table is moved out here, so run must be called only once per Gathering.
        m_state.gaKontur = std::make_shared<const ContourTable>(std::move(m_table));
        return m_outcome;
    }

private:
    void start()
    {
        // Counts are taken before any column is added; the reserve below uses them for the exact
        // column count.
        m_state.gaDocCount = m_project.colDocuments.Count();
        m_state.gaSmejCount = m_project.colSmejnik.Count();
        m_state.gaNomUch.clear();
        m_state.gaPlosad.clear();
        m_state.gaDocument.reset();
        m_state.gaPolygon.reset();
        m_state.gaOwner.reset();
        m_state.gaSmejnik.reset();
        m_sheet.docOwnerName.clear();
        m_sheet.docKadNom.clear();
        m_table.columns.reserve(static_cast<size_t>(m_state.gaDocCount + m_state.gaSmejCount));
    }

    void addDocument(const std::shared_ptr<mDocument>& document)
    {
        const auto parcel = m_project.colPolygons.Item(firstKey(document->LinkPolygon));
        const auto owner = m_project.colOwners.Item(firstKey(document->LinkOwner));
        // Recorded for the report; the column below is still pushed.
        if (!parcel) m_outcome.withoutParcel << document->Doc_ID;
        if (!owner) m_outcome.withoutOwner << document->Doc_ID;
        m_sheet.docOwnerName.push_back(owner ? owner->NM_PibVlasn : QString());
        m_state.gaNomUch.push_back(parcel ? parcel->SC_NomUch : QString());
        ContourColumn contour = parcel ? contourOf(parcel->ColMetric) : ContourColumn{};
        // Document contours are made clockwise; adjacent contours keep their stored direction.
        if (!clsGeomUtil().IsClockwise(contour.x, contour.y)) clsArrayUtil().ReverseXY(contour.x, contour.y);
        m_table.columns.push_back(std::move(contour));
        if (m_scope == GatherScope::Act) keepActData(document, parcel, owner);
    }

    void keepActData(const std::shared_ptr<mDocument>& document, const std::shared_ptr<mPolygon>& parcel,
                     const std::shared_ptr<mOwner>& owner)
    {
        m_state.gaPlosad.push_back(parcel ? parcel->AS_PlosadUch : 0.0);
        m_sheet.docKadNom.push_back(cadastralNumber(m_project, parcel.get()));
        // These are overwritten per document, so after the run they hold the last document's
        // objects.
        m_state.gaDocument = document;
        m_state.gaPolygon = parcel;
        m_state.gaOwner = owner;
    }

    void addAdjacent(int n)
    {
        const auto adjacent = m_project.colSmejnik.Item(n);
        m_sheet.docOwnerName.push_back(adjacent->NM_PibVlasn);
        // Adjacent parcels are named "sm" plus their position, e.g. "sm3" for the third.
        m_state.gaNomUch.push_back(QStringLiteral("sm") + QString::number(n));
        m_table.columns.push_back(contourOf(adjacent->ColMetric));
        if (m_scope == GatherScope::Act) m_state.gaSmejnik = adjacent;
    }

    ContourColumn contourOf(QStringList& keys) const
    {
        // DelDublPointId edits the caller's key list in the model itself, before the points are
        // read.
        mdlGeomKv::DelDublPointId(keys);
        ContourColumn contour;
        contour.x.reserve(static_cast<size_t>(keys.size()));
        contour.y.reserve(static_cast<size_t>(keys.size()));
        for (const QString& key : keys) {
            const auto point = m_project.colPoints.Item_ID(key);
            if (!point) continue;
            // Coordinates are rounded by the coordinate format read once at construction.
            contour.x.push_back(MaskRound::apply(point->X_Full(), m_mask));
            contour.y.push_back(MaskRound::apply(point->Y_Full(), m_mask));
        }
        return contour;
    }

    mProj& m_project;
    GatherScope m_scope;
    const QString m_mask;
    State& m_state;
    SheetState& m_sheet;
    ContourTable m_table;
    GatherOutcome m_outcome;
};

}  // namespace

QString GatherOutcome::report() const
{
    QStringList lines;
    if (!withoutParcel.isEmpty())
        lines << QStringLiteral("Документы без участка: ") + withoutParcel.join(QStringLiteral(", "));
    if (!withoutOwner.isEmpty())
        lines << QStringLiteral("Документы без владельца: ") + withoutOwner.join(QStringLiteral(", "));
    // A complete gathering gives an empty report and no closing line.
    if (lines.isEmpty()) return {};
    lines << QStringLiteral("Их контуры и имена оставлены пустыми.");
    return lines.join(QLatin1Char('\n'));
}

GatherOutcome GatherContours(mProj& project, GatherScope scope)
{
    return Gathering(project, scope).run();
}

void LoadAllUchastki()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    // Always the Act scope, so areas, cadastral numbers and current objects are filled too.
    const GatherOutcome outcome = GatherContours(*project, GatherScope::Act);
    if (!outcome.complete())
        app().prompts().message(outcome.report(), QStringLiteral("Внимание"), Prompts::Icon::Warning);
}

}  // namespace mdlGAkt
