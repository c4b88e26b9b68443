#include <QHash>
#include <QStringList>
#include <algorithm>

#include "XmlRoundTripFixture.h"
#include "platform/xml/XmlOps.h"

namespace {

const QString kEveryOptionalBlock = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_optional_block.xml");

// What a save computes anew, which is not the file's to keep: the leaves below these
// paths are left out of the comparison.
const struct {
    const char* path;
    const char* why;
} kComputed[] = {
    {"/AdditionalPart/ServiceInfo/FileID/FileDate", "a save dates the file it writes"},
    {"/AdditionalPart/ServiceInfo/Software", "and names the program that wrote it"},
    {"/AdditionalPart/ServiceInfo/SoftwareVersion", "with that program's version"},
    {"/CadastralQuarterInfo/Externals", "with the zone numbered by KOATUU the quarter carries the parcel's outline"},
};

// A number as a number: the writer prints coordinates and heights without the file's
// trailing zeros.
QString numeric(const QString& text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber ? QString::number(value, 'g', 15) : text;
}

bool computed(const QString& leaf)
{
    return std::any_of(std::begin(kComputed), std::end(kComputed),
                       [&](const auto& c) { return leaf.contains(QLatin1String(c.path) + u'/') || leaf.contains(QLatin1String(c.path) + u' '); });
}

// A file's leaves, each its names from the root down and its text. The metric is
// compared by what it draws, not by its numbers, which every save gives anew: a point is
// one leaf of its values, a boundary line and a control point the coordinates of the
// points they name.
class Leaves {
public:
    explicit Leaves(const QByteArray& xml)
    {
        if (!m_doc.loadBytes(xml)) return;
        for (const XmlElem point : XmlOps::selectNodes(m_doc.root(), QStringLiteral("//PointInfo/Point")))
            m_pointAt.insert(XmlOps::text(point.child("UIDP")), point);
        for (const XmlElem polyline : XmlOps::selectNodes(m_doc.root(), QStringLiteral("//Polyline/PL")))
            m_polylineAt.insert(XmlOps::text(polyline.child("ULID")), polyline);
        walk(m_doc.root(), QString());
        m_leaves.sort();
    }

    QStringList list() const { return m_leaves; }

private:
    void walk(XmlElem element, const QString& path)
    {
        const QString name = XmlOps::name(element);
        const QString here = path + u'/' + name;
        if (name == QLatin1String("Polyline")) return;
        if (name == QLatin1String("Point")) return add(here, pointValues(element));
        if (name == QLatin1String("Line")) return add(here, lineDrawn(element));
        if (name == QLatin1String("P")) return add(here, where(XmlOps::text(element)));
        bool inner = false;
        for (XmlElem child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            inner = true;
            walk(child, here);
        }
        if (!inner) add(here, XmlOps::text(element));
    }

    void add(const QString& path, const QString& value)
    {
        const QString leaf = path + QStringLiteral(" = ") + value;
        if (!computed(leaf)) m_leaves << leaf;
    }

    static QString pointValues(XmlElem point)
    {
        QStringList values;
        for (XmlElem child = point.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || child.name() == std::string_view("UIDP")) continue;
            const XmlElem method = child.first_child();
            values << XmlOps::name(child) + u'='
                          + (method.type() == pugi::node_element ? XmlOps::name(method) : numeric(XmlOps::text(child)));
        }
        values.sort();
        return values.join(u' ');
    }

    QString where(const QString& uidp) const
    {
        const XmlElem point = m_pointAt.value(uidp);
        return point ? u'(' + numeric(XmlOps::text(point.child("X"))) + u' ' + numeric(XmlOps::text(point.child("Y"))) + u')'
                     : QStringLiteral("(?)");
    }

    // The points a line runs through: its polyline's, or its two ends.
    QString lineDrawn(XmlElem line) const
    {
        QStringList uidps;
        if (line.child("FP")) {
            uidps << XmlOps::text(line.child("FP")) << XmlOps::text(line.child("TP"));
        } else {
            for (const XmlElem p : XmlOps::selectNodes(m_polylineAt.value(XmlOps::text(line.child("ULID"))),
                                                       QStringLiteral("Points/P")))
                uidps << XmlOps::text(p);
        }
        QString drawn;
        for (const QString& uidp : uidps) drawn += where(uidp);
        return drawn;
    }

    XmlDoc m_doc;
    QHash<QString, XmlElem> m_pointAt;
    QHash<QString, XmlElem> m_polylineAt;
    QStringList m_leaves;
};

