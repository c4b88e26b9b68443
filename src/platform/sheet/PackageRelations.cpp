/*
 * Keeps the relationships part of one package part as a pugixml tree, starting from an empty
 * Relationships element so a part without one reads as having none until load replaces it. Lookups
 * walk the root's children in order and resolve each Target against the source's folder; add and
 * removeTarget edit the tree and set the changed flag, so the caller knows to write xml() back.
 */
#include "platform/sheet/PackageRelations.h"

#include <QDir>

#include "platform/sheet/SheetXml.h"

namespace {

const char kEmpty[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)";

// The folder with its trailing slash: "xl/workbook.xml" gives "xl/", and a name with no slash
// gives "".
QString folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

}  // namespace

PackageRelations::PackageRelations(QString sourcePart)
    : m_source(std::move(sourcePart))
{
    m_document.load_string(kEmpty, SheetXml::kParseOptions);
}

// The source's last step goes under "_rels/" in its folder: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels", and the package source "" gives "_rels/.rels".
QString PackageRelations::partName() const
{
    const qsizetype slash = m_source.lastIndexOf(u'/');
    return folderOf(m_source) + QStringLiteral("_rels/") + m_source.mid(slash + 1) + QStringLiteral(".rels");
}

bool PackageRelations::load(const QByteArray& xml, QString* error)
{
    return SheetXml::parse(m_document, xml, partName(), error);
}

QByteArray PackageRelations::xml() const
{
    return SheetXml::serialize(m_document);
}

QString PackageRelations::targetOf(const QString& id) const
{
    for (pugi::xml_node r = m_document.document_element().first_child(); r; r = r.next_sibling())
        if (QString::fromUtf8(r.attribute("Id").value()) == id) return resolve(QString::fromUtf8(r.attribute("Target").value()));
    return {};
}

QString PackageRelations::kindOf(const QString& id) const
{
    for (pugi::xml_node r = m_document.document_element().first_child(); r; r = r.next_sibling())
        if (QString::fromUtf8(r.attribute("Id").value()) == id) return QString::fromUtf8(r.attribute("Type").value()).section(u'/', -1);
    return {};
}

QString PackageRelations::targetOfKind(const QString& kind) const
{
    for (pugi::xml_node r = m_document.document_element().first_child(); r; r = r.next_sibling())
        if (QString::fromUtf8(r.attribute("Type").value()).section(u'/', -1) == kind)
            return resolve(QString::fromUtf8(r.attribute("Target").value()));
    return {};
}

QString PackageRelations::add(const QString& type, const QString& targetPart)
{
    // The lowest number whose "rId" id resolves to no target yet: with rId1 and rId3 taken, the
    // new id is rId2.
    int number = 1;
    while (!targetOf(QStringLiteral("rId%1").arg(number)).isEmpty()) ++number;
    const QString id = QStringLiteral("rId%1").arg(number);
    pugi::xml_node root = m_document.document_element();
    // "Relationships" is 13 characters, so chopping it from the root's name keeps any namespace
    // prefix for the new element: "x:Relationships" gives "x:Relationship".
    pugi::xml_node r = root.append_child((QByteArray(root.name()).chopped(13) + "Relationship").constData());
    r.append_attribute("Id") = id.toUtf8().constData();
    r.append_attribute("Type") = type.toUtf8().constData();
    r.append_attribute("Target") = relativeTarget(targetPart).toUtf8().constData();
    m_changed = true;
    return id;
}

void PackageRelations::removeTarget(const QString& targetPart)
{
    pugi::xml_node root = m_document.document_element();
    // The next sibling is taken before a match is removed, because the removed node no longer
    // leads to it; every relationship to the part goes, not only the first.
    for (pugi::xml_node r = root.first_child(); r;) {
        const pugi::xml_node next = r.next_sibling();
        if (resolve(QString::fromUtf8(r.attribute("Target").value())) == targetPart) {
            root.remove_child(r);
            m_changed = true;
        }
        r = next;
    }
}

// Targets are relative to the source's folder, or absolute from the package root ("/xl/...").
QString PackageRelations::resolve(const QString& target) const
{
    // "/xl/styles.xml" gives "xl/styles.xml"; from "xl/workbook.xml", "../docProps/app.xml" is
    // cleaned to "docProps/app.xml".
    if (target.startsWith(u'/')) return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(folderOf(m_source) + target);
}

QString PackageRelations::relativeTarget(const QString& part) const
{
    const QString folder = folderOf(m_source);
    // From "xl/workbook.xml", "xl/styles.xml" is written as "styles.xml" and "docProps/app.xml" as
    // "/docProps/app.xml".
    return part.startsWith(folder) ? part.mid(folder.size()) : u'/' + part;
}
