#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "geometry/PlanePoint.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "plan/PlanScreen.h"
#include "plan/memObj.h"
#include "support/FreshApp.h"

// Counts what the canvas tells its window.
class CountingScreen : public PlanScreen {
public:
    void screenCopied() override { ++copies; }
    void redrawing(bool busy) override
    {
        if (busy) ++redraws;
    }
    int copies = 0;
    int redraws = 0;
};

// A fresh application with a list of open projects holding one current project, and a
// canvas. show() gives the canvas a square view in which one pixel is one metre.
class PlanFixture : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().colProjs = std::make_unique<cProjs>();
        project = open();
        canvas.InitMem(&screen);
    }
    void TearDown() override
    {
        app().curProj.reset();
        app().colProjs.reset();
        FreshApp::TearDown();
    }

    // A new project, current and listed after the others.
    std::shared_ptr<mProj> open()
    {
        auto opened = std::make_shared<mProj>(&app());
        app().curProj = opened;
        return app().colProjs->Add(opened);
    }

    static QStringList addPoints(mProj& into, std::initializer_list<PlanePoint> points)
    {
        QStringList keys;
        for (const PlanePoint& p : points) keys << into.colPoints.Add(p.x, p.y)->p_Id;
        return keys;
    }
    // The contours are filled through their project's collections, which link them.
    static std::shared_ptr<mPolygon> addParcel(mProj& into, std::initializer_list<PlanePoint> points)
    {
        auto parcel = into.colPolygons.Add();
        parcel->ColMetric = addPoints(into, points);
        parcel->mVisible = true;
        return parcel;
    }
    static std::shared_ptr<mUgodie> addLandUse(mProj& into, const QString& kind, std::initializer_list<PlanePoint> points)
    {
        auto landUse = into.colUgodies.Add();
        landUse->StrOpis = kind;
        landUse->ColMetric = addPoints(into, points);
        landUse->mVisible = true;
        return landUse;
    }
    static std::shared_ptr<mSmejnik> addAdjacent(mProj& into, std::initializer_list<PlanePoint> points)
    {
        auto adjacent = into.colSmejnik.Add();
        adjacent->ColMetric = addPoints(into, points);
        return adjacent;
    }
    // The positions of the points a contour names; a key without a point gives (-1e9, -1e9).
    static std::vector<PlanePoint> shapeOf(const mProj& of, const QStringList& keys)
    {
        std::vector<PlanePoint> points;
        for (const QString& key : keys) {
            const auto point = of.colPoints.Item_ID(key);
            points.push_back(point ? PlanePoint{point->X_Full(), point->Y_Full()} : PlanePoint{-1e9, -1e9});
        }
        return points;
    }
    // A view of side x side pixels (a bitmap three times as wide) showing the world from
    // (0, side) at its top left down to (side, 0), one pixel a metre, and redrawn.
    void show(int side = 100)
    {
        canvas.setViewExtX(side);
        canvas.setViewExtY(side);
        canvas.ResizeMem();
        showWorld(0, side, side);
    }
    void showWorld(double orgX, double orgY, double extent)
    {
        canvas.WinOrgX = orgX;
        canvas.WinOrgY = orgY;
        canvas.WinExtX = extent;
        canvas.WinExtY = -extent;
        canvas.mCurX = canvas.mCurY = canvas.mExt / 3;
        canvas.Redraw();
    }

    // The back buffer's colour at a world point (under the mapping of show()).
    QColor at(double x, double y) const
    {
        const int side = canvas.mExt / 3;
        return canvas.backBuffer().pixelColor(int(side + x), int(2 * side - y));
    }
    // The back buffer's colour at a bitmap pixel.
    QColor pixel(int x, int y) const { return canvas.backBuffer().pixelColor(x, y); }

    std::shared_ptr<mProj> project;
    CountingScreen screen;
    memObj canvas;
};
