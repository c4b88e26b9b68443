#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

#include "formats/mIOfile.h"
#include "in4split/SplitProject.h"
#include "platform/text/Cp1251.h"
#include "support/ControlCharacters.h"
#include "support/In4ChangedFields.h"

namespace {

// What one way of writing IN4 text wrote: the bytes of each text, and the warnings that
// name the fields the rule changed (none where the way names none).
struct Written {
    std::vector<QByteArray> texts;
    QStringList warnings;
};

// A document whose owner, address and parcel hold the apostrophe Ukrainian texts carry
// (U+02BC), which Windows-1251 lacks, written by every way the program writes IN4 text.
class In4CodePagePathsTest : public SplitProject {
protected:
    void SetUp() override
    {
        SplitProject::SetUp();
        app().programFolder = QCoreApplication::applicationDirPath();
        ASSERT_TRUE(project->CreateXMLF());
        addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("П\u02BCятничук Олена Іванівна"),
                    QStringLiteral("0001"));
        const auto parcel = project->colPolygons.Item(1);
        parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Підгір\u02BCя");
        const auto owner = project->colOwners.Item(1);
        owner->AU_AdressVlasn4_Raion = QStringLiteral("Солом\u02BCянський");
        owner->AU_AdressVlasn51_SeloNazva = QStringLiteral("Кам\u02BCянець-Подільський");
    }

    Written save(const QString& name)
    {
        QString target = path(name);
        const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(project, target);
        EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
        const QString textFile = name.endsWith(QStringLiteral(".xml")) ? path(QStringLiteral("кв5.tmp")) : target;
        return {{bytes(textFile)}, outcome.warnings};
    }
    Written splitIntoFiles()
    {
        const In4Split::Outcome outcome = split();
        EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.join(u'\n').toStdString();
        Written written{{}, outcome.changedValues};
        for (const QString& file : outcome.written) written.texts.push_back(bytes(file));
        return written;
    }
    // The text the network base client sends.
    Written networkText()
    {
        QString text;
        EXPECT_TRUE(app().ioFiles->SavingIn4().In4Text(*project, text).ok());
        return {{Cp1251::encode(text)}, {}};
    }
};

// Each way writes every word with "’" in place of U+02BC and no control byte; a way that
// tells the user names each field so written, with its object.
TEST_F(In4CodePagePathsTest, EveryWayWritesTheLookAlikeAndNamesTheFields)
{
    const struct {
        const char* way;
        std::function<Written()> write;
        bool named;
    } ways[] = {
        {"save as IN4", [this] { return save(QStringLiteral("кв5.in4")); }, true},
        // The XML file beside it holds every value as it is, so nothing is named.
        {"the IN4 text beside an XML file", [this] { return save(QStringLiteral("кв5.xml")); }, false},
        {"split per document", [this] { return splitIntoFiles(); }, true},
        {"the network base's text", [this] { return networkText(); }, false},
    };
    const QStringList words = {QStringLiteral("П\u2019ятничук Олена Іванівна"), QStringLiteral("с. Підгір\u2019я"),
                               QStringLiteral("Солом\u2019янський"), QStringLiteral("Кам\u2019янець-Подільський")};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const Written written = way.write();
        ASSERT_FALSE(written.texts.empty());
        for (const QByteArray& bytes : written.texts) {
            EXPECT_FALSE(ControlCharacters::inFile(bytes));
            const QString text = Cp1251::decode(bytes);
            for (const QString& word : words) EXPECT_TRUE(text.contains(word)) << word.toStdString();
        }
        const auto named = In4ChangedFields::in(written.warnings);
        if (!way.named) {
            EXPECT_TRUE(named.empty()) << written.warnings.join(u'\n').toStdString();
            continue;
        }
        const QStringList owner{QStringLiteral("владелец «П\u02BCятничук")};
        for (const auto& [field, object] : {std::pair{"NM", owner}, {"AU, часть 4", owner}, {"AU, часть 5", owner},
                                            {"AD, часть 1", QStringList{QStringLiteral("участок 0001")}}})
            EXPECT_TRUE(In4ChangedFields::names(named, QString::fromUtf8(field), object))
                << field << ": " << written.warnings.join(u'\n').toStdString();
        for (const auto& field : named)
            EXPECT_TRUE(field.changes.contains(QStringLiteral("«\u02BC» на «\u2019»"))) << field.changes.toStdString();
    }
}

}  // namespace
