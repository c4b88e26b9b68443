/*
 * Implements the project of one exchange file. The constructor points each collection back at the
 * project, and the context falls back to the standalone one when none was given. The base-origin
 * and modified setters refresh the file-list row through refrState, which also marks every parcel
 * for a new box. The quarter record's IN4 getters and setters map to the BL fields through the
 * In4Record helpers. The extent is computed from the point pool, and template loading and segment
 * cutting are handed to helpers.
 */
#include "model/mProj.h"

#include <algorithm>

#include "model/ModelContext.h"
#include "model/ProjectRow.h"
#include "model/mPolygon.h"
#include "model/xml/XmlSegments.h"
#include "platform/io/SameFile.h"
#include "platform/xml/XmlElementHelpers.h"

using namespace In4Record;

mProj::mProj(ModelContext* context) : m_context(context)
{
    // The collections are members, so these back links live exactly as long as the project does.
    colDocuments.linkProj = this;
    colPolygons.linkProj = this;
    colOwners.linkProj = this;
    colPoints.linkProj = this;
    colUgodies.linkProj = this;
    colSmejnik.linkProj = this;
}

const ModelContext& mProj::context() const
{
    // A project made without a context still gives callers a reference, never null.
    return m_context ? *m_context : ModelContext::standalone();
}

const ModelContext& mProj::contextOf(const mProj* project)
{
    return project ? project->context() : ModelContext::standalone();
}

std::shared_ptr<mProj> mProj::sharedOf(mProj* project)
{
    // lock() is empty when no std::shared_ptr owns the project, which then gives null; the cast
    // turns the locked link back into an mProj pointer.
    return project ? std::static_pointer_cast<mProj>(project->weak_from_this().lock()) : nullptr;
}

mProj::~mProj() = default;

void mProj::setIFromBase(bool value)
{
    m_fromBase = value;
    refrState();
}

void mProj::setIFullFileName(const QString& path)
{
    m_fullFileName = path;
    // The last separator of either kind wins: "D:/work\q.in4" has "/" at 2 and "\" at 7, so the
    // name is "q.in4"; with neither, -1 + 1 takes the whole path.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    iFileName = path.mid(slash + 1);
}

void mProj::setIPrModify(bool value)
{
    m_modified = value;
    refrState();
}

void mProj::markWritten(const QString& writtenFile)
{
    if (SameFile::leadToOneFile(writtenFile, m_fullFileName)) setIPrModify(false);
}

void mProj::setDS_L(const PartList& parts)
{
    setText(parts, 0, DS_KodKOATU);
}

QString mProj::DS_L()
{
    // Item(1) is the first parcel; with no parcels nothing is written and only the code is
    // returned.
    if (const auto firstParcel = colPolygons.Item(1)) firstParcel->writeLocationXml();
    return textRecord(DS_KodKOATU);
}

void mProj::setSD_L(const PartList& parts)
{
    setText(parts, 0, SD_ZonaCadastr);
}

QString mProj::SD_L() const
{
    return textRecord(SD_ZonaCadastr);
}

void mProj::setBC_L(const PartList& parts)
{
    setText(parts, 0, BC_KvartalCadastr);
}

QString mProj::BC_L() const
{
    return textRecord(BC_KvartalCadastr);
}

void mProj::setSZ_L(const PartList& parts)
{
    setText(parts, 0, SZ_EdIzmSQ);
}

QString mProj::SZ_L() const
{
    return textRecord(SZ_EdIzmSQ);
}

void mProj::setHS_L(const PartList& parts)
{
    setText(parts, 0, HS_SystVisot);
}

QString mProj::HS_L() const
{
    return textRecord(HS_SystVisot);
}

void mProj::setGL_L(const PartList& parts)
{
    setText(parts, 0, GL_PIBnachVikVlad);
}

QString mProj::GL_L() const
{
    return textRecord(GL_PIBnachVikVlad);
}

void mProj::setZM_L(const PartList& parts)
{
    setText(parts, 0, ZM_PIBzemResurs);
}

QString mProj::ZM_L() const
{
    return textRecord(ZM_PIBzemResurs);
}

void mProj::setMB_L(const PartList& parts)
{
    setNumber(parts, 0, MB_OhibkaPloshadiUch);
}

QString mProj::MB_L() const
{
    return length(MB_OhibkaPloshadiUch);
}

void mProj::setPB_L(const PartList& parts)
{
    setNumber(parts, 0, PB_Perimetr);
}

QString mProj::PB_L() const
{
    return length(PB_Perimetr);
}

void mProj::setAB_L(const PartList& parts)
{
    setNumber(parts, 0, AB_SQkv);
}

QString mProj::AB_L() const
{
    return area(AB_SQkv);
}

void mProj::setCS_L(const PartList& parts)
{
    // The code's first part is trimmed, the second part kept as given.
    setTrimmed(parts, 0, CS_Systkoord1Kod);
    setText(parts, 1, CS_Systkoord2Param);
}

QString mProj::CS_L() const
{
    return joinParts({CS_Systkoord1Kod, CS_Systkoord2Param});
}

void mProj::refrState()
{
    // Parcels are marked even when the project has no row in the list.
    for (const auto& parcel : colPolygons) parcel->flagMod = true;
    if (!iList) return;

    const ProjectRow::StateIcon changes =
        m_modified ? ProjectRow::StateIcon{QStringLiteral("Asave"), QStringLiteral("Применить изменения")}
                   : ProjectRow::StateIcon{QStringLiteral("Nsave"), QStringLiteral("Без изменений")};
    const ProjectRow::StateIcon baseState{QStringLiteral("Nbase"), QStringLiteral("Соответствует данным в базе")};
    const ProjectRow::StateIcon origin = m_fromBase
                                             ? ProjectRow::StateIcon{QStringLiteral("base"), QStringLiteral("Источник - база")}
                                             : ProjectRow::StateIcon{QStringLiteral("Nbase"), QString()};
    iList->showState(changes, baseState, origin, iFileName, m_fullFileName);
    // Only reached with a row, after it is shown; pFake stays set once set.
    if (iFileName.contains(QLatin1Char('_'))) pFake = true;
}

mProj::Extent mProj::GetBoundingBox() const
{
    Extent box;
    for (const auto& point : colPoints) {
        const double x = point->X_Full(), y = point->Y_Full();
        // The first point seeds all four bounds; after it, points (3,5) then (1,7) give minX 1,
        // minY 5, maxX 3, maxY 7.
        box.minX = box.empty ? x : std::min(box.minX, x);
        box.minY = box.empty ? y : std::min(box.minY, y);
        box.maxX = box.empty ? x : std::max(box.maxX, x);
        box.maxY = box.empty ? y : std::max(box.maxY, y);
        box.empty = false;
    }
    return box;
}

void mProj::setMSelected(bool selected)
{
    m_selected = selected;
    colPoints.setVisible(ColMetric, selected);
}

bool mProj::CreateXMLF(QString* error)
{
    return XmlElementHelpers::loadTemplate(mDOMDocument, context().programFolder, error);
}

qint32 mProj::ObjectIDSerial()
{
    return ++m_objectSerial;
}

// --- XML metric ---

void mProj::CreateSegmentsForProj()
{
    XmlSegments::CreateSegmentsForProj(*this);
}

void mProj::CollPointToSegment(const QStringList& rCollectPoint)
{
    XmlSegments::CollPointToSegment(*this, rCollectPoint);
}

// --- end XML metric ---
