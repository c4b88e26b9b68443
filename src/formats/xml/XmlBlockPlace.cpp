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

// The block's number among those of its kind, found by a search of the file.
int numberInFile(XmlElem block)
{
    const std::vector<XmlElem> all = XmlOps::selectNodes(block, QStringLiteral("//") + XmlOps::name(block));
    if (all.size() < 2) return 0;
    const auto at = std::find(all.begin(), all.end(), block);
    return at == all.end() ? 0 : int(at - all.begin()) + 1;
}

// A neighbour by its cadastral number where it has one; every block else (and a neighbour
// without) by its number among the blocks of its kind in the file, where there are several.
QString blockNamed(XmlElem element, const Block& block, const Numbering& numbering)
{
    const QString named = QString::fromUtf8(block.named);
    const QString cadastral = XmlOps::text(element.child("CadastralNumber")).trimmed();
    if (element.name() == std::string_view("AdjacentUnitInfo") && !cadastral.isEmpty()) return named + u' ' + cadastral;
    const int number = numbering(element);
    return number ? named + u' ' + QString::number(number) : named;
}

// Where an object's block holds what names it, and how: a text there as it is (a number, a
// code), in quotes (a description), or the name of the first person there, in quotes. An
// object without any is named by its number among the blocks of its kind.
enum class Named { AsItIs, Quoted, Person };

struct OwnName {
    const char* block;
    const char* path;
    Named how;
};

constexpr OwnName kOwnNames[] = {
    {"ParcelInfo", "ParcelMetricInfo/ParcelID", Named::AsItIs},
    {"ProprietorInfo", "Authentication", Named::Person},
    {"LeaseInfo", ".//Leasee", Named::Person},
    {"SubleaseInfo", ".//Subleasee", Named::Person},
    {"RestrictionInfo", "RestrictionCode", Named::AsItIs},
    {"LandParcelInfo", "CadastralCode", Named::AsItIs},
    {"AdjacentUnitInfo", "CadastralNumber", Named::AsItIs},
    {"AdjacentUnitInfo", "Proprietor", Named::Person},
    // An IN4 file's neighbour is known by the description its record gives.
    {"AdjacentUnitInfo", "AdditionalInfoBlock/AdditionalInfo", Named::Quoted},
};

// Петренко Петро Петрович, ТОВ Агро; none where the element names nobody.
QString personName(XmlElem holder)
{
    const QString name = XmlReadContext::fullName(holder, QStringLiteral(".//NaturalPerson/FullName")).simplified();
    return name.isEmpty() ? XmlOps::text(XmlOps::selectSingle(holder, QStringLiteral(".//LegalEntity/Name"))).trimmed()
                          : name;
}

QString ownName(XmlElem block)
{
    for (const OwnName& own : kOwnNames) {
        if (std::strcmp(block.name(), own.block) != 0) continue;
        const XmlElem at = XmlOps::selectSingle(block, QLatin1String(own.path));
        const QString name = own.how == Named::Person ? personName(at) : XmlOps::text(at).simplified();
        if (!name.isEmpty()) return own.how == Named::AsItIs ? name : QStringLiteral("«%1»").arg(name);
    }
    return {};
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
    const QString named = blockNamed(above, *block, numberInFile);
    return path.isEmpty() ? named : named + QStringLiteral(", ") + path;
}

QString ofObject(XmlElem block)
{
    return ofObject(block, numberInFile);
}

QString ofObject(XmlElem block, const Numbering& numbering)
{
    const Block* kind = blockOf(block);
    if (!kind) return of(block);
    const QString own = ownName(block);
    return own.isEmpty() ? blockNamed(block, *kind, numbering) : QString::fromUtf8(kind->named) + u' ' + own;
}

XmlElem blockAbove(XmlElem element)
{
    for (XmlElem above = element; above.type() == pugi::node_element; above = above.parent())
        if (blockOf(above)) return above;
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
