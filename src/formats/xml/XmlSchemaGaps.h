#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "formats/xml/XmlSchemaRule.h"
#include "platform/xml/XmlPrintedChildren.h"

class XmlBoundlessBlocks;

// What the exchange schema rejects in a tree as it is printed for want of an element: each
// element that lacks a child it cannot be without (or enough of them, or every alternative
// of a required choice), and each empty element the schema takes no empty value for. One
// walk of the tree judges it; the children printed from elsewhere (XmlSplice) are judged by
// their counts, and elements the schema has no place for are passed by with what they hold.
// Wrong values (patterns, enumerations) and the order of the children are not its business.
class XmlSchemaGaps {
public:
    // root: the root element of the exchange tree, printed with printed.
    XmlSchemaGaps(XmlElem root, const XmlSplices& printed);

    // The gaps as the save's warning names them, in the order of the file, those alike
    // told once: the objects they belong to where a block holds them, the element with its
    // parent, and what it lacks ("владелец «Петренко Петро»: NaturalPerson/Passport — нет
    // PassportIssuedDate"), with why where it is a boundary the project has no point for
    // (XmlBoundlessBlocks).
    QStringList named(const XmlBoundlessBlocks& boundless) const;

private:
    struct Gap {
        XmlElem element;  // for one of the children printed from elsewhere, the element printed
        QString field;
        std::vector<XmlSchemaRule::Shortfall> lacks;  // none for an empty element
    };

    static QString toldOf(const Gap& gap, const XmlBoundlessBlocks& boundless);
    void judge(XmlElem element, const XmlSchemaRule& rule);
    void judgeChildren(XmlElem element, const XmlSchemaRule& rule);
    void judgePrinted(XmlElem element, const XmlSchemaRule& rule, const XmlPrintedChildren& children);
    void judgeLists(XmlElem element, std::string_view childName, const XmlSchemaRule& child,
                    const XmlPrintedChildren& children);

    const XmlSplices& m_printed;
    std::vector<Gap> m_gaps;
};
