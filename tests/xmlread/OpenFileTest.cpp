/*
 * Tests how the fixture's XmlOpening reader turns files on disk into projects. Each test opens
 * either a fixture or bytes written into its own temporary directory. The tests check decoded
 * texts, the counts of points, owners, land uses and neighbours, and the error text of refused
 * files. One UTF-8 fixture is re-encoded as windows-1251 or given a byte order mark, and every
 * form must read to the same fields. The refusal tests make a project current first and check that
 * a failed open leaves that project, its DOM and its points as they were.
 */
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "XmlReadFixture.h"
#include "app/AppState.h"
#include "model/mDocument.h"

namespace {

// Adds a scratch QTemporaryDir to XmlReadFixture. Each test object gets a fresh one, so files
// named alike in different tests never meet.
class OpenFileTest : public XmlReadFixture {
protected:
    // Writes the bytes as given, with no encoding step, so a test controls every byte the reader
    // sees. WriteOnly truncates, so writing the same name again replaces the earlier file. If the
    // open fails the path is still returned, and the later open fails on it.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = scratch.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Raw fixture bytes, so a test can alter them before writing a variant.
    static QByteArray fixtureBytes(const QString& name)
    {
        QFile file(fixture(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir scratch;
};

// The fixture is stored in windows-1251. Project and parcel fields must come out as the expected
// Cyrillic text.
TEST_F(OpenFileTest, WindowsCyrillicFileReadsItsTexts)
{
    const auto project = openFixture(QStringLiteral("windows1251.xml"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->GL_PIBnachVikVlad, QStringLiteral("Шевченко Ганна Юріївна"));
    const mPolygon& land = parcel(*project);
    EXPECT_EQ(land.AD_AdressUch2_NasNaz, QStringLiteral("Біла Церква"));
    EXPECT_EQ(land.StreetType, QStringLiteral("вул."));
    EXPECT_EQ(land.AD_AdressUch4_PrNazva, QStringLiteral("Ярослава Мудрого"));
    EXPECT_EQ(project->CS_Systkoord2Param, QStringLiteral("X"));
}

TEST_F(OpenFileTest, EveryEncodingReadsAlike)
{
    const QByteArray utf8 = fixtureBytes(QStringLiteral("polyline.xml"));
    // The declaration is rewritten before encoding, so the windows-1251 bytes announce their own
    // encoding. The refusal test below shows that such bytes under a UTF-8 declaration are
    // refused.
    QString text = QStringDecoder(QStringDecoder::Utf8).decode(utf8);
    text.replace(QStringLiteral("encoding=\"utf-8\""), QStringLiteral("encoding=\"windows-1251\""));
    const QByteArray cp1251 = QStringEncoder("windows-1251").encode(text);
    // The same content in three forms: plain UTF-8, UTF-8 after the three-byte byte order mark,
    // and windows-1251.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"plain.xml", utf8},
        {"bom.xml", QByteArray("\xEF\xBB\xBF") + utf8},
        {"cp1251.xml", cp1251},
    };
    for (const auto& c : cases) {
        // open() already fails the test when nothing opens. The ASSERT then returns from the whole
        // test, which skips the remaining cases rather than dereferencing null.
        const auto project = open(write(QLatin1String(c.name), c.bytes));
        ASSERT_TRUE(project) << c.name;
        EXPECT_EQ(project->ZM_PIBzemResurs, QStringLiteral("Мельник Олена Іванівна")) << c.name;
        EXPECT_EQ(project->colDocuments.Item(1)->TD_TipTechDok3_PidprVikon, QStringLiteral("ТОВ Обрій")) << c.name;
        EXPECT_EQ(parcel(*project).ColMetric.size(), 5) << c.name;
    }
}

TEST_F(OpenFileTest, UnreadableFileOpensNothing)
{
    // A project is made current before the cases, so each failed open has something to leave
    // alone.
    const auto previous = std::make_shared<mProj>(&app());
    app().curProj = previous;
    const struct {
        const char* label;
        QString path;
    } cases[] = {
        {"missing", scratch.filePath(QStringLiteral("none.xml"))},
        {"empty", write(QStringLiteral("empty.xml"), QByteArray())},
        {"not well-formed",
         write(QStringLiteral("broken.xml"), "<?xml version=\"1.0\"?><UkrainianCadastralExchangeFile><InfoPart>")},
        {"folder", scratch.path()},
    };
    for (const auto& c : cases) {
        // A fresh Outcome per case, so an error from an earlier case cannot satisfy a later check.
        LoadingXML::Outcome result;
        EXPECT_FALSE(reader.OpenXml(c.path, &result)) << c.label;
        // Whatever the cause (absent file, empty file, cut-short XML or a directory), the error
        // starts with the same prefix and the path as passed.
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Ошибка открытия файла: ") + c.path)) << c.label;
        // This compares the pointer, so the same object must still be current, not an equal copy.
        EXPECT_EQ(app().curProj, previous) << c.label;
    }
}

// A file that is not well-formed XML in its declared encoding is refused with the reason
// and the byte where it stands; the project that was current stays as it was.
TEST_F(OpenFileTest, FileThatIsNotWellFormedIsRefusedWithItsReason)
{
    const QByteArray good = fixtureBytes(QStringLiteral("polyline.xml"));
    // Byte offsets in the UTF-8 fixture: root is where the root element starts, company is the
    // first occurrence of the company name.
    const qsizetype root = good.indexOf("<UkrainianCadastralExchangeFile");
    const qsizetype company = good.indexOf("ТОВ Обрій");
    QByteArray cp1251Text = good;
    // Only the name's bytes become windows-1251 while the declaration still says UTF-8. The error
    // is therefore expected at company, where the re-encoded name starts.
    cp1251Text.replace("ТОВ Обрій", QByteArray(QStringEncoder("windows-1251").encode(QStringLiteral("ТОВ Обрій"))));
    // Worked offsets: a trailing lone 0xD0 sits at good.size(). "ТОВ" is three Cyrillic letters of
    // two UTF-8 bytes each, so the ampersand stands at company + 6. The appended second root also
    // starts at good.size(). The text case drops everything before the root, so its text starts at
    // byte 0.
    const struct {
        const char* label;
        QByteArray bytes;
        const char* reason;
        qsizetype offset;
    } cases[] = {
        {"invalid UTF-8 at the start", "\xFF" + good, "UTF-8", 0},
        {"invalid UTF-8 in the middle", QByteArray(good).insert(company, "\x80"), "UTF-8", company},
        {"invalid UTF-8 at the end", good + "\xD0", "UTF-8", good.size()},
        {"windows-1251 bytes under a UTF-8 declaration", cp1251Text, "UTF-8", company},
        {"two root elements", good + "<UkrainianCadastralExchangeFile/>", "второй корневой элемент", good.size()},
        {"an undefined entity", QByteArray(good).replace("ТОВ Обрій", "ТОВ&nbsp;Обрій"), "неизвестная сущность &nbsp;",
         company + 6},
        {"text outside the root", "Заголовок" + good.mid(root), "текст вне корневого элемента", 0},
    };
    // segments.xml becomes the current project, and its DOM bytes and point count are recorded for
    // comparison after every refusal.
    openFixture(QStringLiteral("segments.xml"));
    const auto previous = app().curProj;
    ASSERT_TRUE(previous);
    // Saving the DOM to bytes lets any change inside it show, not only a change of which project
    // is current.
    const QByteArray previousDocument = previous->mDOMDocument.saveBytes();
    const int previousPoints = previous->colPoints.Count();
    for (const auto& c : cases) {
        const QString path = write(QStringLiteral("refused.xml"), c.bytes);
        LoadingXML::Outcome result;
        EXPECT_FALSE(reader.OpenXml(path, &result)) << c.label;
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Ошибка открытия файла: ") + path)) << c.label;
        // On failure the whole error text is printed, so a wrong reason or offset can be seen.
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.reason))) << c.label << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QStringLiteral("смещение %1 байт").arg(c.offset)))
            << c.label << ": " << result.error.toStdString();
        EXPECT_EQ(app().curProj, previous) << c.label;
        EXPECT_EQ(previous->mDOMDocument.saveBytes(), previousDocument) << c.label;
        EXPECT_EQ(previous->colPoints.Count(), previousPoints) << c.label;
    }
}