// The leaves of one list the other lacks, each as often as it lacks it.
QStringList lacking(const QStringList& from, QStringList in)
{
    QStringList missing;
    for (const QString& leaf : from) {
        const qsizetype at = in.indexOf(leaf);
        if (at < 0)
            missing << leaf;
        else
            in.removeAt(at);
    }
    return missing;
}

}  // namespace

class UnchangedOpenSaveTest : public XmlRoundTripFixture {};

// A valid file that fills every optional block under its owners, land uses, lease,
// sublease and restrictions (a privilege, two grounds of one owner, areas in кв.м beside
// га, points of every method, some without height or accuracy, neighbours of two owners)
// is saved with every value it held, each once, and stays valid.
TEST_F(UnchangedOpenSaveTest, OpenAndSaveKeepsEveryValueOfAFullFile)
{
    ASSERT_TRUE(reader.OpenXml(kEveryOptionalBlock, &outcome)) << outcome.error.toStdString();
    const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();

    const QStringList before = Leaves(readFile(kEveryOptionalBlock)).list();
    const QStringList after = Leaves(saved).list();
    ASSERT_GT(before.size(), 400);
    EXPECT_EQ(lacking(before, after).join(u'\n').toStdString(), "") << "lost";
    EXPECT_EQ(lacking(after, before).join(u'\n').toStdString(), "") << "gained";

    const auto errors = schemaErrors(path(QStringLiteral("saved.xml")));
    ASSERT_TRUE(errors);
    EXPECT_EQ(errors->join(u'\n').toStdString(), "");
}

// Read back, the saved file gives the owners what the file gave them: one owner per
// person with both grounds, and the privilege.
TEST_F(UnchangedOpenSaveTest, ReadBackTheOwnersAreTheFilesOwners)
{
    ASSERT_TRUE(reader.OpenXml(kEveryOptionalBlock, &outcome));
    saveXml(QStringLiteral("saved.xml"));
    const auto read = readBack(QStringLiteral("saved.xml"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->colOwners.Count(), 2);
    const auto person = read->colOwners.Item(1);
    EXPECT_EQ(person->PZO_PidstNad3_NomRih, QStringLiteral("401|402"));
    EXPECT_EQ(person->PZO_PidstNad2_Data, QStringLiteral("01.07.2010|02.08.2011"));
    EXPECT_EQ(person->EV_PilgiOpl1_Tip, QStringLiteral("Пільга учасника бойових дій"));
    EXPECT_EQ(person->EV_PilgiOpl6_DataBegin, QStringLiteral("04.03.2012"));
    EXPECT_EQ(person->VP_PravVlasnDola, QStringLiteral("1/2"));
    EXPECT_EQ(read->colOwners.Item(2)->VP_PravVlasnDola, QStringLiteral("50"));
}

// The model holds every area in the quarter's unit: a land use of 2500 кв.м beside a
// quarter in га is 0.25 га, and its IN4 record says so.
TEST_F(UnchangedOpenSaveTest, AnAreaInAnotherUnitIsHeldInTheQuartersUnit)
{
    const auto read = reader.OpenXml(kEveryOptionalBlock, &outcome);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SZ_EdIzmSQ, QStringLiteral("га"));
    QStringList areas;
    for (const auto& landUse : read->colUgodies)
        if (landUse->StrOpis == mUgodie::kLandUse) areas << landUse->AL_Text();
    EXPECT_EQ(areas, QStringList({"0.2500", "0.2500"}));
}

// An area changed since the file was read is written in the unit the file gave it in,
// turned into that unit: the label and the number go together.
TEST_F(UnchangedOpenSaveTest, AChangedAreaIsWrittenInTheUnitTheFileGaveIt)
{
    const auto read = reader.OpenXml(kEveryOptionalBlock, &outcome);
    ASSERT_TRUE(read);
    for (const auto& landUse : read->colUgodies)
        if (landUse->StrOpis == mUgodie::kLandUse) landUse->AL_PlosadUg = 0.3;
    const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    const QString area = QStringLiteral("//LandParcelInfo[%1]/MetricInfo/Area/");
    EXPECT_EQ(textIn(saved, area.arg(1) + QStringLiteral("MeasurementUnit")), QStringLiteral("кв.м"));
    EXPECT_EQ(textIn(saved, area.arg(1) + QStringLiteral("Size")), QStringLiteral("3000.0000"));
    EXPECT_EQ(textIn(saved, area.arg(2) + QStringLiteral("MeasurementUnit")), QStringLiteral("га"));
    EXPECT_EQ(textIn(saved, area.arg(2) + QStringLiteral("Size")), QStringLiteral("0.3000"));
}
