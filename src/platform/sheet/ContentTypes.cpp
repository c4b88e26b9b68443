/*
 * Holds the package's content type list as one pugixml document. A new list starts with the
 * defaults for the "rels" and "xml" extensions, and load replaces it with a package's own XML.
 * setType and remove edit the Override entries and mark the list changed, and xml writes the
 * document back out.
 */
#include "platform/sheet/ContentTypes.h"

#include "platform/sheet/SheetXml.h"

namespace {

const char kNew[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(</Types>)";

// Entries name parts from the package root with a leading "/", which callers leave off.
QByteArray partKey(const QString& part)
{
    return (u'/' + part).toUtf8();
}

}  // namespace

ContentTypes::ContentTypes()
{
    m_document.load_string(kNew, SheetXml::kParseOptions);
}

bool ContentTypes::load(const QByteArray& xml, QString* error)
{
    return SheetXml::parse(m_document, xml, kPartName, error);
}

QByteArray ContentTypes::xml() const
{
    return SheetXml::serialize(m_document);
}

void ContentTypes::setType(const QString& part, const QString& type)
{
    remove(part);
    pugi::xml_node root = m_document.document_element();
    // Cutting the five letters "Types" from the root's name keeps any prefix it has, so a root
    // "ct:Types" gets "ct:Override" entries.
    pugi::xml_node entry = root.append_child((QByteArray(root.name()).chopped(5) + "Override").constData());
    entry.append_attribute("PartName") = partKey(part).constData();
    entry.append_attribute("ContentType") = type.toUtf8().constData();
    m_changed = true;
}

void ContentTypes::remove(const QString& part)
{
    const QByteArray key = partKey(part);
    pugi::xml_node root = m_document.document_element();
    for (pugi::xml_node entry = root.first_child(); entry;) {
        // The next sibling is taken before removal detaches the entry. Every matching entry goes,
        // in any letter case.
        const pugi::xml_node next = entry.next_sibling();
        if (SheetXml::is(entry, "Override") && QByteArray(entry.attribute("PartName").value()).compare(key, Qt::CaseInsensitive) == 0) {
            root.remove_child(entry);
            m_changed = true;
        }
        entry = next;
    }
}
