#include "formats/xml/XmlBlockPlace.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "formats/xml/XmlReadContext.h"
#include "platform/xml/XmlOps.h"

namespace XmlBlockPlace {

namespace {

struct Block {
    const char* element;
    const char* named;
};

constexpr Block kBlocks[] = {
    {"AdjacentUnitInfo", "смежник"},   {"LandParcelInfo", "угодье"},      {"LeaseInfo", "аренда"},
    {"SubleaseInfo", "субаренда"},     {"RestrictionInfo", "ограничение"}, {"ParcelInfo", "участок"},
    {"ProprietorInfo", "владелец"},    {"CadastralZoneInfo", "кадастровая зона"},
};

const Block* blockOf(XmlElem element)
{
    for (const Block& block : kBlocks)
        if (std::strcmp(element.name(), block.element) == 0) return &block;
    return nullptr;
}

// The element's number among the children of its parent that bear its name, from 1; 0
// where it bears it alone.
int amongNamesakes(XmlElem element)
{
    int number = 0;
    int count = 0;
    for (XmlElem each = element.parent().child(element.name()); each; each = each.next_sibling(element.name())) {
        ++count;
        if (each == element) number = count;
    }
    return count > 1 ? number : 0;
}

QString numbered(XmlElem element)
{
    const int number = amongNamesakes(element);
    return number ? QStringLiteral("%1[%2]").arg(XmlOps::name(element)).arg(number) : XmlOps::name(element);
}

// A neighbour by its cadastral number where it has one; every block else (and a neighbour
// without) by its number among the blocks of its kind in the file, where there are several.
QString blockNamed(XmlElem element, const Block& block)
{
    const QString named = QString::fromUtf8(block.named);
    const QString number = XmlOps::text(element.child("CadastralNumber")).trimmed();
    if (element.name() == std::string_view("AdjacentUnitInfo") && !number.isEmpty()) return named + u' ' + number;
    const std::vector<XmlElem> all =
        XmlOps::selectNodes(element, QStringLiteral("//") + QLatin1String(block.element));
    if (all.size() < 2) return named;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k] == element) return named + u' ' + QString::number(k + 1);
    return named;
}

}  // namespace

QString of(XmlElem element)
{
    QStringList way;
    XmlElem above = element;
    const Block* block = nullptr;
    for (; above.type() == pugi::node_element && !(block = blockOf(above)); above = above.parent())
        way.prepend(numbered(above));
    const QString path = way.join(u'/');
    if (!block) return path;
    const QString named = blockNamed(above, *block);
    return path.isEmpty() ? named : named + QStringLiteral(", ") + path;
}

QString ofObject(XmlElem block)
{
    const std::string_view name = block.name();
    if (name == "ProprietorInfo") {
        QString owner = XmlReadContext::fullName(block, QStringLiteral(".//NaturalPerson/FullName")).simplified();
        if (owner.isEmpty())
            owner = XmlOps::text(XmlOps::selectSingle(block, QStringLiteral(".//LegalEntity/Name"))).trimmed();
        return owner.isEmpty() ? of(block) : QStringLiteral("владелец «%1»").arg(owner);
    }
    if (name != "ParcelInfo") return of(block);
    const QString number = XmlOps::text(XmlOps::selectSingle(block, QStringLiteral("ParcelMetricInfo/ParcelID"))).trimmed();
    return number.isEmpty() ? of(block) : QStringLiteral("участок ") + number;
}

QString objectOf(XmlElem element)
{
    for (XmlElem above = element; above.type() == pugi::node_element; above = above.parent())
        if (blockOf(above)) return ofObject(above);
    return {};
}

QString field(XmlElem element)
{
    const XmlElem parent = element.parent();
    return parent.type() == pugi::node_element ? XmlOps::name(parent) + u'/' + XmlOps::name(element)
                                               : XmlOps::name(element);
}

QString ofLine(XmlElem line)
{
    const XmlElem lines = line.parent();
    return QStringLiteral("%1, линия %2").arg(of(lines.parent())).arg(std::max(amongNamesakes(line), 1));
}

}  // namespace XmlBlockPlace
