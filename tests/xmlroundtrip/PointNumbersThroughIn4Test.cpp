#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <functional>

#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "app/In4Opening.h"
#include "cad/in4split/In4Split.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/Cp1251.h"
#include "platform/xml/XmlOps.h"

namespace {

const QString kBlocksTwice = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml");

// The fixture with the points' PN as given, by UIDP.
QByteArray numbered(const QMap<QString, QString>& numbers)
{
    XmlDoc doc;
    EXPECT_TRUE(doc.loadFile(kBlocksTwice));
    for (auto number = numbers.begin(); number != numbers.end(); ++number) {
        const XmlElem pn = XmlOps::selectSingle(doc.root(), QStringLiteral("//Point[UIDP='%1']/PN").arg(number.key()));
        EXPECT_TRUE(pn) << number.key().toStdString();
        XmlOps::setText(pn, number.value());
    }
    return doc.saveBytes();
}

QString at(const mPoint& point)
{
    return QStringLiteral("(%1 %2)").arg(point.Y_Full(), 0, 'f', 2).arg(point.X_Full(), 0, 'f', 2);
}

// Every contour IN4 carries, as the places of its points: the quarter's, the parcels', the
// land uses' (leases, subleases and restrictions among them) and the neighbours'.
QStringList contoursOf(const mProj& project)
{
    const auto drawn = [&project](const QStringList& keys) {
        QString places;
        for (const QString& key : keys)
            if (const auto point = project.colPoints.Item_ID(key)) places += at(*point);
        return places;
    };
    QStringList contours{drawn(project.ColMetric)};
    for (const auto& parcel : project.colPolygons) contours << drawn(parcel->ColMetric);
    for (const auto& landUse : project.colUgodies) contours << drawn(landUse->ColMetric);
    for (const auto& adjacent : project.colSmejnik) contours << drawn(adjacent->ColMetric);
    return contours;
}

// The places each NP of an IN4 text stands for, by the NP as a reader may compare it.
QHash<QString, QSet<QString>> placesOfEachNumber(const QString& text)
{
    static const QRegularExpression pointLine(QStringLiteral("NP=\"([^\"]*)\",X=([^,\\r]*),Y=([^,\\r]*)"));
    QHash<QString, QSet<QString>> places;
    for (const auto& match : pointLine.globalMatch(text))
        places[match.captured(1).trimmed().toCaseFolded()] << match.captured(2) + u' ' + match.captured(3);
    return places;
}

// No NP of the text stands for two places, nor a place for two NPs.
void eachNumberOnePlace(const QString& text)
{
    const QHash<QString, QSet<QString>> places = placesOfEachNumber(text);
    QHash<QString, QString> numberAt;
    for (auto number = places.begin(); number != places.end(); ++number) {
        EXPECT_EQ(number.value().size(), 1) << number.key().toStdString();
        for (const QString& place : number.value()) {
            EXPECT_FALSE(numberAt.contains(place)) << place.toStdString();
            numberAt.insert(place, number.key());
        }
    }
}

// What one IN4 writer wrote: the texts of its files and what it warned of (nothing, for a
// writer whose warnings nobody is told of).
struct Written {
    QStringList texts;
    QString warned;
    bool warns = true;
};

}  // namespace

class PointNumbersThroughIn4Test : public XmlRoundTripFixture {
protected:
    // Every writer of IN4 point lines: the save, the text beside an XML file, the network
    // base's text and the split into one file per document.
    using Writer = std::function<Written(PointNumbersThroughIn4Test&, const std::shared_ptr<mProj>&)>;
    static const std::vector<std::pair<const char*, Writer>>& writers()
    {
        static const std::vector<std::pair<const char*, Writer>> all{
            {"the IN4 save", [](PointNumbersThroughIn4Test& t, const std::shared_ptr<mProj>& read) {
                 QString in4 = t.path(QStringLiteral("numbered.in4"));
                 const SavingIn4::Outcome saved = app().ioFiles->SavingIn4().WriteIN4File(read, in4);
                 EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
                 return Written{{Cp1251::decode(readFile(in4))}, saved.warnings.join(u'\n')};
             }},
            {"the text beside an XML save", [](PointNumbersThroughIn4Test& t, const std::shared_ptr<mProj>& read) {
                 QString xml = t.path(QStringLiteral("saved.xml"));
                 const SavingIn4::Outcome saved = app().ioFiles->SavingIn4().WriteIN4File(read, xml);
                 EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
                 return Written{{Cp1251::decode(readFile(t.path(QStringLiteral("saved.tmp"))))}, {}, false};
             }},
            {"the network base's text", [](PointNumbersThroughIn4Test&, const std::shared_ptr<mProj>& read) {
                 QString text;
                 const SavingIn4::Outcome made = app().ioFiles->SavingIn4().In4Text(*read, text);
                 EXPECT_TRUE(made.ok()) << made.error.toStdString();
                 return Written{{text}, {}, false};
             }},
            {"the split", [](PointNumbersThroughIn4Test&, const std::shared_ptr<mProj>& read) {
                 const In4Split::Outcome split = In4Split(app().ioFiles->SavingIn4()).WriteIN4Razdel(*read);
                 EXPECT_FALSE(split.written.isEmpty()) << split.report().toStdString();
                 Written written{{}, split.pointNumbers};
                 // A neighbour block of the split marks the way out of the parcel by a point
                 // line "0000" of its own, no point of the project.
                 static const QRegularExpression outward(QStringLiteral("[^\\n]*NP=\"0000\"[^\\n]*\\n"));
                 for (const QString& file : split.written)
                     written.texts << Cp1251::decode(readFile(file)).remove(outward);
                 return written;
             }},
        };
        return all;
    }
};

