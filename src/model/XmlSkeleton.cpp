#include "model/XmlSkeleton.h"

namespace XmlSkeleton {

namespace {

class OutlineBuilder {
public:
    OutlineBuilder(XmlDoc& doc, QStringView outline, XmlElementHelpers::ParentRule rule)
        : m_doc(doc)
        , m_outline(outline)
        , m_rule(rule)
    {
    }

    bool buildAll(XmlElem parent) { return buildList(parent) && m_at == m_outline.size(); }

private:
    // name[(list)] {, name[(list)]}
    bool buildList(XmlElem parent)
    {
        do {
            if (!buildOne(parent)) return false;
        } while (take(u','));
        return true;
    }

    bool buildOne(XmlElem parent)
    {
        const qsizetype start = m_at;
        while (m_at < m_outline.size() && !isDelimiter(m_outline[m_at])) ++m_at;
        const QString name = m_outline.sliced(start, m_at - start).trimmed().toString();
        const XmlElem element = XmlElementHelpers::cXMLelem(m_doc, parent, name, m_rule);
        if (!element) return false;
        if (!take(u'(')) return true;
        return buildList(element) && take(u')');
    }

    static bool isDelimiter(QChar c) { return c == u',' || c == u'(' || c == u')'; }

    bool take(char16_t c)
    {
        if (m_at >= m_outline.size() || m_outline[m_at] != QChar(c)) return false;
        ++m_at;
        return true;
    }

    XmlDoc& m_doc;
    QStringView m_outline;
    XmlElementHelpers::ParentRule m_rule;
    qsizetype m_at = 0;
};

}  // namespace

bool build(XmlDoc& doc, XmlElem parent, QStringView outline, XmlElementHelpers::ParentRule rule)
{
    return OutlineBuilder(doc, outline, rule).buildAll(parent);
}

}  // namespace XmlSkeleton
