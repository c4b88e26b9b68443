#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlSavedForm.h"

namespace {

// Every node of a tree with its type, name, value and attributes, one per line, indented
// by depth.
std::string dump(XmlElem node, int depth = 0)
{
    std::string out = std::string(size_t(depth), ' ') + std::to_string(int(node.type())) + " <" + node.name() + "> ["
                      + node.value() + "]";
    for (const pugi::xml_attribute attribute : node.attributes())
        out += std::string(" ") + attribute.name() + "=[" + attribute.value() + "]";
    out += '\n';
    for (const XmlElem child : node.children()) out += dump(child, depth + 1);
    return out;
}

XmlElem text(XmlElem parent, pugi::xml_node_type type, const char* value)
{
    XmlElem node = parent.append_child(type);
    node.set_value(value);
    return node;
}

// A tree as the program's builders and editors may leave it: texts side by side, line
// ends of every kind, texts of blanks, an empty text, sections that hold their own end,
// markup a reader drops, attributes with tabs and line ends, and a character that
// Windows-1251 lacks. (The save has dropped the characters XML forbids by then.)
void fill(XmlDoc& doc)
{
    XmlElem root = doc.raw().prepend_child("Root");
    XmlElem joined = root.append_child("Joined");
    text(joined, pugi::node_pcdata, "a\r");
    text(joined, pugi::node_pcdata, "\nb\rc");
    text(root.append_child("Blank"), pugi::node_pcdata, " \t\r\n");
    text(root.append_child("OneBlank"), pugi::node_pcdata, " ");
    XmlElem blankBeside = root.append_child("BlankBeside");
    text(blankBeside, pugi::node_pcdata, " ");
    blankBeside.append_child("Inner");
    text(root.append_child("Empty"), pugi::node_pcdata, "");
    XmlElem mixed = root.append_child("Mixed");
    text(mixed, pugi::node_pcdata, "x");
    mixed.append_child("Inner");
    text(mixed, pugi::node_pcdata, "  ");
    text(mixed, pugi::node_comment, "gone");
    text(mixed, pugi::node_pcdata, "y");
    text(root.append_child("Section"), pugi::node_cdata, "p]]>q]]>]]>\r\nz");
    text(root, pugi::node_pi, "pi").set_name("target");
    root.append_child("Attributes").append_attribute("a").set_value("tab\tline\ncr\r \"'<>&");
    text(root.append_child("Letters"), pugi::node_pcdata, "Київ \xE2\x82\xAC \xF0\x9F\x99\x82 ok");
}

}  // namespace

class XmlSavedFormTest : public ::testing::TestWithParam<const char*> {};

// A tree normalized in place is the tree its saved bytes load as, and saves as they do.
TEST_P(XmlSavedFormTest, NormalizingATreeGivesWhatLoadingItsBytesGives)
{
    XmlDoc source;
    ASSERT_TRUE(source.loadBytes(QByteArray("<?xml version=\"1.0\" encoding=\"") + GetParam() + "\"?><Old/>"));
    source.clearTree();
    fill(source);

    XmlDoc viaBytes;
    ASSERT_TRUE(viaBytes.loadBytes(source.saveBytes()));
    XmlSavedForm::normalize(source.root());

    EXPECT_EQ(dump(source.root()), dump(viaBytes.root()));
    EXPECT_EQ(source.saveBytes(), viaBytes.saveBytes());
}

INSTANTIATE_TEST_SUITE_P(Encodings, XmlSavedFormTest, ::testing::Values("UTF-8", "windows-1251"));

namespace {

// What the printer makes of an element holding the text once the tree is in its saved
// form: the bytes between its tags, nothing for an empty element; and whether the text
// lost a character.
std::pair<std::string, bool> printedFromTree(const QString& value)
{
    XmlDoc doc;
    XmlElem root = doc.raw().prepend_child("Root");
    XmlElem element = root.append_child("E");
    // As the writers set a text: UTF-8 up to a null character, no text node when empty.
    const QByteArray utf8 = value.toUtf8();
    if (!value.isEmpty()) element.append_child(pugi::node_pcdata).set_value(utf8.constData());
    const bool lost = !XmlSavedForm::normalize(root).empty();
    std::ostringstream out;
    element.print(out, "", pugi::format_raw);
    const std::string bytes = out.str();
    if (bytes == "<E/>") return {std::string(), lost};
    return {bytes.substr(3, bytes.size() - 7), lost};
}

}  // namespace

// A text printed by the lists that never become nodes matches, byte for byte, what the
// tree would have printed, and tells the same loss.
TEST(XmlSavedFormPrintedText, MatchesWhatTheTreePrints)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("межовий знак"),
        QStringLiteral("a & b < c > d \"e\" 'f'"),
        QStringLiteral("   "),
        QStringLiteral(" \t\r\n"),
        QStringLiteral(" padded "),
        QStringLiteral("line\r\nend\rcr\nlf"),
        QStringLiteral("tab\there"),
        QStringLiteral("bell\a and escape\x1b gone"),
        QString(QChar(0x0001)),
        QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("b"),
        QStringLiteral("before") + QChar(0) + QStringLiteral("after"),
        QStringLiteral("\U0001F642 €"),
        QStringLiteral("]]> &amp;"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        std::string printed;
        const bool lost = XmlSavedForm::printedText(text, printed);
        const auto [expected, expectedLost] = printedFromTree(text);
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(lost, expectedLost);
    }
}
