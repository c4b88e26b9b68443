/*
 * Opens a .docx package and edits its main part, and its settings part if it has one, in place;
 * both parts are found through the package's relationship parts. Each edit marks the part it
 * changes, and every call walks the body again to find the tables.
 */
#include "platform/wordproc/DocxDocument.h"

#include <QDir>
#include <string_view>

#include "platform/wordproc/DocxText.h"

namespace {
const char* const kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The target of the first relationship of a type ending in `typeEnd`, as a part name.
QString relationshipTarget(const pugi::xml_document* relationships, const QString& baseFolder, const char* typeEnd)
{
    if (!relationships) return {};
    for (pugi::xml_node relationship : relationships->document_element().children("Relationship")) {
        const std::string_view type = relationship.attribute("Type").value();
        if (!type.ends_with(typeEnd)) continue;
        const QString target = QString::fromUtf8(relationship.attribute("Target").value());
        // A leading slash makes the target absolute in the package; otherwise it is resolved
        // against baseFolder, so base "word" and target "settings.xml" give "word/settings.xml".
        if (target.startsWith(u'/')) return target.mid(1);
        return QDir::cleanPath(baseFolder.isEmpty() ? target : baseFolder + u'/' + target);
    }
    return {};
}

// "word/document.xml" gives "word"; a part at the package root has an empty folder.
QString folderOf(const QString& partName)
{
    const qsizetype slash = partName.lastIndexOf(u'/');
    return slash < 0 ? QString() : partName.left(slash);
}

// "word/document.xml" gives "word/_rels/document.xml.rels"; a root part "a.xml" gives
// "_rels/a.xml.rels".
QString relationshipsOf(const QString& partName)
{
    const QString folder = folderOf(partName);
    const QString name = partName.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + name + QStringLiteral(".rels");
}

// Reads an on/off value; any other text, including the empty value of an absent attribute, counts
// as off.
bool isOn(const char* value)
{
    const std::string_view v = value;
    return v == "1" || v == "true" || v == "on";
}
}  // namespace

bool DocxDocument::open(const QString& path)
{
    if (!loadPackage(path)) return false;
    m_mainPart = relationshipTarget(part(QStringLiteral("_rels/.rels")), {}, "/officeDocument");
    const pugi::xml_document* main = m_mainPart.isEmpty() ? nullptr : part(m_mainPart);
    // An error already recorded while reading the part is kept in place of the general message.
    if (!main)
        return fail(lastError().isEmpty() ? QStringLiteral("основная часть документа Word не найдена или не читается")
                                          : lastError());
    const pugi::xml_node root = main->document_element();
    // Only the transitional namespace bound to the prefix w passes, because every lookup here uses
    // w: names.
    if (std::string_view(root.name()) != "w:document" || std::string_view(root.attribute("xmlns:w").value()) != kWordNamespace)
        return fail(QStringLiteral("этот вариант формата Word не поддерживается"));
    // The settings part is optional; without it m_settingsPart stays empty and protection() finds
    // nothing.
    m_settingsPart = relationshipTarget(part(relationshipsOf(m_mainPart)), folderOf(m_mainPart), "/settings");
    return true;
}

pugi::xml_node DocxDocument::body()
{
    pugi::xml_document* main = part(m_mainPart);
    return main ? main->document_element().child("w:body") : pugi::xml_node();
}

int DocxDocument::replace(const PlaceholderMatcher& placeholders)
{
    int count = 0;
    DocxText::forEachParagraph(body(), [&](pugi::xml_node paragraph) {
        ParagraphText text;
        DocxText::collect(paragraph, text);
        count += text.replace(placeholders, [](pugi::xml_node node, const QString& edited) {
            DocxText::setRunText(node.parent(), edited);
        });
    });
    // The main part is marked changed only when at least one placeholder was replaced.
    if (count > 0) mainChanged();
    return count;
}

pugi::xml_node DocxDocument::protection()
{
    pugi::xml_document* settings = m_settingsPart.isEmpty() ? nullptr : part(m_settingsPart);
    return settings ? settings->document_element().child("w:documentProtection") : pugi::xml_node();
}

bool DocxDocument::isProtected()
{
    // A protection element whose enforcement is off or absent does not count.
    return isOn(protection().attribute("w:enforcement").value());
}

void DocxDocument::unprotect()
{
    pugi::xml_node found = protection();
    if (!found) return;
    // The whole element is removed, with every restriction it lists.
    found.parent().remove_child(found);
    markChanged(m_settingsPart);
}

std::vector<pugi::xml_node> DocxDocument::tables()
{
    std::vector<pugi::xml_node> found;
    // Content controls and custom XML wrappers are entered but tables are not, so tables inside
    // cells stay out of the list.
    std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node container) {
        for (pugi::xml_node child : container.children()) {
            const std::string_view name = child.name();
            if (name == "w:tbl")
                found.push_back(child);
            else if (name == "w:sdt" || name == "w:sdtContent" || name == "w:customXml")
                walk(child);
        }
    };
    walk(body());
    return found;
}

int DocxDocument::tableCount()
{
    return int(tables().size());
}

std::optional<DocxTable> DocxDocument::table(int n)
{
    const std::vector<pugi::xml_node> all = tables();
    // An n out of range, 0 included, gives no table.
    if (n < 1 || n > int(all.size())) return std::nullopt;
    return DocxTable(*this, all[size_t(n - 1)]);
}
