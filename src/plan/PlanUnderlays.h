#pragma once

#include <QPoint>
#include <functional>
#include <memory>

class QPainter;
class memObj;

// A record set of the base of exchange files (one of IN4 files, one of XML files) as the
// plan draws and picks it. The base implements it; the plan knows nothing of its records.
class PlanRecordLayer {
public:
    virtual ~PlanRecordLayer() = default;

    // Draws the set's current records: a world point (X, Y) lies at
    // (X * KscX + KpromXl, Y * KscY + KpromYl) of the painter's bitmap.
    virtual void draw(QPainter& painter, double KscX, double KscY, double KpromXl, double KpromYl) = 0;
    // How many records the set holds now.
    virtual int recordCount() const = 0;
    // Keeps the records found at a bitmap position for the results window.
    virtual void hitTest(QPoint bitmapPosition) = 0;
};

// The window "Выбранные" of the base records found at a picked point.
class PlanResultsWindow {
public:
    virtual ~PlanResultsWindow() = default;

    // Shows the window without waiting.
    virtual void show() = 0;
    // Fills its list with what the record sets found at the last picked point.
    virtual void RefreshlistF() = 0;
};

// What other parts draw under the projects on the plan and look up at a picked point: the
// rasters and the records of the base (planUnderlays()). Each part sets its own;
// what is unset is a step the plan skips.
class PlanUnderlays {
public:
    // Paints the visible rasters (the container's, unless replaced); called only while the
    // raster layer is on.
    std::function<void(QPainter& painter, const memObj& canvas)> drawRasters;
    std::shared_ptr<PlanRecordLayer> in4Records;
    std::shared_ptr<PlanRecordLayer> xmlRecords;
    std::shared_ptr<PlanResultsWindow> results;

    // The rasters (with the layer on), then the IN4 and the XML records.
    void draw(QPainter& painter, const memObj& canvas) const;
    // Each record set that holds records tests the position, and each time the results
    // window is shown with its list refreshed.
    void lookUp(QPoint bitmapPosition) const;
};

// What the base and the rasters draw under the projects, made on first use; kept while the
// application state lives.
PlanUnderlays& planUnderlays();
