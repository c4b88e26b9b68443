/*
 * Holds the shared text table both as its pugixml tree and as a vector of the plain texts read
 * from it, so a sheet's index reads its text directly. indexOf looks texts up in a hash built on
 * its first call and appends a new entry to the tree and the vector together, keeping their
 * indices in step; xml() writes the tree back with every entry it held.
 */
#include "platform/sheet/SharedStrings.h"

#include "platform/sheet/SheetXml.h"

namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The text of a string item: its own "t", or the "t" of each run; phonetic runs are no
// part of it.
QString itemText(const pugi::xml_node& item)
{
    // A direct "t" is taken alone; otherwise the runs are joined, and any child that is not an "r"
    // is passed over.
    if (pugi::xml_node t = SheetXml::child(item, "t")) return SheetXml::decodeText(t.child_value());
    QString text;
    for (pugi::xml_node run = item.first_child(); run; run = run.next_sibling())
        if (SheetXml::is(run, "r")) text += SheetXml::decodeText(SheetXml::child(run, "t").child_value());
    return text;
}

}  // namespace

SharedStrings::SharedStrings()
{
    m_table = m_document.append_child("sst");
    m_table.append_attribute("xmlns") = kMainNamespace;
}

bool SharedStrings::load(const QByteArray& xml, int maxCount, QString* error)
{
    if (!SheetXml::parse(m_document, xml, QStringLiteral("sharedStrings.xml"), error)) return false;
    m_table = m_document.document_element();
    m_texts.clear();
    for (pugi::xml_node item = m_table.first_child(); item; item = item.next_sibling()) {
        if (!SheetXml::is(item, "si")) continue;
        // Only "si" entries count toward maxCount, and the check comes before each push, so the
        // vector never grows past it.
        if (count() >= maxCount) {
            if (error) *error = QStringLiteral("sharedStrings.xml: слишком много текстов");
            return false;
        }
        m_texts.push_back(itemText(item));
    }
    return true;
}

const QString& SharedStrings::text(int index) const
{
    // A static empty text, so the reference returned for an out-of-range index stays valid.
    static const QString none;
    return index >= 0 && index < count() ? m_texts[std::size_t(index)] : none;
}

int SharedStrings::indexOf(const QString& text)
{
    indexTexts();
    if (auto found = m_index.constFind(text); found != m_index.cend()) return *found;
    // "sst" is 3 characters, so chopping it from the root's name leaves its namespace prefix for
    // the new elements.
    const QByteArray prefix = QByteArray(m_table.name()).chopped(3);  // "x:" of "x:sst", or nothing
    pugi::xml_node t = m_table.append_child((prefix + "si").constData()).append_child((prefix + "t").constData());
    // preserve keeps the text's leading and trailing spaces when the part is read again.
    t.append_attribute("xml:space") = "preserve";
    t.text().set(SheetXml::encodeText(text).constData());
    m_texts.push_back(text);
    m_index.insert(text, count() - 1);
    m_changed = true;
    m_table.remove_attribute("count");  // optional; the references of every sheet are not counted
    pugi::xml_attribute unique = m_table.attribute("uniqueCount");
    (unique ? unique : m_table.append_attribute("uniqueCount")) = count();
    return count() - 1;
}

std::vector<XmlPartBudget::Kept> SharedStrings::keptElements()
{
    return {{"si", 128, false}};
}

QByteArray SharedStrings::xml() const
{
    return SheetXml::serialize(m_document);
}

void SharedStrings::indexTexts()
{
    if (m_indexed) return;
    m_index.reserve(count());
    // Walking from the end lets a lower index overwrite a higher one: texts "a", "b", "a" leave
    // "a" mapped to 0.
    for (int i = count() - 1; i >= 0; --i) m_index.insert(m_texts[std::size_t(i)], i);  // the first wins
    m_indexed = true;
}