// Points an exchange file numbers (PN) otherwise than by their UIDP, with digits, letters
// of both alphabets or both, are written to IN4 under those numbers where no other point
// of the file is written under the same, compared as the point line carries them (after
// every change the records' rule makes: a comma becomes "‚", a backslash before the
// line's closing quote goes) and without regard to case, by every writer of point lines.
// Read back, each point is the one it was, under the file's number, and every contour
// runs through the same places. A number another point would be written under too
// (another's PN, or its key, which a point whose own number went back to its key then
// is) goes to none of them: those points are written under their keys, and the warning
// (the save's, the split's report) names each with both; so is a number the line carries
// otherwise than the file gave it.
TEST_F(PointNumbersThroughIn4Test, AFilesPointNumbersReachIn4WhereNoOtherPointSharesThem)
{
    const struct {
        const char* what;
        QMap<QString, QString> numbers;
        // The NP of each point numbered, by UIDP, as read back.
        QMap<QString, QString> written;
        // What the warning names.
        QStringList named;
    } cases[] = {
        {"numbers of their own",
         {{"1", "101"}, {"2", "102"}, {"3", "12a"}, {"4", "Б4"}, {"5", "5"}},
         {{"1", "101"}, {"2", "102"}, {"3", "12a"}, {"4", "Б4"}, {"5", "5"}},
         {}},
        {"numbers another point has",
         {{"1", "2"}, {"3", "a7"}, {"4", "A7"}, {"5", "3"}, {"6", "106"}},
         {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "106"}},
         {"2 — под номером 1", "a7 — под номером 3", "A7 — под номером 4", "3 — под номером 5"}},
        {"numbers the line carries otherwise",
         {{"1", "2\\"}, {"3", "107\\"}, {"4", "4,5"}, {"5", "8,"}, {"6", "8\u201A"}},
         {{"1", "1"}, {"2", "2"}, {"3", "107"}, {"4", "4\u201A5"}, {"5", "5"}, {"6", "6"}},
         {"2\\ — под номером 1", "107\\ — под номером 107", "4,5 — под номером 4\u201A5", "8, — под номером 5",
          "8\u201A — под номером 6"}},
    };
    for (const auto& [writer, write] : writers()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(writer) + ", " + c.what);
            const QString file = path(QStringLiteral("numbered.xml"));
            ASSERT_TRUE(AtomicFile::writeWhole(file, numbered(c.numbers)).isEmpty());
            const auto read = reader.OpenXml(file, &outcome);
            ASSERT_TRUE(read) << outcome.error.toStdString();
            const Written written = write(*this, read);
            ASSERT_FALSE(written.texts.isEmpty());
            for (const QString& text : written.texts) eachNumberOnePlace(text);
            if (written.warns) {
                EXPECT_EQ(written.warned.contains(QStringLiteral("Номера точек")), !c.named.isEmpty())
                    << written.warned.toStdString();
                for (const QString& point : c.named)
                    EXPECT_TRUE(written.warned.contains(point)) << written.warned.toStdString();
            }
            if (std::string_view(writer) != "the IN4 save") continue;

            const auto back = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(path(QStringLiteral("numbered.in4")));
            ASSERT_TRUE(back);
            EXPECT_EQ(contoursOf(*back), contoursOf(*read));
            QHash<QString, QString> keyAt;
            for (const auto& point : back->colPoints) {
                EXPECT_TRUE(point->fileNumber.isEmpty()) << "two places under " << point->fileNumber.toStdString();
                keyAt.insert(at(*point), point->p_Id);
            }
            for (auto number = c.written.begin(); number != c.written.end(); ++number)
                EXPECT_EQ(keyAt.value(at(*read->colPoints.Item_ID(number.key()))).toStdString(),
                          number.value().toStdString())
                    << "UIDP " << number.key().toStdString();
        }
    }
}
