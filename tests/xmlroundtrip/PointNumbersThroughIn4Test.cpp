#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "app/In4Opening.h"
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

}  // namespace

class PointNumbersThroughIn4Test : public XmlRoundTripFixture {};

// Points an exchange file numbers (PN) otherwise than by their UIDP, with digits, letters
// of both alphabets or both, are written to IN4 under those numbers where no other point
// of the file is written under the same, compared without regard to case: read back, each
// point is the one it was, under the file's number, and every contour runs through the
// same places. A number another point would be written under too (another's PN, or its
// key, which a point whose own number went back to its key then is) goes to none of them:
// those points are written under their keys, and the save's warning names each with both.
TEST_F(PointNumbersThroughIn4Test, AFilesPointNumbersReachIn4WhereNoOtherPointSharesThem)
{
    const struct {
        const char* what;
        QMap<QString, QString> numbers;
        // The NP of each point numbered, by UIDP.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("numbered.xml"));
        ASSERT_TRUE(AtomicFile::writeWhole(file, numbered(c.numbers)).isEmpty());
        const auto read = reader.OpenXml(file, &outcome);
        ASSERT_TRUE(read) << outcome.error.toStdString();
        QString in4 = path(QStringLiteral("numbered.in4"));
        const SavingIn4::Outcome saved = app().ioFiles->SavingIn4().WriteIN4File(read, in4);
        ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
        const QString warned = saved.warnings.join(u'\n');
        EXPECT_EQ(warned.contains(QStringLiteral("Номера точек")), !c.named.isEmpty()) << warned.toStdString();
        for (const QString& point : c.named) EXPECT_TRUE(warned.contains(point)) << warned.toStdString();

        // No NP stands for two places, nor a place for two NPs.
        const QHash<QString, QSet<QString>> places = placesOfEachNumber(Cp1251::decode(readFile(in4)));
        QHash<QString, QString> numberAt;
        for (auto number = places.begin(); number != places.end(); ++number) {
            EXPECT_EQ(number.value().size(), 1) << number.key().toStdString();
            for (const QString& place : number.value()) {
                EXPECT_FALSE(numberAt.contains(place)) << place.toStdString();
                numberAt.insert(place, number.key());
            }
        }

        const auto back = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4);
        ASSERT_TRUE(back);
        EXPECT_EQ(contoursOf(*back), contoursOf(*read));
        QHash<QString, QString> keyAt;
        for (const auto& point : back->colPoints) {
            EXPECT_TRUE(point->fileNumber.isEmpty()) << "two places under " << point->fileNumber.toStdString();
            keyAt.insert(at(*point), point->p_Id);
        }
        for (auto number = c.written.begin(); number != c.written.end(); ++number)
            EXPECT_EQ(keyAt.value(at(*read->colPoints.Item_ID(number.key()))).toStdString(), number.value().toStdString())
                << "UIDP " << number.key().toStdString();
    }
}
