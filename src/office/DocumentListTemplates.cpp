/*
 * Keeps named sets of document codes in an XML file. Each public call loads the file into a fresh
 * XmlDoc, edits it in memory and writes the whole document back. loadInto decides whether the file
 * can be read; when it cannot, save and remove return a default Write (NotLoaded) and leave the
 * file untouched. A set is found by the text of its first child, whatever that child's tag.
 * userFile seeds the user's copy and reseeds it when the copy cannot be read.
 */
#include "office/DocumentListTemplates.h"

#include <QFileInfo>
#include <vector>

#include "app/UserDataFile.h"
#include "platform/io/UnreadableFile.h"
#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace {

// The sets stand right under the root; a "templ" deeper down is no set.
std::vector<XmlElem> sets(const XmlDoc& doc)
{
    return XmlOps::selectNodes(doc.root(), QStringLiteral("templ"));
}

std::optional<QString> nameOf(XmlElem set)
{
    // A set with no children has no name. Comparing nothing with a name is false, so isNamed never
    // matches such a set.
    const XmlElem first = set.first_child();
    if (!first) return std::nullopt;
    return XmlOps::text(first);
}

bool isNamed(XmlElem set, const QString& name)
{
    return nameOf(set) == name;
}

void fill(XmlDoc& doc, XmlElem set, const QString& name, const QStringList& codes)
{
    // All children are removed first so no old codes remain. "name" is then written first, so
    // nameOf still finds the set.
    set.remove_children();
    XmlOps::setText(XmlElementHelpers::cXMLelem(doc, set, QStringLiteral("name")), name);
    for (const QString& code : codes) XmlOps::setText(XmlElementHelpers::cXMLelem(doc, set, QStringLiteral("Kod")), code);
}

}  // namespace

DocumentListTemplates::DocumentListTemplates(QString path) : m_path(std::move(path)) {}

QString DocumentListTemplates::userFile()
{
    const QString relativePath = QStringLiteral("Template/DocumentListTmp.xml");
    const QString path = UserDataFile::seeded(relativePath);
    XmlDoc doc;
    const QString why = loadInto(doc, path);
    // Reseeding happens only for a file that exists and cannot be read. A missing path is returned
    // as it is.
    return why.isEmpty() || !QFileInfo::exists(path) ? path : UserDataFile::reseeded(relativePath, why);
}

std::optional<QStringList> DocumentListTemplates::names() const
{
    XmlDoc doc;
    if (!load(doc)) return std::nullopt;
    QStringList names;
    // Sets without a name are skipped, not listed as empty names.
    for (const XmlElem set : sets(doc))
        if (const std::optional<QString> name = nameOf(set)) names << *name;
    return names;
}

std::optional<QStringList> DocumentListTemplates::codesOf(const QString& name) const
{
    XmlDoc doc;
    if (!load(doc)) return std::nullopt;
    QStringList codes;
    for (const XmlElem set : sets(doc)) {
        if (!isNamed(set, name)) continue;
        // Skips the first child (the name) and takes the text of every later child, whatever its
        // tag. With two sets of one name, their codes are concatenated in file order.
        for (XmlElem code = set.first_child().next_sibling(); code; code = code.next_sibling()) codes << XmlOps::text(code);
    }
    return codes;
}

DocumentListTemplates::Write DocumentListTemplates::save(const QString& name, const QStringList& codes) const
{
    XmlDoc doc;
    if (!load(doc)) return {};
    bool found = false;
    for (const XmlElem set : sets(doc)) {
        if (!isNamed(set, name)) continue;
        fill(doc, set, name, codes);
        found = true;
    }
    // Reached only when no set had the name; the new "templ" becomes the root's child.
    if (!found) fill(doc, XmlElementHelpers::cXMLelem(doc, doc.root(), QStringLiteral("templ")), name, codes);
    return write(doc);
}

DocumentListTemplates::Write DocumentListTemplates::remove(const QString& name) const
{
    XmlDoc doc;
    if (!load(doc)) return {};
    for (const XmlElem set : sets(doc))
        if (isNamed(set, name)) XmlOps::remove(set);
    return write(doc);
}

bool DocumentListTemplates::load(XmlDoc& doc) const
{
    return loadInto(doc, m_path).isEmpty();
}

QString DocumentListTemplates::loadInto(XmlDoc& doc, const QString& path)
{
    QString error = UnreadableFile::tooLarge(path);
    // The size check runs first; a too-large file is never parsed. A parse that succeeds with no
    // root still fails, with its own message.
    if (error.isEmpty() && doc.loadFile(path, &error) && doc.root()) return {};
    return error.isEmpty() ? QStringLiteral("нет корневого элемента") : error;
}

DocumentListTemplates::Write DocumentListTemplates::write(const XmlDoc& doc) const
{
    QString error;
    // An empty error from saveFile is replaced below, so a Failed result always carries text.
    if (doc.saveFile(m_path, &error)) return {Write::Result::Written, {}};
    return {Write::Result::Failed, error.isEmpty() ? QStringLiteral("файл не записан") : error};
}
