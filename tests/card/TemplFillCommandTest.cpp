#include <gtest/gtest.h>

#include "card/RefusedTemplates.h"
#include "card/TemplFillFixture.h"
#include "office/RegCardState.h"
#include "office/TemplToWord.h"
#include "office/TemplToWriter.h"
#include "tree/mTreManipulate.h"

namespace {

struct FillCommand {
    const char* format;
    void (*run)();
};

const FillCommand kCommands[] = {{"docx", &mdlRegCard::ToWord}, {"odt", &mdlRegCard::ToWriter}};

// What the Word and the Writer fill commands share: where the filled document goes, and
// that the user's template survives every failure.
class TemplFillCommandTest : public TemplFillFixture, public testing::WithParamInterface<FillCommand> {
protected:
    TemplFillCommandTest()
        : TemplFillFixture(QString::fromLatin1(GetParam().format))
    {
    }

    void runWithTemplate()
    {
        prompts.answerFile(templ);
        GetParam().run();
    }

    void expectReleased()
    {
        EXPECT_EQ(regCard().wordDoc, nullptr);
        EXPECT_EQ(regCard().writerDoc, nullptr);
    }
};

TEST_P(TemplFillCommandTest, AFailedWriteIsReportedWithTheFileAndTheTemplateIsSpared)
{
    const QByteArray before = fileHash(templ);
    project->setIFullFileName(userFolder.filePath(QStringLiteral("нема/ділянка.xml")));
    runWithTemplate();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(userFolder.filePath(QStringLiteral("нема/ділянка.") + GetParam().format)))
        << messages().first().toStdString();
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
    expectReleased();

    prompts.clear();
    project->setIFullFileName(userFolder.filePath(QStringLiteral("шаблон.xml")));
    runWithTemplate();
    ASSERT_EQ(messages().size(), 1) << "the template would be written over";
    EXPECT_TRUE(messages().first().contains(templ)) << messages().first().toStdString();
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
    EXPECT_EQ(fileHash(templ), before);
    expectReleased();
}

TEST_P(TemplFillCommandTest, AnEarlierFillIsOverwrittenAndTheQuarterNodeAsksNothing)
{
    QFile old(filledPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    runWithTemplate();
    EXPECT_EQ(prompts.shownDocuments(), QStringList{filledPath()});
    EXPECT_NE(fileHash(filledPath()), fileHash(templ));
    EXPECT_NE(readText(filledPath()), QStringLiteral("old"));

    prompts.clear();
    treMan().noteSelectedItem(QStringLiteral("Root"));
    GetParam().run();
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_P(TemplFillCommandTest, AnExchangeFileWithoutExtensionIsReportedBeforeAnythingIsAsked)
{
    project->setIFullFileName(userFolder.filePath(QStringLiteral("ділянка")));
    GetParam().run();
    EXPECT_EQ(messages(), QStringList{"Ошибка определения имени файла"});
    EXPECT_EQ(prompts.shown().size(), 1u);
}

// A template that cannot be read is refused before anything is written: the document an
// earlier fill wrote stays as it was, and the one message names the template chosen and the
// reason, never an office program that is "not found".
TEST_P(TemplFillCommandTest, ARefusedTemplateLeavesTheEarlierFilledDocumentAsItWas)
{
    runWithTemplate();
    ASSERT_EQ(prompts.shownDocuments(), QStringList{filledPath()});
    const QByteArray filled = fileHash(filledPath());
    LibreOffice office;
    const QString filledText = office.text(filledPath());
    ASSERT_TRUE(filledText.contains(QStringLiteral("Петренко"))) << filledText.toStdString();
    const QString format = QString::fromLatin1(GetParam().format);
    for (const RefusedTemplates::Kind& kind : RefusedTemplates::kKinds) {
        prompts.clear();
        const QString refused = userFolder.filePath(QStringLiteral("зіпсований.") + format);
        ASSERT_TRUE(kind.write(refused, format == u"docx")) << kind.name;
        prompts.answerFile(refused);
        GetParam().run();
        ASSERT_EQ(messages().size(), 1) << kind.name << ": " << messages().join(u'|').toStdString();
        const QString message = messages().first();
        EXPECT_TRUE(message.contains(refused)) << kind.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(kind.reason))) << kind.name << ": " << message.toStdString();
        EXPECT_TRUE(prompts.shownDocuments().isEmpty()) << kind.name;
        EXPECT_EQ(fileHash(filledPath()), filled) << kind.name;
        expectReleased();
    }
    EXPECT_EQ(office.text(filledPath()), filledText);
}

// A template name with no file behind it (a typo) and a cancelled choice write nothing: the
// document an earlier fill wrote stays byte for byte, nothing is made under the typed name,
// the typo is reported with its file and the reason, and the cancel says nothing. The choice
// asks for an existing file.
TEST_P(TemplFillCommandTest, AMissingOrCancelledTemplateLeavesTheEarlierFilledDocumentByteForByte)
{
    runWithTemplate();
    ASSERT_EQ(prompts.shownDocuments(), QStringList{filledPath()});
    QFile earlier(filledPath());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray filled = earlier.readAll();
    earlier.close();

    prompts.clear();
    const QString typo = userFolder.filePath(QStringLiteral("шаблн.") + QString::fromLatin1(GetParam().format));
    prompts.answerFile(typo);
    GetParam().run();
    ASSERT_EQ(messages().size(), 1) << messages().join(u'|').toStdString();
    EXPECT_TRUE(messages().first().contains(typo)) << messages().first().toStdString();
    EXPECT_TRUE(messages().first().contains(QStringLiteral("файл не найден"))) << messages().first().toStdString();
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_FALSE(prompts.shown().front().file.save) << "the template is an existing file";
    EXPECT_FALSE(QFile::exists(typo));
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
    expectReleased();

    prompts.clear();
    prompts.answerCancel();
    GetParam().run();
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
    expectReleased();

    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), filled);
    EXPECT_TRUE(LibreOffice().text(filledPath()).contains(QStringLiteral("Петренко")));
}

// A contour that closes on its first point lists it twice; it is one turning point.
TEST_P(TemplFillCommandTest, ThePointCountIsTheParcelsTurningPoints)
{
    QStringList closed;
    for (int point = 1; point <= 26; ++point) closed << QString::number(point);
    closed << QStringLiteral("1");
    parcel->ColMetric = closed;
    runWithTemplate();
    const QString text = LibreOffice().text(filledPath());
    EXPECT_TRUE(text.contains(QStringLiteral("точок: 26."))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(WordAndWriter, TemplFillCommandTest, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<FillCommand>& info) { return std::string(info.param.format); });

}  // namespace
