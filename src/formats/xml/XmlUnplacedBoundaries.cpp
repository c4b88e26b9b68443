#include "formats/xml/XmlUnplacedBoundaries.h"

#include "formats/xml/XmlBlockPlace.h"
#include "formats/xml/XmlSchemaRule.h"
#include "model/xml/XmlKeptLines.h"
#include "platform/xml/XmlOps.h"

XmlUnplacedBoundaries::XmlUnplacedBoundaries(const std::vector<XmlElem>& lines)
{
    for (const XmlElem line : lines) {
        // A line in a boundary already left out goes with it.
        if (!XmlOps::isAttached(line)) continue;
        QString named = XmlBlockPlace::ofLine(line) + QStringLiteral(": ") + XmlKeptLines::whyUnplaced(line);
        const XmlElem boundary = line.parent().parent();
        XmlElem out = boundary;
        while (takeOut(out)) out = m_taken.back().parent;
        if (out != boundary) named += QStringLiteral(" (не записан и весь элемент %1)").arg(XmlOps::name(out));
        m_named << named;
    }
}

XmlUnplacedBoundaries::~XmlUnplacedBoundaries()
{
    for (auto taken = m_taken.rbegin(); taken != m_taken.rend(); ++taken)
        XmlOps::insertBefore(taken->parent, taken->element, taken->before);
}

bool XmlUnplacedBoundaries::takeOut(XmlElem element)
{
    const XmlElem parent = element.parent();
    const XmlSchemaRule* rule = XmlSchemaRule::of(parent);
    const bool validBefore = rule && !rule->lacksRequiredChild(parent);
    m_taken.push_back({element, parent, element.next_sibling()});
    XmlOps::detach(element);
    return validBefore && rule->lacksRequiredChild(parent);
}
