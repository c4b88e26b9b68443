/*
 * Helpers for the plan-sheet fixture. SetUp installs the recording wait window, the
 * window-activation recorder, the scripted input and a text measurer, and switches the default
 * locale to C; TearDown restores the locale. The other helpers add land uses and inner contours,
 * open the template, pick the act's parcel, and save the sheet to read it back as JSON.
 */
#include "PlanSheet.h"

#include <QJsonArray>

#include "app/InitShell.h"
#include "cad/mdlAcadPlanADD.h"
#include "cad/mdlNanoCad.h"
#include "cad/stateact/ActGathering.h"
#include "cad/stateact/GAktState.h"
#include "model/mDocument.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadModelSpace.h"
#include "support/FixedTextMeasurer.h"
#include "support/SheetDxf.h"
#include "support/SheetTemplate.h"

void PlanSheet::SetUp()
{
    ActProject::SetUp();
    // The machine's default locale is saved so TearDown can restore it; while the test runs, a
    // default-constructed QLocale formats the same on every machine.
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale::c());
    app().UnSmeg = QStringLiteral("-");
    app().setWaitWindow(&wait);
    app().setWindows(&windows);
    app().cadHost().setInput(&input);
    app().cadHost().setTextMeasurer(std::make_shared<FixedTextMeasurer>());
}

void PlanSheet::TearDown()
{
    // Undoes SetUp in reverse order: the locale first, then the base fixture.
    QLocale::setDefault(m_savedLocale);
    ActProject::TearDown();
}

void PlanSheet::openTemplate()
{
    const QString path = folder.filePath(QStringLiteral("Шаблон А4.dxf"));
    saveA4PortraitTemplate(path);
    app().cadHost().OpenDocument(path);
    // A fatal gtest assertion inside a helper only returns from the helper; the calling test goes
    // on running.
    ASSERT_TRUE(Init::StartAutoCad());
}

void PlanSheet::openTemplateInNanoCad()
{
    ASSERT_TRUE(mdlNanoCad::InitNanoCad());
    drawA4PortraitTemplate(*app().cad.nanoDoc);
}

void PlanSheet::actOn(int position, bool acceptScale)
{
    mdlGAkt::GatherContours(*project, mdlGAkt::GatherScope::Split);
    mdlGAkt::State& state = gakt();
    state.gaCurDoc = position;
    const auto document = project->colDocuments.Item(position);
    // The act's parcel is the first key in the document's LinkPolygon, so the document must link
    // at least one parcel.
    state.gaPolygon = project->colPolygons.Item(document->LinkPolygon.keys().front());
    // Queued before the plan runs, so it answers the plan's first text prompt.
    if (acceptScale) input.answerText(QString());
}

std::shared_ptr<mUgodie> PlanSheet::addLandUse(std::initializer_list<PlanePoint> vertices, const QString& kind, int parcel)
{
    auto use = project->colUgodies.Add();
    use->ColMetric = addPoints(vertices);
    use->StrOpis = kind;
    const auto owner = project->colPolygons.Item(parcel);
    // Numbered from the owner's count before adding: a parcel's first land use gets 1, its second
    // gets 2.
    use->CI_IdUg = qint16(owner->ColUgodie.Count() + 1);
    owner->ColUgodie.Add(use->Ug_ID, use->Ug_ID);
    return use;
}

void PlanSheet::addInnerContour(std::initializer_list<PlanePoint> vertices)
{
    auto inner = std::make_shared<mVnutrKontur>();
    inner->ColMetric = addPoints(vertices);
    const auto parcel = project->colPolygons.Item(1);
    // The first contour of a parcel gets the id "1", the next one "2".
    inner->Vn_ID = QString::number(parcel->ColVn.Count() + 1);
    parcel->ColVn.Add(inner->Vn_ID, inner);
}

QJsonObject PlanSheet::readSheet()
{
    const QString path = folder.filePath(QStringLiteral("Лист.dxf"));
    // Overwrites the same file on each call, so every read shows the current state of the drawing.
    app().cad.acadDoc->SaveAs(path);
    return SheetDxf::read(path);
}

std::pair<QStringList, int> PlanSheet::lettering()
{
    const QJsonObject sheet = readSheet();
    QStringList letters;
    // Collects the texts of the Смежества layer; the tick count is read from the "Смежества/LINE"
    // counter.
    for (const auto& value : sheet["texts"].toObject()["Смежества"].toArray()) letters << value.toString();
    return {letters, sheet["counts"].toObject()["Смежества/LINE"].toInt()};
}

void PlanSheet::eraseLettering()
{
    CadModelSpace& space = app().cad.acadDoc->ModelSpace();
    // `const auto` deduces a value, so this is a copy and removing entities does not disturb the
    // loop.
    const auto all = space.entities();
    for (const auto& entity : all)
        if (entity->Layer() == QStringLiteral("Смежества")) space.remove(*entity);
}

CadPoint PlanSheet::onSheet(double x, double y)
{
    const double scale = app().sheet.planScale;
    // Uses the current planScale, so the result only means something after a plan has set it.
    return {mdlAcadPlanADD::ToSheetX(x, scale), mdlAcadPlanADD::ToSheetY(y, scale), 0};
}
