#include "formats/xml/XmlLandRightsReading.h"

#include "formats/xml/XmlBoundaryLines.h"
#include "formats/xml/XmlContourReading.h"
#include "formats/xml/XmlReadContext.h"
#include "model/ContourMeasure.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "platform/text/InitText.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace XmlLandRightsReading {

namespace {

// Inner contours are drawn green on the plan.
constexpr quint32 kInnerContourColour = 65280;

std::shared_ptr<mUgodie> addLandUse(XmlReadContext& ctx, const BlockKind& kind)
{
    auto landUse = ctx.project().colUgodies.Add();
    landUse->mVisible = true;
    landUse->mFilling = ctx.options().fillPolygons;
    landUse->Linked = true;
    if (ctx.polygon) {
        landUse->LinkPol = ctx.polygon->Pol_ID;
        ctx.polygon->ColUgodie.TryAdd(landUse->Ug_ID, landUse->Ug_ID);
    }
    landUse->StrOpis = kind.kind;
    return landUse;
}

// Each "Boundary" of the block's inner contours is one inner contour of the land use.
void readInnerContours(XmlReadContext& ctx, mUgodie& landUse, XmlElem block, const QString& internalsPath)
{
    const XmlElem internals = XmlOps::selectSingle(block, internalsPath);
    if (!internals) return;
    XmlBoundaryLines boundaries(ctx);
    for (const XmlElem& boundary : XmlOps::selectNodes(internals, QStringLiteral("Boundary"))) {
        const XmlContour contour = boundaries.readLines(XmlOps::selectNodes(boundary, QStringLiteral(".//Line")),
                                                        QStringLiteral("внутренний контур угодья"));
        auto inner = std::make_shared<mVnutrKontur>();
        inner->ColMetric = contour.keys;
        inner->setLinkProj(ctx.projectPtr());
        inner->Vn_ID = QLatin1Char('c') + QString::number(inner->UNIDPol);
        if (!landUse.ColVn.TryAdd(inner->Vn_ID, inner)) continue;
        ContourMeasure::ComputeSqObj(&ctx.project(), *inner);
        inner->colorZ = kInnerContourColour;
    }
}

void readBlock(XmlReadContext& ctx, XmlElem block, const BlockKind& kind, int position,
               const FieldReader& readFields)
{
    const auto landUse = addLandUse(ctx, kind);
    // The file's block is the land use's of its kind; the other kinds are made when asked for.
    ((*landUse).*kind.adopt)(block);
    if (kind.areaFromBlock) readNumber(block, QStringLiteral(".//Area"), landUse->AL_PlosadUg);
    XmlOps::detach(block);
    // The outline is the block's first outer boundary; the pieces after it stay in the
    // block as the file drew them (mProj::keptLines).
    const XmlElem outline = XmlOps::selectSingle(block, QStringLiteral("//Externals/Boundary"));
    const auto lines = XmlOps::selectNodes(outline, QStringLiteral("Lines/Line"));
    landUse->PL_PerimetrUg = XmlContourReading::readOuter(ctx, *landUse, lines, QStringLiteral("контур угодья"));
    readInnerContours(ctx, *landUse, block, kind.internalsPath);
    readFields(*landUse, block, position);
}

// The code of the party below path ("EDRPOU" or "TaxNumber"): its text, or a new empty
// element placed before the element at beforePath.
void readCode(XmlReadContext& ctx, XmlElem block, XmlElem party, const QString& codePath,
              const QString& beforePath, QString& code)
{
    if (XmlReadContext::copyText(block, codePath, code)) return;
    const XmlElem created = ctx.create(party, codePath.section(QLatin1Char('/'), -1));
    if (const XmlElem before = XmlOps::selectSingle(block, beforePath)) XmlOps::insertBefore(before.parent(), created, before);
}

}  // namespace

void readBlocks(XmlReadContext& ctx, const std::vector<XmlElem>& blocks, const BlockKind& kind,
                const FieldReader& readFields)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) readBlock(ctx, blocks[i], kind, static_cast<int>(i), readFields);
}

void readLessee(XmlReadContext& ctx, XmlElem block, const char* tenant, QString& name, QString& code)
{
    const XmlElem holder = XmlOps::selectSingle(block, QStringLiteral("//") + QLatin1String(tenant));
    const XmlElem entity = holder.child("LegalEntity");
    if (entity) {
        readCode(ctx, holder, entity, QStringLiteral("LegalEntity/EDRPOU"), QStringLiteral("LegalEntity/Address"), code);
        readTrimmed(holder, QStringLiteral("LegalEntity/Name"), name);
    }
    const XmlElem person = holder.child("NaturalPerson");
    if (!person) return;
    // A blank person beside a legal entity is the unused half of the block's skeleton:
    // it must not wipe out the entity that was read.
    const bool personTakesOver = !entity || !XmlElementHelpers::XmlNodeEmpty(person);
    QString personCode = code;
    readCode(ctx, holder, person, QStringLiteral("NaturalPerson/TaxNumber"), QStringLiteral("NaturalPerson/Passport"),
             personCode);
    if (!personTakesOver) return;
    code = personCode;
    const QString namePath = QStringLiteral("NaturalPerson/FullName/");
    readTrimmed(holder, namePath + QStringLiteral("LastName"), name);
    for (const char* part : {"FirstName", "MiddleName"}) {
        QString text;
        if (readTrimmed(holder, namePath + QLatin1String(part), text)) name += QLatin1Char(' ') + text;
    }
}

bool readNumber(XmlElem context, const QString& path, double& field)
{
    const XmlElem element = XmlOps::selectSingle(context, path);
    if (!element) return false;
    bool converted = false;
    const double value = XmlOps::text(element).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&converted);
    if (converted) field = value;
    return converted;
}

bool readDate(XmlElem context, const QString& path, QString& field)
{
    QString text;
    if (!readTrimmed(context, path, text)) return false;
    field = Init::DateFromXml(text);
    return true;
}

bool readTrimmed(XmlElem context, const QString& path, QString& field)
{
    if (!XmlReadContext::copyText(context, path, field)) return false;
    field = field.trimmed();
    return true;
}

XmlElem ensure(XmlReadContext& ctx, XmlElem block, const QString& path, XmlElem parent, const QString& name)
{
    if (const XmlElem found = XmlOps::selectSingle(block, path)) return found;
    return ctx.create(parent, name);
}

}  // namespace XmlLandRightsReading
