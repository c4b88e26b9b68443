#include <gtest/gtest.h>

#include <string>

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
