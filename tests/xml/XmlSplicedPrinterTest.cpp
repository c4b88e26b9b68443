#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

#include "platform/xml/XmlSplicedPrinter.h"

namespace {

std::string pugiPrint(XmlElem node, const char* indent, unsigned flags, unsigned depth = 0)
{
    std::ostringstream out;
    node.print(out, indent, flags, pugi::encoding_utf8, depth);
    return out.str();
}

// Prints the children of another element, each as pugixml prints it at the depth asked.
class CopiedChildren : public XmlPrintedChildren {
public:
    explicit CopiedChildren(XmlElem source) : m_source(source) {}

    std::size_t size() const override
    {
        const auto children = m_source.children();
        return std::size_t(std::distance(children.begin(), children.end()));
    }

    void print(pugi::xml_writer& out, unsigned depth) const override
    {
        for (const XmlElem child : m_source.children()) {
            std::string printed = "\n" + pugiPrint(child, "\t", pugi::format_default, depth);
            printed.pop_back();  // the line end pugixml owes after it
            out.write(printed.data(), printed.size());
        }
    }

    QStringList lostFields() const override { return {}; }

private:
    XmlElem m_source;
};

// A tree whose spliced elements sit deep, first, last, empty and beside text, markup and
// attributes that need escaping.
const char* const kTree =
    "<Root xmlns=\"urn:x\" a=\"q&quot;&lt;&amp;\t\">"
    "<Before><X>1</X><Y/></Before>"
    "<Mid>text<Inner/><List><P>1</P><P><Q>&amp;</Q></P><R a=\"1\"/></List><Empty/><After b=\"2\">t</After></Mid>"
    "<First><List><P>2</P></List><Tail/></First>"
    "<!--note-->"
    "<Last><List><P>3</P></List></Last>"
    "</Root>";

}  // namespace

TEST(XmlSplicedPrinterTest, PrintsWhatPugixmlPrintsWithTheChildrenInPlace)
{
    pugi::xml_document expected;
    ASSERT_TRUE(expected.load_string(kTree, pugi::parse_default | pugi::parse_comments));
    pugi::xml_document spliced;
    spliced.reset(expected);

    XmlSplices splices;
    std::vector<std::unique_ptr<CopiedChildren>> lists;
    for (const pugi::xpath_node& found : spliced.select_nodes("//List | //Empty")) {
        XmlElem element = found.node();
        const XmlElem source = expected.select_node(("/" + std::string(element.parent().name()) + "/" + element.name())
                                                        .insert(0, "/Root")
                                                        .c_str())
                                   .node();
        ASSERT_TRUE(source);
        lists.push_back(std::make_unique<CopiedChildren>(source));
        splices.push_back({element, lists.back().get()});
        element.remove_children();
    }
    ASSERT_EQ(splices.size(), 4u);

    std::ostringstream out;
    pugi::xml_writer_stream writer(out);
    XmlSplicedPrinter(writer, splices).print(spliced.document_element());
    EXPECT_EQ(out.str(), pugiPrint(expected.document_element(), "\t", pugi::format_default));
}
