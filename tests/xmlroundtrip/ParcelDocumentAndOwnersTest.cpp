#include <QDir>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "tree/ObjectRemoval.h"

namespace {

// The complete quarter (parcel 0001 of a document with owners Іваненко and ТОВ "Агро",
// approved on 05.04.2011 by decision 123, basis 11) and what the user left beside it.
class TheParcelsFile : public XmlRoundTripFixture {
public:
    using XmlRoundTripFixture::buildCompleteQuarter;
    using XmlRoundTripFixture::parcel;
    using XmlRoundTripFixture::project;

    // A document approved on 01.02.2003 by decision 9, basis 12 (in the dictionary).
    std::shared_ptr<mDocument> addOtherDocument()
    {
        app().pidstavaNames.add(QStringLiteral("12"), QStringLiteral("Розпорядження голови райдержадміністрації"));
        return addFirmsDocument(QStringLiteral("12"), QStringLiteral("01.02.2003"), QStringLiteral("9"));
    }
    // A person listed by the document, or by none.
    void addOwner(const char* name, mDocument* document)
    {
        addPerson(QString::fromUtf8(name), QStringLiteral("2233445566"), document);
    }
    std::shared_ptr<mPolygon> addParcelOf(mDocument& document, const QString& number)
    {
        auto added = project->colPolygons.Add();
        added->SC_NomUch = number;
        document.LinkPolygon.Add(added->Pol_ID, added->Pol_ID);
        added->LinkDoc = document.Doc_ID;
        return added;
    }
    // The complete quarter's parcel taken out of its document, as no document's.
    void unlinkParcel()
    {
        project->colDocuments.Item(parcel->LinkDoc)->LinkPolygon.Remove(parcel->Pol_ID);
        parcel->LinkDoc.clear();
    }
};

struct Approval {
    std::string date;
    std::string number;
    std::string basis;
    bool operator==(const Approval&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Approval& approval)
{
    return out << approval.date << " № " << approval.number << " (" << approval.basis << ")";
}

const Approval kParcelsOwn{"05.04.2011", "123", "11"};
const std::set<std::string> kParcelsOwners{"Іваненко Іван Петрович", "ТОВ \"Агро\""};

// What the project holds when it is saved as XML; the owners and approval the file read
// back has, and the documents and owners the save's warning names.
struct Holding {
    const char* name;
    void (*build)(TheParcelsFile&);
    std::set<std::string> owners;
    Approval approval;
    const char* leftOut;
};

void PrintTo(const Holding& row, std::ostream* out)
{
    *out << row.name;
}

const Holding kHoldings[] = {
    // The tree's "Удалить" took the parcel of the first document: its document and owner
    // stay, the parcel left is another document's.
    {"OneParcelLeftBesideADocumentAndOwnerWhoseParcelWasDeleted",
     [](TheParcelsFile& t) {
         const auto first = t.addOtherDocument();
         t.addOwner("Іванов Іван Іванович", first.get());
         const QString deleted = t.addParcelOf(*first, QStringLiteral("0009"))->Pol_ID;
         t.buildCompleteQuarter();
         ObjectRemoval::removeParcels(*t.project, {deleted});
     },
     kParcelsOwners, kParcelsOwn, "документ D_00001, владелец «Іванов Іван Іванович»"},
    // The parcel is found in its document's list where it does not link to one.
    {"TheParcelsDocumentIsNotTheFirstAndOnlyListsIt",
     [](TheParcelsFile& t) {
         t.addOtherDocument();
         t.buildCompleteQuarter();
         t.parcel->LinkDoc.clear();
     },
     kParcelsOwners, kParcelsOwn, "документ D_00001"},
    // An owner the user added and has not linked goes with the only parcel, as always.
    {"AnOwnerInNoDocumentGoesWithTheOnlyParcel",
     [](TheParcelsFile& t) {
         t.buildCompleteQuarter();
         t.addOwner("Вакуленко Ольга Петрівна", nullptr);
     },
     {"Іваненко Іван Петрович", "ТОВ \"Агро\"", "Вакуленко Ольга Петрівна"}, kParcelsOwn, ""},
    // A parcel in no document takes the first document's approval, not its owners, whose
    // document lists no parcel.
    {"AParcelInNoDocumentTakesTheFirstDocumentsApprovalAndTheOwnersOfNone",
     [](TheParcelsFile& t) {
         t.buildCompleteQuarter();
         t.unlinkParcel();
         t.addOwner("Вакуленко Ольга Петрівна", nullptr);
     },
     {"Вакуленко Ольга Петрівна"}, kParcelsOwn,
     "владелец «Іваненко Іван Петрович», владелец «ТОВ \"Агро\"»"},
    // Of several parcels the first is written with its own document and owners, the
    // first document being another parcel's; an owner in no document is no parcel's.
    {"SeveralParcelsTheFirstOfASecondDocument",
     [](TheParcelsFile& t) {
         const auto first = t.addOtherDocument();
         t.addOwner("Бойко Павло Іванович", first.get());
         t.buildCompleteQuarter();
         t.addParcelOf(*first, QStringLiteral("0002"));
         t.addOwner("Вакуленко Ольга Петрівна", nullptr);
     },
     kParcelsOwners, kParcelsOwn,
     "документ D_00001, владелец «Бойко Павло Іванович», владелец «Вакуленко Ольга Петрівна»"},
    // With no parcel left the file holds no document or owner.
    {"NoParcelLeft",
     [](TheParcelsFile& t) {
         t.buildCompleteQuarter();
         ObjectRemoval::removeParcels(*t.project, {t.parcel->Pol_ID});
     },
     {}, {}, "документ D_00001, владелец «Іваненко Іван Петрович», владелец «ТОВ \"Агро\"»"},
};

class ParcelDocumentAndOwnersTest : public TheParcelsFile, public ::testing::WithParamInterface<Holding> {};

// Whatever the project holds beside its first parcel, the file read back has that parcel's
// own owners (and, of the only parcel, those of no document) and its own document's
// approval; the save names every document and owner it leaves out, and the file validates.
TEST_P(ParcelDocumentAndOwnersTest, TheFileHoldsTheParcelsOwnDocumentAndOwnersAndNamesTheRest)
{
    const Holding& row = GetParam();
    row.build(*this);
    const QString name = QStringLiteral("Квартал.xml");
    saveXml(name);
    ASSERT_EQ(lastError, QString());

    const QStringList warned = lastWarnings.filter(QStringLiteral("Не записаны в файл"));
    if (*row.leftOut) {
        EXPECT_EQ(warned, QStringList(QStringLiteral("Не записаны в файл %1, так как обменный файл XML описывает один "
                                                     "участок, его документ и владельцев: %2.")
                                          .arg(QDir::toNativeSeparators(path(name)), QString::fromUtf8(row.leftOut))));
    } else {
        EXPECT_EQ(warned, QStringList());
    }
    EXPECT_EQ(schemaErrors(path(name)).value_or(QStringList{QStringLiteral("no xmllint")}).join(u'\n').toStdString(), "");

    const auto read = readBack(name);
    ASSERT_TRUE(read);
    std::set<std::string> owners;
    for (const auto& owner : read->colOwners) owners.insert(owner->NM_PibVlasn.toStdString());
    EXPECT_EQ(owners, row.owners);
    Approval approval;
    if (const auto document = read->colDocuments.Item(1))
        approval = {document->PZ_PidstNad2_Data.toStdString(), document->PZ_PidstNad3_NomRih.toStdString(),
                    document->PZ_PidstNad1_Kod.toStdString()};
    EXPECT_EQ(approval, row.approval);
}

INSTANTIATE_TEST_SUITE_P(Table, ParcelDocumentAndOwnersTest, ::testing::ValuesIn(kHoldings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
