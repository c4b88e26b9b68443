/*
 * Checks Linking, which links a parcel or owner to a document when its key is dropped on an
 * object-tree node. The target is the node itself when that node is a document, or the node's
 * parent when the parent is a document. Drag data comes from Linking::dragData. Plain text is
 * refused even when it holds the same key. A key the document already lists produces one message
 * and no change. Linking to another document moves the key out of the first one. Table cases call
 * restart, so each starts from the fixture project.
 */
#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

#include "EditFixture.h"
#include "tree/Linking.h"

namespace {

class LinkingTest : public EditFixture {
protected:
    // dragData returns a raw pointer; wrapping it gives the test ownership of the data.
    static std::unique_ptr<QMimeData> own(const QString& key) { return std::unique_ptr<QMimeData>(Linking::dragData(key)); }
    // The text is the same as own() would give, but without Linking's own format, so a refusal
    // shows that Drop does not rely on the text alone.
    static std::unique_ptr<QMimeData> foreignText(const QString& text)
    {
        auto data = std::make_unique<QMimeData>();
        data->setText(text);
        return data;
    }
    // True only when the drop changed the project.
    bool drop(const QString& node, const QString& parent, const QMimeData& data)
    {
        return Linking::Drop(node, parent, &data);
    }
};

TEST_F(LinkingTest, DropLinksTheObjectToTheDocumentOfTheNode)
{
    struct Case {
        const char* node;
        const char* parent;
        const char* dragged;
        const char* document;  // the document that lists the dragged key afterwards; "" none
    };
    // D_00001 under Root is itself the document; O_00001 under D_00001 gets the document from its
    // parent; U_00001 under P_00001 has a parcel for its parent and links nothing.
    const Case cases[] = {
        {"D_00001", "Root", "P_00003", "D_00001"},
        {"O_00001", "D_00001", "P_00003", "D_00001"},  // a node right under a document
        {"P_00002", "D_00002", "O_00004", "D_00002"},
        {"U_00001", "P_00001", "P_00003", ""},  // its parent is a parcel
        {"Root", "", "P_00003", ""},
        {"", "", "P_00003", ""},
        {"D_00001", "Root", "U_00001", ""},  // a land use links nothing
        {"D_00001", "Root", "Root", ""},
        {"D_00001", "Root", "P_00099", ""},  // no such parcel: no link is left behind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " <- " + c.dragged);
        restart();
        const QString dragged = QString::fromLatin1(c.dragged);
        const bool changed = drop(QString::fromLatin1(c.node), QString::fromLatin1(c.parent), *own(dragged));
        const QString expected = QString::fromLatin1(c.document);
        // A case changes the project exactly when it names a document.
        EXPECT_EQ(changed, !expected.isEmpty());
        EXPECT_EQ(project->iPrModify(), changed);
        // Every document is checked, so the dragged key must appear in the expected one and in no
        // other.
        for (const QString& key : documentKeys()) {
            const bool listed = document(key).LinkPolygon.Exists(dragged) || document(key).LinkOwner.Exists(dragged);
            EXPECT_EQ(listed, key == expected) << key.toStdString();
        }
        EXPECT_CONSISTENT(*project);
        // Neither refused nor accepted drops in this table show any message.
        EXPECT_TRUE(prompts.shown().empty());
    }
}

TEST_F(LinkingTest, DroppedParcelShowsUnderItsDocument)
{
    // P_00003 has no document, so the drop gives it one and the tree then places it under D_00001.
    drop(QStringLiteral("D_00001"), QStringLiteral("Root"), *own(QStringLiteral("P_00003")));
    EXPECT_TRUE(parcel("P_00003").Linked);
    EXPECT_EQ(parcel("P_00003").LinkDoc, QStringLiteral("D_00001"));
    EXPECT_TRUE(treeDump().contains(QStringLiteral("P_00003|cat|Polygon|D_00001\n")));
}

TEST_F(LinkingTest, ForeignTextIsRefused)
{
    for (const char* text : {"P_00003", "O_00004", "Проект P та O"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(drop(QStringLiteral("D_00001"), QStringLiteral("Root"), *foreignText(QString::fromUtf8(text))));
        EXPECT_EQ(keys(document("D_00001").LinkPolygon), QStringList({"P_00001"}));
        EXPECT_EQ(keys(document("D_00001").LinkOwner), QStringList({"O_00001"}));
    }
    // Null data is refused as well.
    EXPECT_FALSE(Linking::Drop(QStringLiteral("D_00001"), QStringLiteral("Root"), nullptr));
    // draggedKey returns the key even when no such owner exists; dragData does not look the key
    // up.
    EXPECT_EQ(Linking::draggedKey(own(QStringLiteral("O_00007")).get()), QStringLiteral("O_00007"));
    EXPECT_EQ(own(QStringLiteral("O_00007"))->text(), QStringLiteral("O_00007"));
}

TEST_F(LinkingTest, ALinkTheDocumentHoldsIsReported)
{
    struct Case {
        const char* dragged;
        const char* message;
    };
    // Both keys are already listed by D_00001 in the fixture.
    for (const Case& c : {Case{"P_00001", "Участок уже существует в наборе"}, Case{"O_00001", "Владелец уже существует в наборе"}}) {
        restart();
        EXPECT_FALSE(drop(QStringLiteral("D_00001"), QStringLiteral("Root"), *own(QString::fromLatin1(c.dragged))));
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Установление связей"));
        EXPECT_EQ(document("D_00001").LinkPolygon.Count(), 1);
        EXPECT_EQ(document("D_00001").LinkOwner.Count(), 1);
        // A reported duplicate leaves the project unmodified.
        EXPECT_FALSE(project->iPrModify());
    }
}

TEST_F(LinkingTest, LinkingToAnotherDocumentMovesTheObject)
{
    // The first drop targets the document node; the second targets an owner node whose parent is
    // D_00002. Both move the object.
    drop(QStringLiteral("D_00002"), QStringLiteral("Root"), *own(QStringLiteral("P_00001")));
    drop(QStringLiteral("O_00002"), QStringLiteral("D_00002"), *own(QStringLiteral("O_00001")));
    EXPECT_EQ(keys(document("D_00001").LinkPolygon), QStringList());
    EXPECT_EQ(keys(document("D_00001").LinkOwner), QStringList());
    // Moved keys are appended after the keys D_00002 already lists.
    EXPECT_EQ(keys(document("D_00002").LinkPolygon), QStringList({"P_00002", "P_00001"}));
    EXPECT_EQ(keys(document("D_00002").LinkOwner), QStringList({"O_00002", "O_00003", "O_00001"}));
    EXPECT_EQ(parcel("P_00001").LinkDoc, QStringLiteral("D_00002"));
    EXPECT_CONSISTENT(*project);
    EXPECT_TRUE(prompts.shown().empty());
    // The tree, which refuses a key twice, shows everything once.
    const QString dump = treeDump();
    EXPECT_TRUE(dump.contains(QStringLiteral("P_00001|1|Polygon|D_00002\n")));
    EXPECT_TRUE(dump.contains(QStringLiteral("S_00002|")));
}

TEST_F(LinkingTest, MoveToDocNeedsADocumentSelectedInTheTree)
{
    const QString choose = QStringLiteral("Для этого действия необходимо выбрать документ");
    // An empty selection and the Root node each show the same request for a document.
    EXPECT_FALSE(Linking::MoveToDoc(selected(QString(), QString()), QStringLiteral("O_00004")));
    EXPECT_FALSE(Linking::MoveToDoc(selected(QStringLiteral("Root"), QString()), QStringLiteral("O_00004")));
    EXPECT_EQ(prompts.texts(), QStringList({choose, choose}));

    // A land-use node's parent is a parcel: nothing, silently.
    EXPECT_FALSE(Linking::MoveToDoc(selected(QStringLiteral("U_00003"), QStringLiteral("P_00002")), QStringLiteral("O_00004")));
    // The count is still two, so the land-use case showed nothing.
    EXPECT_EQ(prompts.shown().size(), 2u);

    // The selected parcel sits under D_00002, so that parent document receives the owner.
    EXPECT_TRUE(Linking::MoveToDoc(selected(QStringLiteral("P_00002"), QStringLiteral("D_00002")), QStringLiteral("O_00004")));
    EXPECT_EQ(owner("O_00004").LinkDoc, QStringLiteral("D_00002"));
    EXPECT_FALSE(Linking::MoveToDoc(selected(QStringLiteral("D_00002"), QStringLiteral("Root")), QStringLiteral("O_00004")));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Владелец уже существует в наборе"));
    // The refused second link adds nothing: O_00002, O_00003 and O_00004 remain.
    EXPECT_EQ(document("D_00002").LinkOwner.Count(), 3);
    EXPECT_CONSISTENT(*project);
}

}  // namespace
