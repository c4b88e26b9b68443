/*
 * Finds elements by path and edits the tree, keeping detached elements apart from the exchange
 * tree. A path that XmlSimplePath parses is walked from the element's scope top. Any other path
 * has its "//" branches rewritten to start at $top and $inner, is compiled as a pugixml XPath
 * query, and keeps only the hits that inScope places in the context's own tree. Detached elements
 * sit in slots made by XmlHolder::newSlot, and moves and removals pass the parent a node left to
 * XmlHolder::dropSlotIfEmpty.
 */
#include "platform/xml/XmlOps.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/xml/XmlHolder.h"
#include "platform/xml/XmlSimplePath.h"
#include "platform/xml/XmlTextChild.h"
#include "platform/xml/XmlUtf8Text.h"
#include "platform/xml/XmlWalk.h"

namespace XmlOps {

namespace {

// The branches of a path joined by "|" at the top level (outside brackets,
// parentheses and quotes).
QStringList unionBranches(const QString& path)
{
    QStringList branches;
    int depth = 0;
    QChar quote;
    int start = 0;
    for (int i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'[' || c == u'(') {
            ++depth;
        } else if (c == u']' || c == u')') {
            // An unmatched closing bracket drives depth below zero, so the bars after it no longer
            // split.
            --depth;
        } else if (c == u'|' && depth == 0) {
            // Example: "a[b|c]|d" splits only at the second bar, giving "a[b|c]" and "d".
            branches << path.mid(start, i - start);
            start = i + 1;
        }
    }
    // The rest after the last bar is always added, so a path without a top-level bar gives one
    // branch and a trailing bar gives an empty last one.
    branches << path.mid(start);
    return branches;
}

// "//rest" means rest applied to the root of the element's own tree and to every
// node below it. That root is the slot of a detached element ($top, holding only the
// top-most detached ancestor, $inner) or the document, whose exchange root is $inner;
// so the holder of detached elements is never searched from an attached element.
QString scopedPath(const QString& path)
{
    QStringList branches = unionBranches(path);
    for (QString& branch : branches) {
        const QString trimmed = branch.trimmed();
        if (!trimmed.startsWith(QLatin1String("//")))
            continue;
        const QString rest = trimmed.mid(2);
        // Example: "//a" becomes "($top/a | $inner/descendant-or-self::node()/a)". A branch
        // without a leading "//" is joined back untouched, surrounding spaces included.
        branch = QStringLiteral("($top/%1 | $inner/descendant-or-self::node()/%1)").arg(rest);
    }
    return branches.join(u'|');
}

pugi::xpath_node_set nodeSetOf(XmlElem node)
{
    const pugi::xpath_node item(node);
    // A null node binds its variable to an empty set, so that half of a rewritten branch finds
    // nothing.
    return node ? pugi::xpath_node_set(&item, &item + 1) : pugi::xpath_node_set();
}

bool inScope(XmlElem node, XmlElem slot)
{
    // The document node can be reached through "/" or descendant-or-self, but it is never
    // returned.
    if (!node || node.type() == pugi::node_document)
        return false;
    // Inside a slot, only nodes of that same slot count, and the slot itself does not. Outside a
    // slot, any node whose top level is not the holder counts.
    if (slot)
        return node != slot && XmlHolder::slotOf(node) == slot;
    return !XmlHolder::isHolder(XmlHolder::topLevelOf(node));
}

std::vector<XmlElem> evaluate(XmlElem context, const QString& path, bool firstOnly)
{
    std::vector<XmlElem> found;
    if (!context || path.trimmed().isEmpty())
        return found;
    XmlElem slot = XmlHolder::slotOf(context);
    // For a detached context, $top is its slot; otherwise it is the document.
    XmlElem top = slot ? slot : XmlElem(context.root());
    XmlElem inner = top.first_child();
    // $inner is the first element child of top that is not the holder: the top-most detached
    // ancestor in a slot, or the exchange root in a document.
    while (inner && (inner.type() != pugi::node_element || XmlHolder::isHolder(inner)))
        inner = inner.next_sibling();
    pugi::xpath_variable_set variables;
    variables.set("top", nodeSetOf(top));
    variables.set("inner", nodeSetOf(inner));
    try {
        const QByteArray query = scopedPath(path).toUtf8();
        const pugi::xpath_query compiled(query.constData(), &variables);
        pugi::xpath_node_set nodes = compiled.evaluate_node_set(context);
        // Sorting puts the hits in document order, so firstOnly takes the first hit in the
        // document rather than the first the union produced.
        nodes.sort();
        for (const pugi::xpath_node& hit : nodes) {
            if (!inScope(hit.node(), slot))
                continue;
            found.push_back(hit.node());
            if (firstOnly)
                break;
        }
    } catch (const pugi::xpath_exception&) {
        // A query that fails to compile or evaluate gives no elements.
        found.clear();
    }
    return found;
}

// What "//" searches from on the element, itself included: the top-most detached
// ancestor, or the root of the exchange tree; none for the holder and its slots.
XmlElem scopeTop(XmlElem element)
{
    // With no scope top, plainQuery declines and the path goes through XPath evaluation instead.
    if (XmlHolder::isHolder(element) || XmlHolder::isSlot(element))
        return {};
    if (const XmlElem slot = XmlHolder::slotOf(element))
        return slot.first_child();
    const XmlElem top = XmlHolder::topLevelOf(element);
    return XmlHolder::isHolder(top) ? XmlElem() : top;
}

struct PlainQuery {
    XmlSimplePath::Path path;
    XmlElem top;
};

// A plain path on an element, with what its "//" searches: walked instead of evaluated.
std::optional<PlainQuery> plainQuery(XmlElem context, const QString& path)
{
    if (context.type() != pugi::node_element)
        return std::nullopt;
    auto parsed = XmlSimplePath::parse(path);
    // Both a parsed path and a scope top are needed; if either is missing, the caller falls back
    // to evaluate.
    const XmlElem top = parsed ? scopeTop(context) : XmlElem();
    if (!top)
        return std::nullopt;
    return PlainQuery{std::move(*parsed), top};
}

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == u'-' || c == u'.' || c == u':';
}

}  // namespace

