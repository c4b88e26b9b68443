/*
 * Implements the adjacent parcel's XML side. Its AdjacentUnitInfo block is built lazily in the
 * linked project's document, replaced by a block read from a file, and dropped when the parcel
 * moves to another project. Shape, boundary and length work goes to shared XML helpers, each
 * skipped without a project.
 */
#include "model/mSmejnik.h"

#include "model/XmlSkeleton.h"
#include "model/mProj.h"
#include "model/xml/XmlBoundary.h"
#include "model/xml/XmlPolylines.h"
#include "model/xml/XmlShapes.h"
#include "platform/xml/XmlOps.h"

using XmlElementHelpers::ParentRule;

void mSmejnik::setLinkProj(const std::shared_ptr<mProj>& project)
{
    linkTo(project);
    // Only the handle is dropped, without removing the element, so the next AdjacentUnitInfo call
    // builds a block in the new project's document; unlinking keeps the block.
    if (project) m_adjacentUnitInfo = XmlElem();
}

XmlElem mSmejnik::AdjacentUnitInfo()
{
    if (!m_adjacentUnitInfo) CreateXMLAdjacentUnitInfo();
    return m_adjacentUnitInfo;
}

void mSmejnik::setAdjacentUnitInfo(XmlElem block)
{
    // Setting the same block again removes nothing.
    if (m_adjacentUnitInfo && m_adjacentUnitInfo != block) XmlOps::remove(m_adjacentUnitInfo);
    m_adjacentUnitInfo = block;
}

void mSmejnik::setNM_L(const In4Record::PartList& parts)
{
    // Parts "land", " reserve" give "land, reserve": the text between commas is kept as read.
    NM_PibVlasn = parts.join(QLatin1Char(','));
}

// The reader joins the name again from the pieces between its commas, which it keeps.
QString mSmejnik::NM_L() const
{
    return In4Record::textRecord(NM_PibVlasn, In4Record::Dash);
}

void mSmejnik::CreateXMLAdjacentUnitInfo()
{
    XmlDoc* doc = projectDocument();
    if (!doc) return;
    m_adjacentUnitInfo = doc->createElement(QStringLiteral("AdjacentUnitInfo"));
    XmlSkeleton::build(*doc, m_adjacentUnitInfo,
                       u"CadastralNumber,AdjacentBoundary,Proprietor,AdditionalInfoBlock(AdditionalInfo)",
                       ParentRule::Required);
}

XmlElem mSmejnik::cXMLelem(XmlElem parent, const QString& name)
{
    XmlDoc* doc = projectDocument();
    return doc ? XmlElementHelpers::cXMLelem(*doc, parent, name, ParentRule::Required) : XmlElem();
}

void mSmejnik::CreateXMLNaturalPersonInfo(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLNaturalPersonInfo(*doc, parent, ParentRule::Required);
}

void mSmejnik::CreateXMLLegalEntityInfo(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLLegalEntityInfo(*doc, parent, ParentRule::Required);
}

void mSmejnik::CreateXMLAdress(XmlElem parent)
{
    if (XmlDoc* doc = projectDocument()) XmlShapes::CreateXMLAdress(*doc, parent, ParentRule::Required);
}

// --- XML metric ---

void mSmejnik::CreateXMLBoundary(XmlElem refParent)
{
    if (const auto owner = project()) XmlBoundary::CreateXMLBoundary(*owner, *this, refParent);
}

double mSmejnik::DlinaSmej() const
{
    const auto owner = project();
    return owner ? XmlPolylines::DlinaSmej(*owner, *this) : 0.0;
}

// --- end XML metric ---
