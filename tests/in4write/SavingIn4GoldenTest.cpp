#include <QLocale>
#include <gtest/gtest.h>

#include "In4WriteFixture.h"
#include "platform/text/Cp1251.h"

namespace {

// Each test builds a project as the reader would leave it and compares the written file
// byte for byte (date 05.03.2024, version 1.2.3 from the fixture).
class SavingIn4GoldenTest : public In4WriteFixture {
protected:
    void expectGolden(const QString& name, const QByteArray& actual)
    {
        EXPECT_EQ(lastError, QString());
        EXPECT_EQ(Cp1251::decode(actual).toStdString(), Cp1251::decode(golden(name, actual)).toStdString());
        EXPECT_EQ(actual, golden(name, actual));
    }

    void fillQuarter()
    {
        project->setDS_L({QStringLiteral("3222410100")});
        project->setSD_L({QStringLiteral("01")});
        project->setBC_L({QStringLiteral("002")});
        project->setSZ_L({QStringLiteral("га")});
        project->setCS_L({QStringLiteral("4"), QString()});
        project->setGL_L({QStringLiteral("Петренко П.П.")});
        project->setAB_L({QStringLiteral("1.5")});
        project->setPB_L({QStringLiteral("520.4")});
        addPoint(QStringLiteral("_1"), 231234.56, 546123.45);
        addPoint(QStringLiteral("_2"), 231334.56, 546123.45);
        addPoint(QStringLiteral("_3"), 231334.56, 546223.45);
        project->ColMetric = {QStringLiteral("_1"), QStringLiteral("_2"), QStringLiteral("_3")};
    }

