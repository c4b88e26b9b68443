#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

// The relationships of one part of a package (the "_rels/<name>.rels" part beside it):
// which parts it refers to, by id and kind.
class PackageRelations {
public:
    // sourcePart: the part that holds the references ("xl/workbook.xml"; "" for the package).
    explicit PackageRelations(QString sourcePart);

    // The relationships part of the source (a missing one reads as empty).
    QString partName() const;
    bool load(const QByteArray& xml, QString* error);
    QByteArray xml() const;
    bool changed() const { return m_changed; }

    // The package part that the relationship names, resolved against the source's folder
    // ("xl/worksheets/sheet1.xml"); empty when there is no such relationship.
    QString targetOf(const QString& id) const;
    // The kind of a relationship (its type's last step, "worksheet"); empty when there is none.
    QString kindOf(const QString& id) const;
    // The part of the first relationship whose kind ends with "/" + kind ("styles").
    QString targetOfKind(const QString& kind) const;
    // Adds a relationship to a part; its new id.
    QString add(const QString& type, const QString& targetPart);
    void removeTarget(const QString& targetPart);

private:
    QString resolve(const QString& target) const;
    QString relativeTarget(const QString& part) const;

    QString m_source;
    pugi::xml_document m_document;
    bool m_changed = false;
};
