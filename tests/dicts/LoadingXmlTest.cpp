/*
 * Checks the XML readers of LoadingCSV on small dictionaries written below Base/xml. dictionary()
 * wraps items in the XmlDictionary and Items envelope, and item() builds one XmlDictionaryItem
 * with a code element of a chosen name and a Title. The tests fix how each reader and mode shows
 * titles and codes, how child elements are located, that broken files add nothing, and which item
 * a keyed dictionary keeps for a repeated code.
 */
#include <gtest/gtest.h>

#include "DictionaryFolder.h"
#include "editors/LoadingCSV.h"

namespace {

constexpr qint16 Hierarchical = LoadingCSV::kHierarchical;

QString dictionary(const QString& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><XmlDictionary><Items>" + items + "</Items></XmlDictionary>";
}

QString item(const QString& key, const QString& title, const QString& keyName = "Key")
{
    // keyName lets a case name the code element Code instead of Key.
    return QStringLiteral("<XmlDictionaryItem><%1>%2</%1><Title>%3</Title></XmlDictionaryItem>").arg(keyName, key, title);
}

class LoadingXmlTest : public DictionaryFolder {
protected:
    LoadingCSV loader;
};

TEST_F(LoadingXmlTest, ItemsGiveTheirTitlesAndCodesByTheRuleOfTheReader)
{
    // Traces: blanks around key and title are trimmed. LoadXmlList indents by dots only, so just
    // "01.02" gets four blanks. LoadXmlCodeList leaves "0100" at the margin but indents "0101" as
    // well. Mode 0 shows titles alone.
    xml("Codes.xml", dictionary(item("0100", " Рілля ") + item(" 0101", "Орні землі") + item("01.02", "Перелоги")));
    RecordingList dotted;
    RecordingList hundreds;
    RecordingList flat;
    loader.LoadXmlList("Codes.xml", dotted, "Title", "Key", Hierarchical);
    loader.LoadXmlCodeList("Codes.xml", hundreds, "Title", "Key", Hierarchical);
    loader.LoadXmlCodeList("Codes.xml", flat, "Title", "Key", 0);
    EXPECT_EQ(dotted.shown(), QStringList({"0100. Рілля", "0101. Орні землі", "    01.02. Перелоги"}));
    EXPECT_EQ(hundreds.shown(), QStringList({"0100. Рілля", "    0101. Орні землі", "    01.02. Перелоги"}));
    EXPECT_EQ(flat.shown(), QStringList({"Рілля", "Орні землі", "Перелоги"}));
    EXPECT_EQ(flat.codes(), QStringList({"0100", "0101", "01.02"}));
}

TEST_F(LoadingXmlTest, ChildPositionsAreLearntFromTheFirstItem)
{
    // The first item fixes which child position is the title and which is the code, and later
    // items are read by position. So the third item's Key becomes the title and its Title the
    // code, while an item with one child gives that child as the title and an empty code.
    xml("Order.xml", dictionary("<XmlDictionaryItem><Title>Рілля</Title><Key>1</Key></XmlDictionaryItem>"
                                "<XmlDictionaryItem><Title>Сади</Title><Key>2</Key></XmlDictionaryItem>"
                                // read by the first item's positions, whatever its own names
                                "<XmlDictionaryItem><Key>3</Key><Title>Ліс</Title></XmlDictionaryItem>"
                                "<XmlDictionaryItem><Title>Без коду</Title></XmlDictionaryItem>"));
    RecordingList list;
    loader.LoadXmlList("Order.xml", list, "Title", "Key", 0);
    EXPECT_EQ(list.shown(), QStringList({"Рілля", "Сади", "3", "Без коду"}));
    EXPECT_EQ(list.codes(), QStringList({"1", "2", "Ліс", ""}));
}

TEST_F(LoadingXmlTest, CodeElementAndItemsAnywhere)
{
    // Items are found at any depth, including below More/Deep, not only under Items; in
    // hierarchical mode "001.01" is indented and "002.00" is not.
    xml("UgodKVZU.xml", "<XmlDictionary><Items>" + item("001.01", "Рілля", "Code") +
                            "</Items><More><Deep>" + item("002.00", "Рослинний покрив", "Code") +
                            "</Deep></More></XmlDictionary>");
    RecordingList list;
    loader.LoadXmlCodeList("UgodKVZU.xml", list, "Title", "Code", Hierarchical);
    EXPECT_EQ(list.shown(), QStringList({"    001.01. Рілля", "002.00. Рослинний покрив"}));
    RecordingList byMissingName;
    // Key is not a child name here, so the first child, Code, supplies the codes.
    loader.LoadXmlList("UgodKVZU.xml", byMissingName, "Title", "Key", 0);
    EXPECT_EQ(byMissingName.codes(), QStringList({"001.01", "002.00"})) << "a name no child bears takes the first";
}

TEST_F(LoadingXmlTest, BrokenOrEmptyDictionariesAddNothing)
{
    // An unclosed document and an empty Items element each leave the list untouched.
    xml("Broken.xml", "<XmlDictionary><Items>" + item("1", "Рілля"));
    xml("NoItems.xml", "<XmlDictionary><Items/></XmlDictionary>");
    RecordingList list;
    loader.LoadXmlList("Broken.xml", list, "Title", "Key", Hierarchical);
    loader.LoadXmlCodeList("NoItems.xml", list, "Title", "Key", Hierarchical);
    EXPECT_TRUE(list.items.empty());
}

TEST_F(LoadingXmlTest, TheKeyedDictionaryKeepsTheFirstItemOfACodeInFileOrder)
{
    xml("LandCode6ZemDictionary.xml",
        dictionary(item("0200", "Сіножаті") + item("0100", "Рілля") + item("0101", "Орні") + item("0100", "Інша рілля")));
    KeyedList<QString> titles;
    // ZapSprPozXmlSlovar fills a KeyedList keyed by code in file order. A repeated code keeps its
    // first title, and the titles carry the same prefix and indent as LoadXmlCodeList.
    loader.ZapSprPozXmlSlovar("LandCode6ZemDictionary.xml", titles, "Title", "Key", Hierarchical);
    EXPECT_EQ(titles.keys(), std::vector<QString>({"0200", "0100", "0101"}));
    EXPECT_EQ(titles.Item("0100"), "0100. Рілля");
    EXPECT_EQ(titles.Item("0101"), "    0101. Орні");
}

}  // namespace
