/*
 * Drives the registration-card commands against a project holding one document with a parcel and
 * an owner named "Перший". The commands cover resolving tree nodes to a card's document, taking
 * the card's objects, filling and showing a card, refusing nodes or templates, and printing
 * batches. SetUp installs a RecordingPrinter as the card's printer, so batch commands hand every
 * job to it and the tests compare the recorded job strings. Each command works on the tree's
 * selected key, so select() must run before EditCard. Template refusals are built with
 * RefusedTemplates, and the system printer is tried with shell scripts written into the user
 * folder.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "card/CardDocumentFixture.h"
#include "card/RefusedTemplates.h"
#include "office/CardPrinter.h"
#include "office/CardTarget.h"
#include "office/RegCardCommands.h"
#include "office/SystemCardPrinter.h"
#include "support/LibreOffice.h"
#include "tree/TreeNodes.h"
#include "tree/mTreManipulate.h"

namespace {

// An executable shell script of the test's own.
void writeScript(const QString& path, const QString& text)
{
    QFile script(path);
    // ASSERT_TRUE in a void helper only returns from the helper, so a failed open leaves no script
    // and the later run of it fails instead.
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(text.toUtf8());
    script.close();
    // Owner-only execute permission is enough for the script to be started as the spooler or
    // office program in the last test.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Labels each job with the owner read from table 3, row 3, column 2 of the printed card, so a job
// for the first document over pages 1 to 2 in two copies is recorded as "Перший 1-2 x2". When the
// document won't open, the owner is empty.
class RecordingPrinter : public CardPrinter {
public:
    bool print(const QString& document, int firstPage, int lastPage, int copies) override
    {
        DocxDocument card;
        const QString owner = card.open(document) ? card.table(3)->cellText(3, 2).value_or(QString()) : QString();
        jobs << QStringLiteral("%1 %2-%3 x%4").arg(owner).arg(firstPage).arg(lastPage).arg(copies);
        // Setting failing makes every print report failure; the batch then appends lastError's
        // text to its error message after a newline.
        return !failing;
    }
    QString lastError() const override { return QStringLiteral("принтер не отвечает"); }

    QStringList jobs;
    bool failing = false;
};

// The card's document with one owner and, for the batch, two more documents each with a
// parcel and an owner of its own.
class RegCardCommandsTest : public CardDocumentFixture {
protected:
    void SetUp() override
    {
        CardDocumentFixture::SetUp();
        first = addOwner(document, QStringLiteral("Перший"));
        // The first owner has an eight-digit code, while the second document's owner in
        // EveryCardStartsFromTheTemplate gets a ten-digit one. Only the first card shows a
        // category row.
        first->KU_INKUredOsobi = QStringLiteral("87654321");
        printer = std::make_shared<RecordingPrinter>();
        app().regCard().printer = printer;
    }

    // Links the new parcel to its document both ways, through LinkDoc and LinkPolygon, and gives
    // it an owner. A document added bare has neither, and TakeCardObjects refuses it.
    std::shared_ptr<mDocument> addDocument(const QString& ownerName)
    {
        auto added = project->colDocuments.Add();
        auto itsParcel = project->colPolygons.Add();
        itsParcel->LinkDoc = added->Doc_ID;
        added->LinkPolygon.Add(itsParcel->Pol_ID, itsParcel->Pol_ID);
        addOwner(added, ownerName);
        return added;
    }

    // Returns marker texts instead of failing, so a missing card or cell shows up in the
    // expectation's output.
    QString filledCell(int table, int row, int column)
    {
        DocxDocument card;
        if (!card.open(mdlRegCard::FilledCardPath())) return QStringLiteral("<no card>");
        return card.table(table)->cellText(row, column).value_or(QStringLiteral("<no cell>"));
    }

    void select(const QString& key)
    {
        // The tree is rebuilt first, so objects the test added are among its nodes when the key is
        // noted as selected.
        app().treMan().Refresh();
        app().treMan().noteSelectedItem(key);
    }

    std::shared_ptr<mOwner> first;
    std::shared_ptr<RecordingPrinter> printer;
};

TEST_F(RegCardCommandsTest, NodesResolveToTheirDocument)
{
    auto landUse = addLandUse("01");
    auto owner = project->colOwners.Item(document->LinkOwner.keyAt(1));
    TreeNodes nodes;
    nodes.Add({}, QStringLiteral("Root"), {}, {});
    nodes.Add(QStringLiteral("Root"), document->Doc_ID, {}, {});
    nodes.Add(document->Doc_ID, parcel->Pol_ID, {}, {});
    nodes.Add(parcel->Pol_ID, landUse->Ug_ID, {}, {});
    nodes.Add(QStringLiteral("Root"), QStringLiteral("S_00001"), {}, {});
    nodes.Add(document->Doc_ID, QStringLiteral("x_d1"), {}, {});
    // Root and an empty key have no card (nullopt), while an unknown key such as "P_missing"
    // yields an empty string, a different result. A land use resolves to its parent parcel.
    // "S_00001" under Root resolves to "Root". The owner is absent from the nodes yet still
    // resolves to its document.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {QStringLiteral("Root"), std::nullopt},
        {QString(), std::nullopt},
        {document->Doc_ID, document->Doc_ID},
        {parcel->Pol_ID, document->Doc_ID},
        {owner->Vl_ID, document->Doc_ID},
        {landUse->Ug_ID, parcel->Pol_ID},
        {QStringLiteral("S_00001"), QStringLiteral("Root")},
        {QStringLiteral("x_d1"), document->Doc_ID},
        {QStringLiteral("P_missing"), QString()},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(mdlRegCard::CardDocumentKey(key, nodes, *project), expected) << key.toStdString();
}

// A failed take still sets cardDoc to the document given and clears the parcel and owner, so
// nothing from the earlier document remains. Passing nullptr clears cardDoc too.
TEST_F(RegCardCommandsTest, TakingADocumentClearsWhatAnEarlierCommandLeft)
{
    const auto other = addDocument(QStringLiteral("Другий"));
    ASSERT_TRUE(mdlRegCard::TakeCardObjects(other));
    const auto bare = project->colDocuments.Add();
    EXPECT_FALSE(mdlRegCard::TakeCardObjects(bare));
    EXPECT_EQ(app().regCard().cardDoc, bare);
    EXPECT_EQ(app().regCard().cardPolygon, nullptr);
    EXPECT_EQ(app().regCard().cardOwner, nullptr);
    EXPECT_FALSE(mdlRegCard::TakeCardObjects(nullptr));
    EXPECT_EQ(app().regCard().cardDoc, nullptr);
}

TEST_F(RegCardCommandsTest, CardOfAParcelNodeIsWrittenToTheUsersFolderAndShown)
{
    select(parcel->Pol_ID);
    mdlRegCard::EditCard();
    EXPECT_EQ(prompts.shown().size(), 1u) << prompts.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompts.shownDocuments(), QStringList{mdlRegCard::FilledCardPath()});
    EXPECT_EQ(QFileInfo(mdlRegCard::FilledCardPath()).absolutePath(), QFileInfo(userFolder.path()).absoluteFilePath());
    EXPECT_EQ(filledCell(3, 3, 2), QStringLiteral("Перший"));
    // The document object is released once the card is saved and shown.
    EXPECT_EQ(app().regCard().wordDoc, nullptr) << "released";
    EXPECT_EQ(LibreOffice().text(mdlRegCard::FilledCardPath()).contains(QStringLiteral("Перший")), true);
}

TEST_F(RegCardCommandsTest, EveryCardStartsFromTheTemplate)
{
    const auto other = addDocument(QStringLiteral("Другий"));
    auto second = project->colOwners.Item(other->LinkOwner.keyAt(1));
    second->KF_INKfizOsobi = QStringLiteral("1234567890");  // a person of no known category
    document->PZ_PidstNad4_NomBl = QStringLiteral("ЯЯ 1");
    select(document->Doc_ID);
    mdlRegCard::EditCard();
    EXPECT_EQ(filledCell(2, 3, 2), QStringLiteral("Юридичні особи (засн. громадянами України та юр. особами України)"));
    EXPECT_EQ(filledCell(6, 3, 7), QStringLiteral("ЯЯ 1"));
    select(other->Doc_ID);
    mdlRegCard::EditCard();
    // Both cells come back empty for the second document, so a card is never filled over the
    // previous one's values.
    EXPECT_EQ(filledCell(2, 3, 2), QString());
    EXPECT_EQ(filledCell(6, 3, 7), QString());
    EXPECT_EQ(filledCell(3, 3, 2), QStringLiteral("Другий"));
}

TEST_F(RegCardCommandsTest, NodesWithoutACardAreRefused)
{
    auto landUse = addLandUse("01");
    select(QStringLiteral("Root"));
    mdlRegCard::EditCard();
    // The quarter's node shows nothing at all, while the land use and the bare document each give
    // one error, with no document shown and no file written.
    EXPECT_TRUE(prompts.shown().empty()) << "the quarter's node does nothing";

    select(landUse->Ug_ID);
    mdlRegCard::EditCard();
    const auto bare = project->colDocuments.Add();
    select(bare->Doc_ID);
    mdlRegCard::EditCard();
    EXPECT_EQ(prompts.texts(), (QStringList{"Ошибка заполнения карточки", "Ошибка заполнения карточки"}));
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(mdlRegCard::FilledCardPath()));
}

TEST_F(RegCardCommandsTest, AMissingTemplateMeansNoWord)
{
    ASSERT_TRUE(QFile::remove(templatePath()));
    select(document->Doc_ID);
    mdlRegCard::EditCard();
    EXPECT_EQ(prompts.texts(), QStringList{"Word не найден"});
    EXPECT_FALSE(app().regCard().flagWordOn);

    mdlRegCard::CardAutomat({1}, true);
    // A one-card batch repeats "Word не найден" twice and then gives the batch error, and the
    // printer gets no job.
    EXPECT_EQ(prompts.texts(), (QStringList{"Word не найден", "Word не найден", "Ошибка заполнения карточки"}));
    EXPECT_TRUE(printer->jobs.isEmpty());
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    // An unreadable file hashes to an empty array.
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// A card template of the user's that the engine refuses is told with its file and the
// reason, not taken for a missing Word, and the card filled before stays as it was.
TEST_F(RegCardCommandsTest, AUsersTemplateThatIsRefusedIsToldWithItsReason)
{
    select(document->Doc_ID);
    mdlRegCard::EditCard();
    ASSERT_EQ(prompts.shownDocuments(), QStringList{mdlRegCard::FilledCardPath()});
    const QByteArray filled = fileHash(mdlRegCard::FilledCardPath());
    const QString own = QDir(app().userDataFolder()).filePath(QStringLiteral("карточка/карточка.docx"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(own).absolutePath()));
    // Each refused kind is written as a docx at the user's own template path, which
    // CardTemplatePath then returns. The message must name that file and the engine's reason, and
    // the earlier filled card must keep its hash.
    for (const RefusedTemplates::Kind& kind : RefusedTemplates::kKinds) {
        prompts.clear();
        ASSERT_TRUE(kind.write(own, true)) << kind.name;
        ASSERT_EQ(mdlRegCard::CardTemplatePath(), own);
        mdlRegCard::EditCard();
        ASSERT_EQ(prompts.texts().size(), 1u) << kind.name << ": " << prompts.texts().join(u'|').toStdString();
        const QString message = prompts.texts().first();
        EXPECT_TRUE(message.contains(own) && message.contains(QString::fromUtf8(kind.reason)))
            << kind.name << ": " << message.toStdString();
        EXPECT_FALSE(app().regCard().flagWordOn);
        EXPECT_EQ(fileHash(mdlRegCard::FilledCardPath()), filled) << kind.name;

        mdlRegCard::CardAutomat({1}, true);
        // The batch gives the same refusal message again and then its own error.
        EXPECT_EQ(prompts.texts().mid(1), (QStringList{message, "Ошибка заполнения карточки"})) << kind.name;
        EXPECT_TRUE(printer->jobs.isEmpty());
    }
    EXPECT_TRUE(LibreOffice().text(mdlRegCard::FilledCardPath()).contains(QStringLiteral("Перший")));
}

TEST_F(RegCardCommandsTest, BatchPrintsEachCardInItsJobs)
{
    addDocument(QStringLiteral("Другий"));
    addDocument(QStringLiteral("Третій"));
    // With true, each card goes out as one job for pages 1 to 2. With false, it goes out as two
    // jobs, page 1 then page 2. Both use two copies and follow the order of the numbers given, so
    // {3, 1, 2} starts with "Третій".
    mdlRegCard::CardAutomat({1, 2, 3}, true);
    EXPECT_EQ(printer->jobs, (QStringList{"Перший 1-2 x2", "Другий 1-2 x2", "Третій 1-2 x2"}));
    printer->jobs.clear();
    mdlRegCard::CardAutomat({3, 1, 2}, false);
    EXPECT_EQ(printer->jobs, (QStringList{"Третій 1-1 x2", "Третій 2-2 x2", "Перший 1-1 x2", "Перший 2-2 x2",
                                          "Другий 1-1 x2", "Другий 2-2 x2"}));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(app().regCard().wordDoc, nullptr);
}

TEST_F(RegCardCommandsTest, BatchStopsAtTheFirstCardItCannotPrint)
{
    addDocument(QStringLiteral("Другий"));
    // With only two documents, number 4 stops the batch after card 2, so card 1 is never printed.
    mdlRegCard::CardAutomat({2, 4, 1}, true);
    EXPECT_EQ(printer->jobs, QStringList{"Другий 1-2 x2"});
    EXPECT_EQ(prompts.texts(), QStringList{"Ошибка заполнения карточки"});

    prompts.clear();
    printer->jobs.clear();
    printer->failing = true;
    mdlRegCard::CardAutomat({1, 2}, false);
    // The failing printer still records the first job, page 1 of card 1, and the batch stops
    // there.
    EXPECT_EQ(printer->jobs, QStringList{"Перший 1-1 x2"});
    EXPECT_EQ(prompts.texts(), QStringList{"Ошибка заполнения карточки\nпринтер не отвечает"});

    prompts.clear();
    printer->jobs.clear();
    // An empty list prints nothing and reports the batch error.
    mdlRegCard::CardAutomat({}, true);
    EXPECT_TRUE(printer->jobs.isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList{"Ошибка заполнения карточки"});
}

// The system's printer with a spooler of the test's own that writes down its arguments.
TEST_F(RegCardCommandsTest, SystemPrinterHandsLibreOfficesPdfToTheSpooler)
{
    const QString log = userFolder.filePath(QStringLiteral("lp.log"));
    const QString spooler = userFolder.filePath(QStringLiteral("lp"));
    // The spooler writes its arguments one per line, then the first five bytes of its fifth
    // argument. For "-n 2 -P 1-2 <pdf>" that makes four option lines, the PDF path and "%PDF-"
    // with no newline, six lines when split.
    writeScript(spooler, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nhead -c 5 \"$5\" >> '%1'\n").arg(log));
    SystemCardPrinter system(QStringLiteral("soffice"), spooler);
    ASSERT_TRUE(system.print(templatePath(), 1, 2, 2)) << system.lastError().toStdString();
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split(u'\n');
    ASSERT_EQ(lines.size(), 6) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"-n", "2", "-P", "1-2"}));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("/карточка.pdf")));
    EXPECT_EQ(lines[5], QStringLiteral("%PDF-"));

    // LibreOffice's part is shown above; a stand-in that writes the PDF where LibreOffice
    // would spares a second start of it for the missing spooler.
    const QString office = userFolder.filePath(QStringLiteral("soffice"));
    // The script creates an empty PDF in the folder given as its sixth argument, named after its
    // seventh without the extension. So карточка.docx gives карточка.pdf, and printing then fails
    // only on the absent spooler, whose path the error names.
    writeScript(office, QStringLiteral("#!/bin/sh\nname=$(basename \"$7\")\n: > \"$6/${name%.*}.pdf\"\n"));
    SystemCardPrinter missing(office, userFolder.filePath(QStringLiteral("no-lp")));
    EXPECT_FALSE(missing.print(templatePath(), 1, 1, 2));
    EXPECT_TRUE(missing.lastError().contains(QStringLiteral("no-lp")));
}

}  // namespace
