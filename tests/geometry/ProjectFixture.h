#pragma once

#include <QStringList>
#include <initializer_list>
#include <memory>

#include "geometry/PlanePoint.h"
#include "model/ModelFixture.h"

// The current project of ModelFixture, built point by point in the test.
class ProjectFixture : public ModelFixture {
protected:
    // Adds the points (easting, northing) to the pool; their keys in the same order.
    QStringList addPoints(std::initializer_list<PlanePoint> points)
    {
        QStringList keys;
        for (const PlanePoint& p : points) keys << project->colPoints.Add(p.x, p.y)->p_Id;
        return keys;
    }
    std::shared_ptr<mPolygon> addParcel(const QStringList& keys)
    {
        auto parcel = project->colPolygons.Add();
        parcel->ColMetric = keys;
        return parcel;
    }
    QStringList neighbourKeys(const QString& key) const
    {
        QStringList keys;
        for (const auto& weak : project->colPoints.Item_ID(key)->m_NetCol) keys << weak.lock()->p_Id;
        return keys;
    }
};