// The file declares an external entity naming a local file and uses it as the quarter number.
// Whether the file opens or is refused, the quarter must not contain that file's text.
TEST_F(OpenFileTest, ExternalEntitiesAreNeverLoaded)
{
    const QString secret = write(QStringLiteral("secret.txt"), "top secret");
    const QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE UkrainianCadastralExchangeFile ["
                           "<!ENTITY leak SYSTEM \"file://" + secret.toUtf8() + "\">]>"
                           "<UkrainianCadastralExchangeFile><InfoPart><CadastralZoneInfo>"
                           "<CadastralQuarters><CadastralQuarterInfo><CadastralQuarterNumber>&leak;"
                           "</CadastralQuarterNumber></CadastralQuarterInfo></CadastralQuarters>"
                           "</CadastralZoneInfo></InfoPart></UkrainianCadastralExchangeFile>";
    LoadingXML::Outcome result;
    const auto project = reader.OpenXml(write(QStringLiteral("entity.xml"), xml), &result);
    // Refusing the file is also acceptable. Then project is null and the quarter is empty.
    const QString quarter = project ? project->BC_KvartalCadastr : QString();
    EXPECT_FALSE(quarter.contains(QStringLiteral("secret")));
}

// Files written by other programs open whole: every parcel contour point is in the pool
// and every block of the parcel becomes its object.
TEST_F(OpenFileTest, ExchangeFilesOfOtherProgramsOpen)
{
    // Expected counts for each fixture in tests/data/xmlexchange; every file holds exactly one
    // parcel.
    const struct {
        const char* name;
        int points;
        int owners;
        int landUses;  // of every kind
        int adjacent;
    } cases[] = {
        {"surveyed_parcel.xml", 4, 2, 1, 3},
        {"without_metric.xml", 0, 1, 2, 2},
        {"leases_and_restrictions.xml", 8, 1, 4, 2},
        {"placeholder_points.xml", 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        // These fixtures lie outside the xmlread folder, so the path is built here rather than
        // through fixture().
        const auto project = open(QStringLiteral(SARTOL_TEST_DATA "/xmlexchange/") + QLatin1String(c.name));
        ASSERT_TRUE(project) << c.name;
        EXPECT_TRUE(project->xmlLoad);
        EXPECT_EQ(project->colPolygons.Count(), 1) << c.name;
        EXPECT_EQ(project->colPoints.Count(), c.points) << c.name;
        EXPECT_EQ(project->colOwners.Count(), c.owners) << c.name;
        EXPECT_EQ(project->colUgodies.Count(), c.landUses) << c.name;
        EXPECT_EQ(project->colSmejnik.Count(), c.adjacent) << c.name;
        // Every key of the parcel's contour must resolve in the point pool. For without_metric,
        // with 0 points, this passes only if the contour has no keys.
        for (const QString& key : parcel(*project).ColMetric)
            EXPECT_TRUE(project->colPoints.Item_ID(key)) << c.name << " " << key.toStdString();
    }
}

}  // namespace
