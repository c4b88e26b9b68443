/*
 * Opens an IN4 file that fills every record, turns every record of every object into text lines,
 * then saves the project as IN4, opens the result and requires the same lines. It also checks
 * chosen values, the exact lines written, and that a second save repeats the text. A second test
 * saves the opened project as XML and reads each point's height and accuracies by XPath. open()
 * makes the read project current, and saveIn4() then writes it.
 */
#include <gtest/gtest.h>

#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "platform/text/Cp1251.h"
#include "support/XmlSaveFixture.h"

namespace {

// A file filled the way the exchange-format description's examples are: a quarter whose
// points carry heights and accuracies, one parcel of two co-owners with every parcel
// record filled, a land use and an adjacent parcel. What it says must survive opening
// and saving, as IN4 and as XML.
class ReadAndSaveAgainTest : public XmlSaveFixture {
protected:
    static QString fixture() { return QStringLiteral(SARTOL_TEST_DATA "/in4/every_record.in4"); }

    std::shared_ptr<mProj> open(const QString& file)
    {
        // A failed read gives a null project; the EXPECT names the file, and the null still
        // becomes current.
        auto opened = app().ioFiles->LoadingIn4().OpenIn4(file, ReaderOptions::in4()).project;
        EXPECT_TRUE(opened) << file.toStdString();
        app().curProj = opened;
        return opened;
    }

