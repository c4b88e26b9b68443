#include "platform/xml/XmlPrintedSequence.h"

#include <algorithm>

bool XmlPrintedSequence::empty() const
{
    return std::all_of(m_parts.begin(), m_parts.end(),
                       [](const XmlPrintedChildren* part) { return !part || part->empty(); });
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
    fields.removeDuplicates();
    return fields;
}