XmlElem selectSingle(XmlElem context, const QString& path)
{
    if (const auto plain = plainQuery(context, path))
        return XmlSimplePath::firstMatch(context, plain->top, plain->path);
    const std::vector<XmlElem> found = evaluate(context, path, true);
    return found.empty() ? XmlElem() : found.front();
}

XmlElem selectDescendant(XmlElem context, const QString& path)
{
    // The prefix makes the path relative, so it is not rewritten to the whole tree. With a union
    // such as "a|b", only the first branch gains ".//": it becomes ".//a|b".
    return selectSingle(context, QStringLiteral(".//") + path);
}

std::vector<XmlElem> selectNodes(XmlElem context, const QString& path)
{
    if (const auto plain = plainQuery(context, path))
        return XmlSimplePath::allMatches(context, plain->top, plain->path);
    return evaluate(context, path, false);
}

QString name(XmlElem element)
{
    return QString::fromUtf8(element.name());
}

QString text(XmlElem element)
{
    // A text node gives its own value. An element gathers the bytes of every pcdata and cdata node
    // below it in document order, then decodes them once.
    if (element.type() == pugi::node_pcdata || element.type() == pugi::node_cdata)
        return QString::fromUtf8(element.value());
    QByteArray collected;
    for (XmlElem node = element; node; node = XmlWalk::nextInSubtree(node, element)) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            collected += node.value();
    }
    return QString::fromUtf8(collected);
}

bool holdsText(XmlElem node, std::span<const XmlElem> passedOver)
{
    for (XmlElem each = node; each;) {
        // A passed-over node skips its whole subtree. Each node is looked up in passedOver
        // linearly.
        if (std::find(passedOver.begin(), passedOver.end(), each) != passedOver.end()) {
            each = XmlWalk::nextAfterSubtree(each, node);
            continue;
        }
        const pugi::xml_node_type type = each.type();
        // Empty text nodes do not count.
        if ((type == pugi::node_pcdata || type == pugi::node_cdata) && *each.value() != '\0') return true;
        each = XmlWalk::nextInSubtree(each, node);
    }
    return false;
}

void setText(XmlElem element, const QString& value)
{
    if (element.type() != pugi::node_element)
        return;
    const XmlUtf8Text utf8(value);
    XmlTextChild::replaceContent(element, utf8.view());
}

QString attribute(XmlElem element, const QString& name)
{
    // A missing attribute reads as the empty string, because pugixml's empty attribute has an
    // empty value.
    return QString::fromUtf8(element.attribute(name.toUtf8().constData()).value());
}

void setAttribute(XmlElem element, const QString& name, const QString& value)
{
    // Non-elements and invalid names are ignored without any signal.
    if (element.type() != pugi::node_element || !isValidName(name))
        return;
    const QByteArray key = name.toUtf8();
    pugi::xml_attribute existing = element.attribute(key.constData());
    // An existing attribute is overwritten rather than appended, so no name appears twice.
    if (!existing)
        existing = element.append_attribute(key.constData());
    existing.set_value(value.toUtf8().constData());
}

