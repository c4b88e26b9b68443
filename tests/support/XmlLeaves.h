#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/xml/XmlDoc.h"

// An exchange file's leaves, each its names from the root down and its text, sorted, to
// compare two files as multisets of values. The metric is compared by what it draws, not
// by its numbers, which every save gives anew: a point is one leaf of its values, a
// boundary line and a control point the coordinates of the points they name.
class XmlLeaves {
public:
    // A leaf leftOut says yes to ("/a/b = text") is not taken.
    explicit XmlLeaves(const QByteArray& xml, std::function<bool(const QString& leaf)> leftOut = {});

    QStringList list() const { return m_leaves; }

    // The leaves of from that in lacks, each as often as it lacks it.
    static QStringList lacking(const QStringList& from, QStringList in);

private:
    void walk(XmlElem element, const QString& path);
    void add(const QString& path, const QString& value);
    QString where(const QString& uidp) const;
    QString lineDrawn(XmlElem line) const;

    std::function<bool(const QString&)> m_leftOut;
    XmlDoc m_doc;
    QHash<QString, XmlElem> m_pointAt;
    QHash<QString, XmlElem> m_polylineAt;
    QStringList m_leaves;
};
