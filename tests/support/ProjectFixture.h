#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>

#include "geometry/PlanePoint.h"
#include "model/mPolygon.h"
#include "platform/xml/XmlOps.h"
#include "support/ModelFixture.h"

// The current project of ModelFixture, built in the test point by point and parcel by
// parcel (the collections link what they make to it), with readers of the points' nets
// and of the blocks the objects build.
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

    // Text of the first element path finds on element; "<none>" when nothing is found.
    static QString textAt(XmlElem element, const QString& path)
    {
        const XmlElem found = XmlOps::selectSingle(element, path);
        return found ? XmlOps::text(found) : QStringLiteral("<none>");
    }

    // "Name(Child,Child(Grandchild))": names and order of a subtree, texts left out.
    static QString outline(XmlElem element)
    {
        QStringList children;
        for (XmlElem child = element.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) children << outline(child);
        const QString name = XmlOps::name(element);
        return children.isEmpty() ? name : name + '(' + children.join(',') + ')';
    }

    // Outline of the element's children only.
    static QString childrenOutline(XmlElem element)
    {
        const QString whole = outline(element);
        const qsizetype open = whole.indexOf('(');
        return open < 0 ? QString() : whole.mid(open + 1, whole.size() - open - 2);
    }
};
