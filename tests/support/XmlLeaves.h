#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/xml/XmlDoc.h"

// An exchange file's leaves, each its names from the root down and its text, sorted, to
// compare two files as multisets of values. The metric is compared by what it draws, not
// by its numbers, which every save gives anew: a point is one leaf of its values, the
// lines of a boundary and a control point the coordinates of the points they name.
class XmlLeaves {
public:
    // A leaf leftOut says yes to ("/a/b = text") is not taken.
    explicit XmlLeaves(const QByteArray& xml, std::function<bool(const QString& leaf)> leftOut = {});

    QStringList list() const { return m_leaves; }
    // The leaves that refer to the metric: every boundary's lines and every control point.
    QStringList references() const { return m_references; }

    // The leaves of from that in lacks, each as often as it lacks it.
    static QStringList lacking(const QStringList& from, QStringList in);
    // What the first "Lines" at the path of a file draws.
    static QString drawnAt(const QByteArray& xml, const QString& path);
    // What the "Lines" at the path below each element at blocks draw, one text a block in
    // the file's order; "" for a block without any.
    QStringList drawnIn(const QString& blocks, const QString& lines) const;
    // Each "Line" that draws no point (its ULID names no polyline of the file, or its FP or
    // TP is not on it): the elements above it and its ULID.
    QStringList linesDrawingNothing() const;

private:
    void walk(XmlElem element, const QString& path);
    void add(const QString& path, const QString& value);
    void addReference(const QString& path, const QString& value);
    QString where(const QString& uidp) const;
    QStringList lineDrawn(XmlElem line) const;
    QString linesDrawn(XmlElem lines) const;

    std::function<bool(const QString&)> m_leftOut;
    XmlDoc m_doc;
    QHash<QString, XmlElem> m_pointAt;
    QHash<QString, XmlElem> m_polylineAt;
    QStringList m_leaves;
    QStringList m_references;
};
