#include "formats/xml/XmlSchemaGaps.h"

#include <QHash>
#include <algorithm>
#include <utility>

#include "formats/xml/XmlBlockPlace.h"
#include "formats/xml/XmlBoundlessBlocks.h"
#include "formats/xml/XmlObjectNames.h"
#include "platform/text/NamedItems.h"

namespace {

using Shortfall = XmlSchemaRule::Shortfall;

// Whether the element holds neither a child element nor a character of text.
bool emptyElement(XmlElem element)
{
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_element) return false;
        if ((type == pugi::node_pcdata || type == pugi::node_cdata) && *child.value() != '\0') return false;
    }
    return true;
}

QString latin(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString namesOf(const XmlSchemaRule::Requirement& required)
{
    QStringList names;
    for (const std::string_view name : required.names) names << latin(name);
    return names.join(QStringLiteral(" или "));
}

// "нет A или B", "элементов Point 2, а нужно не менее 3"; of an empty element, its value.
QString lacking(const std::vector<Shortfall>& lacks)
{
    if (lacks.empty()) return QStringLiteral("пустое значение");
    QStringList told;
    for (const Shortfall& lack : lacks) {
        if (lack.required->least == 1)
            told << QStringLiteral("нет ") + namesOf(*lack.required);
        else
            told << QStringLiteral("элементов %1 %2, а нужно не менее %3")
                        .arg(namesOf(*lack.required))
                        .arg(lack.count)
                        .arg(lack.required->least);
    }
    return told.join(QStringLiteral(", "));
}

std::vector<std::string_view> namesLacked(const std::vector<Shortfall>& lacks)
{
    std::vector<std::string_view> names;
    for (const Shortfall& lack : lacks)
        names.insert(names.end(), lack.required->names.begin(), lack.required->names.end());
    return names;
}

}  // namespace

XmlSchemaGaps::XmlSchemaGaps(XmlElem root, const XmlSplices& printed) : m_printed(printed)
{
    if (root && XmlSchemaRule::root().name() == root.name()) judge(root, XmlSchemaRule::root());
}

QStringList XmlSchemaGaps::named(const XmlBoundlessBlocks& boundless) const
{
    // Each gap told, with the objects of those alike; a gap no block holds stands alone.
    std::vector<std::pair<QString, QStringList>> told;
    QHash<QString, std::size_t> alike;
    XmlObjectNames names;
    for (const Gap& gap : m_gaps) {
        const QString item = toldOf(gap, boundless);
        const QString object = names.of(gap.element);
        if (object.isEmpty()) {
            told.emplace_back(item, QStringList());
            continue;
        }
        auto at = alike.constFind(item);
        if (at == alike.cend()) {
            at = alike.insert(item, told.size());
            told.emplace_back(item, QStringList());
        }
        told[*at].second << object;
    }
    QStringList items;
    for (const auto& [item, objects] : told)
        items << (objects.isEmpty() ? item : NamedItems::listed(objects) + QStringLiteral(": ") + item);
    return items;
}

// The element with its parent and what it lacks, and why where it is a boundary.
QString XmlSchemaGaps::toldOf(const Gap& gap, const XmlBoundlessBlocks& boundless)
{
    const QString item = gap.field + QStringLiteral(" — ") + lacking(gap.lacks);
    const QString why = boundless.whyLacking(gap.element, namesLacked(gap.lacks));
    return why.isEmpty() ? item : item + QStringLiteral(" (%1)").arg(why);
}

void XmlSchemaGaps::judge(XmlElem element, const XmlSchemaRule& rule)
{
    if (const XmlPrintedChildren* children = splicedChildren(m_printed, element)) {
        judgePrinted(element, rule, *children);
        return;
    }
    std::vector<Shortfall> lacks = rule.shortfalls(element);
    if (!lacks.empty() || (rule.requirements().empty() && !rule.validEmpty() && emptyElement(element)))
        m_gaps.push_back({element, XmlBlockPlace::field(element), std::move(lacks)});
    judgeChildren(element, rule);
}

// Of a required choice the schema takes one alternative, the first there: an element of
// another beside it is surplus, a fault of another kind than want, and is passed by with
// what it holds.
void XmlSchemaGaps::judgeChildren(XmlElem element, const XmlSchemaRule& rule)
{
    std::vector<std::pair<const XmlSchemaRule::Requirement*, std::string_view>> chosen;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) {
        const XmlSchemaRule* below = child.type() == pugi::node_element ? rule.child(child.name()) : nullptr;
        if (!below) continue;
        if (const XmlSchemaRule::Requirement* choice = rule.choiceOf(child.name())) {
            const auto made =
                std::find_if(chosen.begin(), chosen.end(), [&](const auto& each) { return each.first == choice; });
            if (made == chosen.end())
                chosen.emplace_back(choice, below->name());
            else if (made->second != below->name())
                continue;
        }
        judge(child, *below);
    }
}

// The children printed bear the name the place requires ("Point", "PL").
void XmlSchemaGaps::judgePrinted(XmlElem element, const XmlSchemaRule& rule, const XmlPrintedChildren& children)
{
    const std::size_t size = children.size();
    if (std::vector<Shortfall> lacks = rule.shortfalls([size](const auto&) { return size; }); !lacks.empty())
        m_gaps.push_back({element, XmlBlockPlace::field(element), std::move(lacks)});
    if (rule.requirements().empty() || !children.listName()) return;
    const std::string_view childName = rule.requirements().front().names.front();
    if (const XmlSchemaRule* child = rule.child(childName)) judgeLists(element, childName, *child, children);
}

// The list each child printed holds ("Points" of a line), which the schema may want more
// entries in; a child is named by its place among them ("PL[3]/Points").
void XmlSchemaGaps::judgeLists(XmlElem element, std::string_view childName, const XmlSchemaRule& child,
                               const XmlPrintedChildren& children)
{
    const XmlSchemaRule* list = child.child(children.listName());
    if (!list) return;
    const QString field = QStringLiteral("%1[%2]/") + QLatin1String(children.listName());
    std::size_t at = 0;
    children.eachListSize([&](std::size_t entries) {
        ++at;
        std::vector<Shortfall> lacks = list->shortfalls([entries](const auto&) { return entries; });
        if (!lacks.empty()) m_gaps.push_back({element, field.arg(latin(childName)).arg(at), std::move(lacks)});
    });
}
