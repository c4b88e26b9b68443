#include "formats/xml/LoadingXML.h"

#include "app/AppState.h"
#include "formats/xml/XmlReadContext.h"
#include "formats/xml/XmlReadParts.h"
#include "model/mProj.h"

LoadingXML::LoadingXML() = default;
LoadingXML::~LoadingXML() = default;

std::shared_ptr<mProj> LoadingXML::OpenXml(const QString& fileName, Outcome* outcome)
{
    const std::shared_ptr<mProj> previous = app().curProj;
    auto project = std::make_shared<mProj>();
    project->setIFullFileName(fileName);
    app().curProj = project;
    Outcome result = LoadXml(fileName);
    if (outcome) *outcome = result;
    if (result.ok()) return project;
    app().curProj = previous;
    return nullptr;
}

LoadingXML::Outcome LoadingXML::LoadXml(const QString& putKFile)
{
    m_colPolylines.Clear();
    Outcome outcome;
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return outcome;
    QString reason;
    if (!project->mDOMDocument.loadFile(putKFile, &reason)) {
        outcome.error = QStringLiteral("Ошибка открытия файла: %1\n%2").arg(putKFile, reason);
        return outcome;
    }
    XmlReadContext ctx(project, putKFile, m_colPolylines);
    readProject(ctx);
    project->xmlLoad = true;
    outcome.warnings = ctx.messages();
    return outcome;
}

void LoadingXML::readProject(XmlReadContext& ctx) const
{
    XmlReadParts::ReadLandUses(ctx);
    XmlReadParts::ReadRestrictions(ctx);
    XmlReadParts::ReadLeases(ctx);
    XmlReadParts::ReadSubleases(ctx);
    XmlReadParts::ReadProprietors(ctx);
    XmlReadParts::ReadAdjacentUnits(ctx);
}

void LoadingXML::makeDocumentAndParcel(XmlReadContext&) const {}
void LoadingXML::computeMissingLandUseAreas(XmlReadContext&) const {}