    // Saves the current project as IN4 under name; the file's text.
    QString saveIn4(const QString& name)
    {
        QString target = path(name);
        const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(app().curProj, target);
        EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
        // The saved bytes are decoded from Windows-1251 so the text can be compared and searched.
        return Cp1251::decode(readFile(target));
    }
};

QString number(double value)
{
    // Four decimals make a double comparable as text: 125.03 gives "125.0300", so a change in the
    // first four decimals shows in the line.
    return QString::number(value, 'f', 4);
}

QStringList quarterRecords(mProj& q)
{
    return {q.DS_L(), q.SD_L(), q.BC_L(), q.SZ_L(), q.CS_L(), q.HS_L(), q.GL_L(), q.ZM_L(), q.AB_L(), q.PB_L(),
            q.MB_L(), q.ColMetric.join(u',')};
}

QStringList pointRecords(const mPoint& p)
{
    return {number(p.X_Full()), number(p.Y_Full()), number(p.H), number(p.Mx), number(p.My), number(p.MH)};
}

QStringList documentRecords(mDocument& d)
{
    // Owner keys are joined with commas into the last field, so a lost or added owner link changes
    // the document's line.
    const auto& owners = d.LinkOwner.keys();
    return {d.FL_L(), d.TD_L(), d.GA_L(), d.V1, d.V2, d.V3, d.V4, d.V5, d.V6, d.V7, d.V8, d.V9, d.V10,
            QStringList(owners.begin(), owners.end()).join(u',')};
}

QStringList ownerRecords(mOwner& o)
{
    return {o.NM_L(), o.VP_L(), o.AU_L(), o.KZ_L(), o.EV_L(), o.KF_L(), o.KU_L(), o.PP_L(), o.PZO_L()};
}

QStringList parcelRecords(mPolygon& p)
{
    return {p.SC_L(), p.AD_L(), p.TX_L(), p.PF_L(), p.CM_L(), p.TM_L(), p.PV_L(), p.CV_L(), p.LM_L(),
            p.LS_L(), p.LE_L(), p.SL_L(), p.MO_L(), p.MP_L(), p.AS_L(), p.PS_L(), p.MS_L(), p.ColMetric.join(u',')};
}

QStringList landUseRecords(mUgodie& u)
{
    return {QString::number(u.CI_L()), u.LC_L(), u.CN_L(), u.LM_L(), u.LS_L(), u.LE_L(), u.SL_L(), u.MO_L(),
            u.AL_L(), u.PL_L(), u.ML_L(), u.ColMetric.join(u',')};
}

// Every record of every object, one line each, named by where it stands.
QStringList recordsOf(mProj& project)
{
    QStringList out;
    // Each object becomes one line, naming where it stands, then its records separated by " | ",
    // so a mismatch shows which object differs.
    const auto add = [&](const QString& where, const QStringList& texts) {
        out << where + QStringLiteral(": ") + texts.join(QStringLiteral(" | "));
    };
    add(QStringLiteral("quarter"), quarterRecords(project));
    // Objects are listed collection by collection in their own order, so the comparison also
    // requires the same order after reading back.
    for (const auto& p : project.colPoints) add(QStringLiteral("point ") + p->p_Id, pointRecords(*p));
    for (const auto& d : project.colDocuments) add(QStringLiteral("document ") + d->Doc_ID, documentRecords(*d));
    for (const auto& o : project.colOwners) add(QStringLiteral("owner ") + o->Vl_ID, ownerRecords(*o));
    for (const auto& p : project.colPolygons) add(QStringLiteral("parcel ") + p->Pol_ID, parcelRecords(*p));
    for (const auto& u : project.colUgodies) add(QStringLiteral("land use ") + u->Ug_ID, landUseRecords(*u));
    for (const auto& a : project.colSmejnik)
        add(QStringLiteral("adjacent ") + a->Smj_ID, {a->NM_L(), a->ColMetric.join(u',')});
    return out;
}

TEST_F(ReadAndSaveAgainTest, EveryRecordReadsBackAsTheFileSaidIt)
{
    const auto first = open(fixture());
    ASSERT_TRUE(first);
    const QStringList original = recordsOf(*first);
    const QString saved = saveIn4(QStringLiteral("Збережений.in4"));
    const auto second = open(path(QStringLiteral("Збережений.in4")));
    ASSERT_TRUE(second);
    EXPECT_EQ(recordsOf(*second), original);

    // Point 1's file value X=5539880.30 comes back as Y_Full, and Y=4254468.52 comes back as
    // X_Full.
    const mPoint& corner = *second->colPoints.Item_ID(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(corner.Y_Full(), 5539880.30);
    EXPECT_DOUBLE_EQ(corner.X_Full(), 4254468.52);
    EXPECT_DOUBLE_EQ(corner.H, 125.03);
    EXPECT_DOUBLE_EQ(corner.My, 0.02) << "MX is the accuracy of the file's X, the northing";
    EXPECT_DOUBLE_EQ(second->colPoints.Item_ID(QStringLiteral("2"))->Mx, 0.03) << "MY, of the easting";
    EXPECT_DOUBLE_EQ(corner.MH, 0.05);

    const auto owner = second->colOwners.Item(1);
    const auto coOwner = second->colOwners.Item(2);
    ASSERT_TRUE(owner && coOwner);
    // A blank after a separating comma is no part of the value.
    EXPECT_EQ(owner->EV_L(), QStringLiteral("Р,18.04.2000,П/34-2,М,50%,12.05.1999,12.05.2004"));
    EXPECT_EQ(owner->PZO_L(), QStringLiteral("РС,12.05.2001,XIII сесії XXIII скликання,-"));
    EXPECT_EQ(coOwner->PZO_L(), QString()) << "the record's basis goes to the owner it was read into";
    const auto document = second->colDocuments.Item(1);
    // The GA record's fields land in the document's separate fields, matching the GA line checked
    // below.
    EXPECT_EQ(document->GA_DocumNaPravo2_SerNomBl, QStringLiteral("ЖТ 258430"));
    EXPECT_EQ(document->GA_DocumNaPravo3_NomBookReg, QStringLiteral("2-326"));
    EXPECT_EQ(document->GA_DocumNaPravo4_RegNom, QStringLiteral("25.08.2001"));

    // The lines as the file gave them, and a point without a height in the short form.
    for (const QString& line :
         {QStringLiteral(R"(N=1,NP="1",X=5539880.30,Y=4254468.52,H=125.03,MX=0.02,MY=0.02,MH=0.05,)"),
          QStringLiteral(R"(N=4,NP="4",X=5540000.30,Y=4254468.52,MX=0.02,MY=0.02)" "\r\n"),
          QStringLiteral(R"(PZ="РС,12.05.2001,XIII сесії XXIII скликання,-",)"),
          QStringLiteral(R"(GA="В,ЖТ 258430,2-326,25.08.2001,-",)")})
        EXPECT_TRUE(saved.contains(line)) << line.toStdString();
    // The second save starts from the same project, so identical text shows that saving writes the
    // same thing each time.
    EXPECT_EQ(saveIn4(QStringLiteral("Ще раз.in4")), saved) << "a second save writes the same text";
}

TEST_F(ReadAndSaveAgainTest, TheXmlPointListCarriesHeightsAndAccuracies)
{
    ASSERT_TRUE(open(fixture()));
    const QByteArray xml = saveXml(QStringLiteral("Квартал.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    // Expected texts per point; an empty string is what a height or accuracy must read as when the
    // IN4 line gives none.
    const struct {
        const char* x;
        const char* y;
        const char* h;
        const char* mx;
        const char* my;
        const char* mh;
    } points[] = {
        {"5539880.3", "4254468.52", "125.03", "0.02", "0.02", "0.05"},
        {"5539880.3", "4254568.52", "124.87", "0.02", "0.03", "0.05"},
        // A point the IN4 text gives no height: the XML file claims none.
        {"5540000.3", "4254468.52", "", "0.02", "0.02", ""},
    };
    for (const auto& p : points) {
        // Points are found by their X and Y text, which the XML writes without trailing zeros
        // (5539880.3).
        const QString point = QStringLiteral("//PointInfo/Point[X='%1' and Y='%2']/").arg(p.x, p.y);
        SCOPED_TRACE(point.toStdString());
        EXPECT_EQ(textIn(xml, point + QStringLiteral("H")), QString::fromLatin1(p.h));
        EXPECT_EQ(textIn(xml, point + QStringLiteral("MX")), QString::fromLatin1(p.mx));
        EXPECT_EQ(textIn(xml, point + QStringLiteral("MY")), QString::fromLatin1(p.my));
        EXPECT_EQ(textIn(xml, point + QStringLiteral("MH")), QString::fromLatin1(p.mh));
    }
}

}  // namespace
