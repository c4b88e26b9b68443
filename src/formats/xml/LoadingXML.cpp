#include "formats/xml/LoadingXML.h"

#include <functional>
#include <iterator>

#include "formats/xml/XmlDescriptionReader.h"
#include "formats/xml/XmlDocumentationReader.h"
#include "formats/xml/XmlExecutorCompletion.h"
#include "formats/xml/XmlFurtherParcels.h"
#include "formats/xml/XmlMetricAside.h"
#include "formats/xml/XmlMetricReader.h"
#include "formats/xml/XmlReadContext.h"
#include "formats/xml/XmlReadParts.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

LoadingXML::LoadingXML() = default;
LoadingXML::~LoadingXML() = default;

std::shared_ptr<mProj> LoadingXML::OpenXml(const QString& fileName, const XmlReadOptions& options, Outcome* outcome)
{
    auto project = std::make_shared<mProj>(options.context);
    project->setIFullFileName(fileName);
    Outcome result = LoadXml(project, fileName, options);
    if (outcome) *outcome = result;
    return result.ok() ? project : nullptr;
}

LoadingXML::Outcome LoadingXML::LoadXml(const std::shared_ptr<mProj>& project, const QString& putKFile,
                                        const XmlReadOptions& options)
{
    m_colPolylines.Clear();
    Outcome outcome;
    if (!project) return outcome;
    QString reason;
    if (!project->mDOMDocument.loadFile(putKFile, &reason) || !project->mDOMDocument.hasTree()) {
        if (reason.isEmpty()) reason = QStringLiteral("файл пуст");
        outcome.error = QStringLiteral("Ошибка открытия файла: %1\n%2").arg(putKFile, reason);
        return outcome;
    }
    // What the file holds is written back as it is; what the reader adds is the program's.
    project->mDOMDocument.takeTreeAsFile();
    XmlReadContext ctx(project, putKFile, options, m_colPolylines);
    readProject(ctx);
    project->xmlLoad = true;
    outcome.warnings = ctx.messages();
    return outcome;
}

void LoadingXML::readProject(XmlReadContext& ctx) const
{
    // The stages in order; the progress is told after each.
    using Stage = std::function<void(XmlReadContext&)>;
    const Stage metricStages[] = {
        XmlExecutorCompletion::Complete,
        XmlMetricReader::ReadPoints,
        XmlMetricReader::MarkControlPoints,
        XmlMetricReader::IndexPolylines,
        [this](XmlReadContext& c) { makeDocumentAndParcel(c); },
    };
    // These look elements up by names the point and line lists never hold, and reach the
    // lines they need through the index of polylines: they run with the lists set aside.
    const Stage otherStages[] = {
        XmlMetricReader::KeepLines,
        XmlMetricReader::ReadParcelContours,
        XmlDescriptionReader::ReadParcel,
        XmlDocumentationReader::ReadExecutorAndStateAct,
        XmlDescriptionReader::ReadQuarter,
        XmlReadParts::ReadLandUses,
        XmlReadParts::ReadRestrictions,
        XmlReadParts::ReadLeases,
        XmlReadParts::ReadSubleases,
        [this](XmlReadContext& c) { computeMissingLandUseAreas(c); },
        XmlReadParts::ReadProprietors,
        XmlDocumentationReader::ReadTechnicalDocumentation,
        XmlReadParts::ReadAdjacentUnits,
    };
    const qint64 count = qint64(std::size(metricStages) + std::size(otherStages));
    qint64 done = 0;
    const auto run = [&](const Stage& stage) {
        stage(ctx);
        if (ctx.options().progress) ctx.options().progress(++done, count);
    };
    for (const Stage& stage : metricStages) run(stage);
    {
        const XmlMetricAside aside(ctx.root());
        for (const Stage& stage : otherStages) run(stage);
    }
    if (const XmlElem parcelInfo = ctx.parcelInfo()) XmlOps::detach(parcelInfo);
    mProj& project = ctx.project();
    project.fileMetricOnly = project.colPoints.Count() > 0 && !project.colPoints.anyInUse();
}

// One document and one parcel for the file's first ParcelInfo; the further ones leave the
// document unread.
void LoadingXML::makeDocumentAndParcel(XmlReadContext& ctx) const
{
    mProj& project = ctx.project();
    ctx.document = project.colDocuments.Add();
    ctx.polygon = project.colPolygons.Add();
    mPolygon& parcel = *ctx.polygon;
    parcel.mVisible = true;
    parcel.Linked = true;
    parcel.mFilling = ctx.options().fillPolygons;
    parcel.LinkDoc = ctx.document->Doc_ID;
    ctx.document->LinkPolygon.TryAdd(parcel.Pol_ID, parcel.Pol_ID);
    const std::vector<XmlElem> parcelInfos = XmlOps::selectNodes(ctx.root(), QStringLiteral("//ParcelInfo"));
    if (parcelInfos.empty()) return;
    leaveOutFurtherParcels(ctx, parcelInfos);
    const XmlElem parcelInfo = parcelInfos.front();
    // The file's block is the parcel's; the parcel never needs one of its own.
    parcel.setParcelInfo(parcelInfo);
    parcel.korector();
}

// The project holds one parcel and what the file ties to it: the further parcels leave the
// document with their owners, land rights and neighbours before anything is read, so that
// no step takes one of them for the first parcel's. The user learns what was left out, and
// every save names it again while the file holds it (a save over the file asks first,
// SavingXML::lossQuestion).
void LoadingXML::leaveOutFurtherParcels(XmlReadContext& ctx, const std::vector<XmlElem>& parcelInfos) const
{
    if (parcelInfos.size() < 2) return;
    mProj& project = ctx.project();
    const std::vector<XmlElem> further(parcelInfos.begin() + 1, parcelInfos.end());
    project.xmlSourceFile = ctx.fileName();
    project.xmlSourceParcels = qint32(parcelInfos.size());
    project.xmlSourceLeftOut = XmlFurtherParcels::listed(further);
    ctx.report(QStringLiteral("Файл %1: участков в файле: %2, открыт только первый; не открыто то, что файл относит к "
                              "другим участкам: %3.")
                   .arg(ctx.fileName())
                   .arg(parcelInfos.size())
                   .arg(project.xmlSourceLeftOut));
    for (const XmlElem parcel : further) XmlOps::remove(parcel);
}

// Land uses whose file gave no area get it from their contour, less their inner contours.
void LoadingXML::computeMissingLandUseAreas(XmlReadContext& ctx) const
{
    for (const auto& landUse : ctx.project().colUgodies)
        if (landUse->AL_PlosadUg == 0) ContourMeasure::ComputeSq(&ctx.project(), nullptr, landUse.get());
}