    void fillOwner(mOwner& owner, const QString& tax, const QString& code)
    {
        owner.setVP_L({QStringLiteral("1")});
        owner.setAU_L({QStringLiteral("804"), QStringLiteral("07400"), QStringLiteral("Київська"),
                       QStringLiteral("Броварський"), QStringLiteral("Требухів"), QStringLiteral("Шевченка"),
                       QStringLiteral("5"), QString(), QStringLiteral("12")});
        owner.setKZ_L({QStringLiteral("1")});
        owner.setKF_L({tax});
        owner.setKU_L({code});
        owner.setPP_L({QStringLiteral("804"), QStringLiteral("1"), QStringLiteral("СН123456")});
        owner.setPZO_L({QStringLiteral("1"), QStringLiteral("Рішення"), QStringLiteral("12"), QStringLiteral("01.02.2023")});
    }
};

TEST_F(SavingIn4GoldenTest, ProjectWithoutDocumentsHasNoExecutorLine)
{
    fillQuarter();
    auto neighbour = project->colSmejnik.Add();
    neighbour->setNM_L({QStringLiteral("Коваленко О.")});
    neighbour->ColMetric = {QStringLiteral("_2"), QStringLiteral("_3")};
    project->colSmejnik.Add();
    expectGolden(QStringLiteral("no_documents.in4"), save());
}

TEST_F(SavingIn4GoldenTest, QuarterWithTwoDocuments)
{
    fillQuarter();
    addPoint(QStringLiteral("_4"), 231234.56, 546223.45);

    auto first = addDocument(QStringLiteral("ТОВ \"Земпроект\""));
    first->setTD_L({QStringLiteral("Технічна документація"), QStringLiteral("05.03.2024"),
                    QStringLiteral("ТОВ \"Земпроект\""), QStringLiteral("Іванов І.І.")});
    first->setFL_L({QStringLiteral("123")});
    first->setGA_L({QStringLiteral("ЯЯ"), QStringLiteral("123456"), QString(), QStringLiteral("012"),
                    QStringLiteral("01.02.2024")});
    first->V1 = QStringLiteral("перше");
    first->V3 = QStringLiteral("третє");
    fillOwner(*addOwner(*first, QStringLiteral("Іваненко Петро Іванович")), QStringLiteral("1234567890"), QString());
    auto parcel = addParcel(*first, QStringLiteral("3222410100:01:002:0001"),
                            {QStringLiteral("_1"), QStringLiteral("_2"), QStringLiteral("_3"), QStringLiteral("_4")});
    parcel->setAD_L({QStringLiteral("Требухів"), QStringLiteral("Шевченка"), QStringLiteral("5"), QString()});
    parcel->setPF_L({QStringLiteral("01.01")});
    parcel->setAS_L({QStringLiteral("1")});
    parcel->setPS_L({QStringLiteral("400")});
    parcel->setMS_L({QStringLiteral("0.01")});
    auto field = addLandUse(*parcel, QStringLiteral("1"), QStringLiteral("001"),
                            {QStringLiteral("_1"), QStringLiteral("_2"), QStringLiteral("_3")});
    field->setCN_L({QStringLiteral("001.01")});
    field->setAL_L({QStringLiteral("0.5")});
    addLandUse(*parcel, QStringLiteral("7"), QString(), {QStringLiteral("_1"), QStringLiteral("_3"), QStringLiteral("_4")});

    auto second = addDocument();
    fillOwner(*addOwner(*second, QStringLiteral("ТОВ \"Агро\"")), QString(), QStringLiteral("12345678"));
    addParcel(*second, QStringLiteral("3222410100:01:002:0002"));

    expectGolden(QStringLiteral("two_documents.in4"), save());
}

TEST_F(SavingIn4GoldenTest, CoOwnerRecordsJoinOwnersAndKeepEveryCode)
{
    fillQuarter();
    auto personAndEntity = addDocument();
    personAndEntity->V1 = QStringLiteral("не пишеться");
    auto person = addOwner(*personAndEntity, QStringLiteral("Іваненко П.І."));
    fillOwner(*person, QStringLiteral("T1"), QString());
    auto entity = addOwner(*personAndEntity, QStringLiteral("ТОВ \"Агро\""));
    fillOwner(*entity, QString(), QStringLiteral("E2"));
    // The joined record carries one basis, the first co-owner's.
    entity->setPZO_L({QString(), QString(), QString(), QString()});
    entity->setAU_L({QStringLiteral("804"), QString(), QStringLiteral("Київська область"), QStringLiteral("м. Бровари"),
                     QString(), QString(), QString(), QString(), QString()});
    addParcel(*personAndEntity, QStringLiteral("3222410100:01:002:0001"));

    auto entities = addDocument();
    addOwner(*entities, QStringLiteral("A"))->setKU_L({QStringLiteral("E1")});
    entities->LinkOwner.Add(QStringLiteral("O_99999"), QStringLiteral("O_99999"));  // an owner since deleted
    addOwner(*entities, QStringLiteral("B"))->setKU_L({QStringLiteral("E3")});
    addParcel(*entities, QStringLiteral("3222410100:01:002:0002"));

    auto noIds = addDocument();
    addOwner(*noIds, QStringLiteral("C"));
    addOwner(*noIds, QStringLiteral("D"));
    addParcel(*noIds, QStringLiteral("3222410100:01:002:0003"));

    expectGolden(QStringLiteral("co_owners.in4"), save());
}

// With the default of three: one owner and four owners are written per owner (each owner
// with every parcel in turn), two and three as one joined record per parcel.
TEST_F(SavingIn4GoldenTest, MaxSumjDecidesBetweenJoinedAndPerOwnerRecords)
{
    ASSERT_EQ(app().settings.maxSumj, 3);
    int parcelNumber = 0;
    for (int owners : {1, 2, 3, 4}) {
        auto document = addDocument();
        for (int i = 1; i <= owners; ++i) addOwner(*document, QStringLiteral("Власник %1.%2").arg(owners).arg(i));
        const int parcels = owners == 4 ? 2 : 1;
        for (int i = 0; i < parcels; ++i) addParcel(*document, QStringLiteral("%1").arg(++parcelNumber));
    }
    expectGolden(QStringLiteral("max_sumj.in4"), save());
}

// Points are written with "." whatever the user's locale, in the coordinate format of
// the setting; a one-point contour has no final ",", numbering restarts per contour,
// and a key whose point left the pool is passed over.
class CoordinateFormatTest : public SavingIn4GoldenTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        SavingIn4GoldenTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_saved);
        SavingIn4GoldenTest::TearDown();
    }

private:
    QLocale m_saved;
};

TEST_P(CoordinateFormatTest, WritesPointLines)
{
    app().settings.okrCoord = QString::fromLatin1(GetParam());
    addPoint(QStringLiteral("_1"), 231234.5649, 546123.4551);
    addPoint(QStringLiteral("_2"), 231334.0001, 546123.4);
    addPoint(QStringLiteral("A5"), 231334.5, 546223.9999);
    project->ColMetric = {QStringLiteral("_1"), QStringLiteral("_gone"), QStringLiteral("_2"), QStringLiteral("A5")};
    auto document = addDocument();
    addOwner(*document, QStringLiteral("Власник"));
    auto parcel = addParcel(*document, QStringLiteral("1"), {QStringLiteral("A5")});
    addLandUse(*parcel, QStringLiteral("1"), QStringLiteral("001"), {QStringLiteral("_2"), QStringLiteral("_gone")});
    addParcel(*document, QStringLiteral("2"));
    expectGolden(QStringLiteral("coordinates_%1.in4").arg(QString::fromLatin1(GetParam()).size() - 2), save());
}

INSTANTIATE_TEST_SUITE_P(Masks, CoordinateFormatTest, ::testing::Values("0.00", "0.000"));

}  // namespace