bool isAttached(XmlElem element)
{
    XmlElem top = XmlHolder::topLevelOf(element);
    return top && !XmlHolder::isHolder(top);
}

std::vector<char> attachedEach(const std::vector<XmlElem>& elements)
{
    // One element's walk upward: the ancestor reached so far and the element's index in the
    // result.
    struct Climb {
        XmlElem node;
        size_t index = 0;
    };
    std::vector<char> attached(elements.size(), 0);
    size_t next = 0;
    const auto start = [&](Climb& climb) {
        if (next == elements.size()) return false;
        climb = {elements[next], next};
        ++next;
        return true;
    };
    // Up to 16 climbs run interleaved; each pass of the inner loop lifts every active climb one
    // level.
    std::array<Climb, 16> climbs;
    size_t active = 0;
    while (active < climbs.size() && start(climbs[active])) ++active;
    while (active > 0) {
        for (size_t k = 0; k < active;) {
            Climb& climb = climbs[k];
            const XmlElem up = climb.node.parent();
            if (up && up.type() != pugi::node_document) {
                climb.node = up;
                ++k;
                continue;
            }
            // The top: a child of the document, or no document at all above.
            attached[climb.index] = up && !XmlHolder::isHolder(climb.node);
            // A finished climb's place takes the next element. When none remain, the last active
            // climb moves into it, and k stays put so that climb still advances in this pass.
            if (start(climb))
                ++k;
            else
                climb = climbs[--active];
        }
    }
    return attached;
}

XmlElem appendChild(XmlElem parent, XmlElem child)
{
    return insertBefore(parent, child, XmlElem());
}

XmlElem insertBefore(XmlElem parent, XmlElem child, XmlElem reference)
{
    // The holder takes no children directly, and a slot itself is never moved.
    if (!parent || !child || XmlHolder::isHolder(parent) || XmlHolder::isSlot(child))
        return {};
    // The old parent is read before the move so that a slot the move empties can be dropped.
    XmlElem previousParent = child.parent();
    XmlElem moved =
        reference ? parent.insert_move_before(child, reference) : parent.append_move(child);
    // pugixml gives a null node when the move fails, and then the old parent is left alone.
    if (moved)
        XmlHolder::dropSlotIfEmpty(previousParent);
    return moved;
}

void detach(XmlElem element)
{
    // An element already directly in a slot is detached, so it is left as it is.
    if (element.type() != pugi::node_element || XmlHolder::isHolder(element)
        || XmlHolder::isSlot(element) || XmlHolder::isSlot(element.parent()))
        return;
    XmlElem slot = XmlHolder::newSlot(element);
    // If the move fails, the new slot is removed so that no empty slot remains.
    if (slot && !slot.append_move(element))
        slot.parent().remove_child(slot);
}

void remove(XmlElem element)
{
    XmlElem parent = element.parent();
    if (!parent || XmlHolder::isHolder(element) || XmlHolder::isSlot(element))
        return;
    parent.remove_child(element);
    // Remove first, so that a slot emptied by the removal is then dropped.
    XmlHolder::dropSlotIfEmpty(parent);
}

XmlElem cloneDetached(XmlElem element)
{
    if (element.type() != pugi::node_element)
        return {};
    XmlElem slot = XmlHolder::newSlot(element);
    if (!slot)
        return {};
    XmlElem copy = slot.append_copy(element);
    // A failed copy takes its new slot away with it.
    if (!copy)
        slot.parent().remove_child(slot);
    return copy;
}

XmlElem createElementBeside(XmlElem anyNode, const QString& name)
{
    if (!isValidName(name))
        return {};
    XmlElem slot = XmlHolder::newSlot(anyNode);
    return slot ? slot.append_child(name.toUtf8().constData()) : XmlElem();
}

bool isValidName(const QString& name)
{
    // The first character is a letter or underscore; later ones may also be digits, '-', '.' or
    // ':'. Unicode letters count.
    return !name.isEmpty() && isNameStart(name.front())
           && std::all_of(name.begin(), name.end(), isNameChar);
}

XmlElem firstElementChild(XmlElem parent)
{
    for (XmlElem child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return child;
    return {};
}

void replaceFirstChild(XmlElem holder, const QString& name, const QString& childName)
{
    if (!holder) return;
    // The old first element goes even when the new name turns out invalid.
    if (const XmlElem first = firstElementChild(holder)) remove(first);
    if (name.isEmpty() || !isValidName(name)) return;
    // The new element is made detached and then moved last under holder; it is null if the move
    // fails, and then no child is added.
    const XmlElem made = appendChild(holder, createElementBeside(holder, name));
    if (!childName.isEmpty()) appendChild(made, createElementBeside(made, childName));
}

}  // namespace XmlOps
