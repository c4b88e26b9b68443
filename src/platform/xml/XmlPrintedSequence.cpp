/*
 * Presents several printers as one list of children. Each method visits the parts in their order,
 * skips null parts, and sums, concatenates or forwards what they report.
 */
#include "platform/xml/XmlPrintedSequence.h"

std::size_t XmlPrintedSequence::size() const
{
    std::size_t size = 0;
    for (const XmlPrintedChildren* part : m_parts)
        if (part) size += part->size();
    return size;
}

void XmlPrintedSequence::print(pugi::xml_writer& out, unsigned depth) const
{
    for (const XmlPrintedChildren* part : m_parts)
        if (part && !part->empty()) part->print(out, depth);
}

QStringList XmlPrintedSequence::lostFields() const
{
    QStringList fields;
    for (const XmlPrintedChildren* part : m_parts)
        if (part) fields << part->lostFields();
    // Keeps the first occurrence of each field, so the file order survives.
    fields.removeDuplicates();
    return fields;
}

const char* XmlPrintedSequence::listName() const
{
    for (const XmlPrintedChildren* part : m_parts)
        if (part && part->listName()) return part->listName();
    return nullptr;
}

void XmlPrintedSequence::eachListSize(const std::function<void(std::size_t)>& size) const
{
    for (const XmlPrintedChildren* part : m_parts)
        if (part) part->eachListSize(size);
}
