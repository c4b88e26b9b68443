#include <QDir>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "In4WriteFixture.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"

namespace {

class ObjectsOfTheSave : public In4WriteFixture {
public:
    using In4WriteFixture::addDocument;
    using In4WriteFixture::addOwner;
    using In4WriteFixture::addParcel;
    using In4WriteFixture::project;

    // A parcel the project holds that no document lists.
    void addLoneParcel(const QString& number) { project->colPolygons.Add()->setSC_L({number}); }
    // An owner the project holds that no document lists.
    void addLoneOwner(const QString& name) { project->colOwners.Add()->setNM_L({name}); }
};

// What the user leaves in the project beside document D_00001, which has parcel 1 and
// owner Антонюк; what the save's warning names of it, and what the file read back holds.
struct LeftOver {
    const char* name;
    void (*add)(ObjectsOfTheSave&);
    std::vector<std::string> named;
    std::set<std::string> parcelsBack;
    std::set<std::string> ownersBack;
};

void PrintTo(const LeftOver& row, std::ostream* out)
{
    *out << row.name;
}

const LeftOver kLeftOvers[] = {
    {"DocumentWithoutParcels", [](ObjectsOfTheSave& t) { t.addDocument(); }, {"документ D_00002"}, {"1"}, {"Антонюк"}},
    {"OwnerOfADocumentWithoutParcels",
     [](ObjectsOfTheSave& t) { t.addOwner(*t.addDocument(), QStringLiteral("Іванов")); },
     {"документ D_00002", "владелец «Іванов»"},
     {"1"},
     {"Антонюк"}},
    {"OwnerInNoDocument", [](ObjectsOfTheSave& t) { t.addLoneOwner(QStringLiteral("Вакуленко")); },
     {"владелец «Вакуленко»"},
     {"1"},
     {"Антонюк"}},
    {"ParcelInNoDocument", [](ObjectsOfTheSave& t) { t.addLoneParcel(QStringLiteral("7")); }, {"участок 7"}, {"1"},
     {"Антонюк"}},
    {"ParcelWithoutNumberInNoDocumentByItsKey", [](ObjectsOfTheSave& t) { t.addLoneParcel(QString()); },
     {"участок P_00002"},
     {"1"},
     {"Антонюк"}},
    // Co-owners travel joined in their parcel's records, and a document without owners
    // writes its parcels with the owner fields empty (read back as an owner without a
    // name): all of it is in the file.
    {"EveryObjectInADocumentWithParcels",
     [](ObjectsOfTheSave& t) {
         const auto joined = t.addDocument();
         t.addParcel(*joined, QStringLiteral("2"));
         t.addOwner(*joined, QStringLiteral("Бойко"));
         t.addOwner(*joined, QStringLiteral("Гнатюк"));
         t.addParcel(*t.addDocument(), QStringLiteral("3"));
     },
     {},
     {"1", "2", "3"},
     {"", "Антонюк", "Бойко", "Гнатюк"}},
};

class In4WrittenObjectsTest : public ObjectsOfTheSave, public ::testing::WithParamInterface<LeftOver> {};

// Whatever the user leaves in the project that no parcel record of a document can carry, a
// document without parcels, its owners, an owner or a parcel in no document, the save
// names each, by kind and by the name the user knows it by, in its one warning about them;
// read back, the file holds everything else and none of them. Nothing written is named.
TEST_P(In4WrittenObjectsTest, EveryObjectTheFileLeavesOutIsNamedInTheWarning)
{
    const LeftOver& row = GetParam();
    const auto document = addDocument();
    addParcel(*document, QStringLiteral("1"));
    addOwner(*document, QStringLiteral("Антонюк"));
    row.add(*this);

    save();
    ASSERT_EQ(lastError, QString());
    const QStringList warned = lastWarnings.filter(QStringLiteral("Не записаны в файл"));
    if (row.named.empty()) {
        EXPECT_EQ(warned, QStringList());
    } else {
        ASSERT_EQ(warned.size(), 1) << lastWarnings.join(u'\n').toStdString();
        QStringList named;
        for (const std::string& object : row.named) named << QString::fromStdString(object);
        const QString file = QDir::toNativeSeparators(path(QStringLiteral("Квартал.in4")));
        EXPECT_TRUE(warned.first().startsWith(QStringLiteral("Не записаны в файл %1, так как").arg(file)))
            << warned.first().toStdString();
        EXPECT_TRUE(warned.first().endsWith(QStringLiteral(": ") + named.join(QStringLiteral(", ")) + u'.')) << warned.first().toStdString();
    }

    const LoadingIn4::Outcome back = app().ioFiles->LoadingIn4().OpenIn4(path(QStringLiteral("Квартал.in4")), ReaderOptions::in4());
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    std::set<std::string> parcels;
    std::set<std::string> owners;
    for (const auto& parcel : back.project->colPolygons) parcels.insert(parcel->SC_NomUch.toStdString());
    for (const auto& owner : back.project->colOwners) owners.insert(owner->NM_PibVlasn.toStdString());
    EXPECT_EQ(parcels, row.parcelsBack);
    EXPECT_EQ(owners, row.ownersBack);
}

INSTANTIATE_TEST_SUITE_P(Table, In4WrittenObjectsTest, ::testing::ValuesIn(kLeftOvers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
