/*
 * Draws the land-use objects of the act's parcel. Each object's vertices are loaded into the
 * sheet's contour lists, the shared contour and area drawers are called on them, and at the end
 * the parcel's own boundary is put back into koorX/koorY. The member-name path stops at the first
 * exception; the nanoCAD path swallows each step's exception and goes on.
 */
#include "cad/stateact/DrawUgodia.h"

#include <stdexcept>

#include "app/AppState.h"
#include "cad/SheetAreas.h"
#include "cad/SheetContours.h"
#include "cad/stateact/GAktState.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "platform/drawing/CadDocument.h"
#include "platform/text/MaskRound.h"
#include "platform/text/VbNumber.h"

namespace mdlGAkt {

namespace {

std::shared_ptr<mUgodie> landUse(const QString& key)
{
    const std::shared_ptr<mUgodie> use = app().curProj->colUgodies.Item(key);
    // A key with no stored object throws, with the key in the message.
    if (!use) throw std::out_of_range("Угодье не найдено: " + key.toStdString());
    return use;
}

// The object's vertices into koorUgX/koorUgY and, as the contour to draw, koorX/koorY.
void loadContour(const mUgodie& use)
{
    SheetState& sheet = app().sheet;
    const cPoints& pool = app().curProj->colPoints;
    const QString& mask = app().settings.okrCoord;
    sheet.koorUgX.clear();
    sheet.koorUgY.clear();
    // Vertices keep ColMetric's order; a missing point throws before koorX is touched, so koorX
    // still holds the previous contour while koorUgX is partly filled.
    for (const QString& key : use.ColMetric) {
        const cPoints::Point point = pool.Item_ID(key);
        if (!point) throw std::out_of_range("Точка не найдена: " + key.toStdString());
        sheet.koorUgX.push_back(MaskRound::apply(point->X_Full(), mask));
        sheet.koorUgY.push_back(MaskRound::apply(point->Y_Full(), mask));
    }
    // The drawers read koorX/koorY, so the object's contour replaces the parcel's until
    // restoreParcel runs.
    sheet.koorX = sheet.koorUgX;
    sheet.koorY = sheet.koorUgY;
    sheet.koorCount = static_cast<int>(sheet.koorX.size());
}

void restoreParcel()
{
    SheetState& sheet = app().sheet;
    sheet.koorX = sheet.koorUchX;
    sheet.koorY = sheet.koorUchY;
    sheet.koorCount = static_cast<int>(sheet.koorX.size());
}

void useContourLayer(const QString& name)
{
    // The new layer is kept in layerUgKontur for the drawers that follow.
    app().sheet.layerUgKontur = app().cad.acadDoc->Layers().Add(name);
}

// Kinds are told apart exactly as stored: another spelling is no kind drawn here.
void drawByKind(const mUgodie& use)
{
    if (use.StrOpis == mUgodie::kLandUse) {
        useContourLayer(QStringLiteral("Контур угодий"));
        mdlAcadFunction::DrawKonturObmeg(QStringLiteral("Угодья"));
        // The label joins the identifier and the code with a slash; the stored area is formatted
        // as a locale number.
        const QString label = QString::number(use.CI_IdUg) + QLatin1Char('/') + use.CN_KodUgF6Zem;
        mdlAcadFunction::DrawPlosadKrug(label, VbNumber::GeneralNumberLocale(use.AL_PlosadUg),
                                        QStringLiteral("Площадь угодий"));
    } else if (use.StrOpis == mUgodie::kRestriction) {
        useContourLayer(QStringLiteral("Контур ограничений"));
        mdlAcadFunction::DrawKonturObmeg(use.StrOpis);
        mdlAcadFunction::DrawPlosadObj(use, QStringLiteral("Площадь ограничений"));
    }
}

template <typename Step>
void passOver(Step&& step)
{
    try {
        // Only std::exception is swallowed; anything else still leaves.
        step();
    } catch (const std::exception&) {
        // The typed path goes on with its next step, as it always has.
    }
}

void drawAlike(const QString& key)
{
    std::shared_ptr<mUgodie> use;
    passOver([&] {
        use = landUse(key);
        loadContour(*use);
    });
    // An object that was not found draws nothing.
    if (!use) return;
    passOver([] { mdlAcadFunction::DrawKonturObmegNano(); });
    passOver([] { mdlAcadFunction::DrawPlosadNano(); });
}

}  // namespace

void DrawUgodiaAcad()
{
    // With no parcel nothing is drawn, but the boundary is still restored below.
    if (const std::shared_ptr<mPolygon> parcel = gakt().gaPolygon.lock()) {
        for (const QString& key : parcel->ColUgodie) {
            const std::shared_ptr<mUgodie> use = landUse(key);
            loadContour(*use);
            drawByKind(*use);
        }
    }
    restoreParcel();
}

void DrawUgodiaNano()
{
    if (const std::shared_ptr<mPolygon> parcel = gakt().gaPolygon.lock())
        for (const QString& key : parcel->ColUgodie) drawAlike(key);
    restoreParcel();
}

}  // namespace mdlGAkt
