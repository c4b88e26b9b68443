/*
 * Checks two builders of an owner's basis phrase. OsnovanieXML reads the Document, DocumentNumber
 * and DocumentDate elements below an owner's block, turns the code into a phrase and a
 * year-month-day date into day.month.year after від. It gives an empty phrase when the owner has
 * no block or its project is gone. OsnovanieIn4 reads a document's four basis fields, each a list
 * split by |. It joins the phrases of the codes it knows with commas, with та before the last, and
 * skips unknown codes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "office/BasisPhrase.h"
#include "platform/xml/XmlOps.h"
#include "support/ModelFixture.h"

namespace {

// The council and administration phrases come out with sovet_r, raion_r, r_adm_r and oblast_r left
// exactly as written.
const QString kCouncil = QStringLiteral("рішення sovet_r ради raion_r району oblast_r області");
const QString kAdministration =
    QStringLiteral("розпорядження r_adm_r районної державної адміністрації oblast_r області");
const QString kSale = QStringLiteral("договор купівлі-продажу земельної ділянки");
const QString kByLaw = QStringLiteral("свідоцтво про право на спадщину за законом");
const QString kByWill = QStringLiteral("свідоцтво про право на спадщину за заповітом");

// The texts of the three elements below the owner's block; none: the element is removed.
struct XmlCase {
    std::optional<const char*> document;
    std::optional<const char*> number;
    std::optional<const char*> date;
    QString expected;
};

class OsnovanieXmlTest : public ModelFixture {
protected:
    // Finds the named element anywhere below the owner's block: a value sets its text, nullopt
    // removes it, and a missing element fails the test.
    void setElement(mOwner& owner, const char* name, std::optional<const char*> text)
    {
        const XmlElem element = XmlOps::selectSingle(owner.ProprietorInfo(), QStringLiteral(".//") + QLatin1String(name));
        ASSERT_TRUE(element) << name;
        if (text) XmlOps::setText(element, QString::fromUtf8(*text));
        else XmlOps::remove(element);
    }
};

TEST_F(OsnovanieXmlTest, PhraseNumberAndDateOfTheOwnersBlock)
{
    // Each case uses a new owner. Codes 001 to 005 each have a phrase, while 006, like a removed
    // Document, yields the number alone. An empty or blank number and a date not in year-month-day
    // form are left out.
    const XmlCase cases[] = {
        {"003", "12", "2010-05-01", QStringLiteral("договор №12 від 01.05.2010")},
        {std::nullopt, "7", std::nullopt, QStringLiteral("№7")},
        {"001", std::nullopt, "2004-03-12", kCouncil + QStringLiteral(" від 12.03.2004")},
        {"002", "", "", kAdministration},
        {"004", " ", "2010.05.01", QStringLiteral("свідоцтво про право на спадщину")},
        {"005", "3/к", std::nullopt, QStringLiteral("рішення суду №3/к")},
        {"006", "5", std::nullopt, QStringLiteral("№5")},
        {std::nullopt, std::nullopt, std::nullopt, QString()},
    };
    for (const XmlCase& c : cases) {
        const auto owner = project->colOwners.Add();
        setElement(*owner, "Document", c.document);
        setElement(*owner, "DocumentNumber", c.number);
        setElement(*owner, "DocumentDate", c.date);
        EXPECT_EQ(mdlRegCard::OsnovanieXML(*owner), c.expected) << c.expected.toStdString();
    }
}

TEST_F(OsnovanieXmlTest, AnOwnerWithoutABlockGivesTheEmptyPhrase)
{
    const auto owner = project->colOwners.Add();
    // A default-built owner has no block at all.
    const mOwner detached;
    EXPECT_EQ(mdlRegCard::OsnovanieXML(detached), QString());
    project->colOwners.Clear();
    // The owner pointer outlives its project here, so its block now belongs to a project that is
    // gone.
    project.reset();
    app().curProj.reset();
    EXPECT_EQ(mdlRegCard::OsnovanieXML(*owner), QString()) << "the block's project is gone";
}

struct In4Case {
    const char* code;
    const char* date;
    const char* number;
    const char* blank;
    QString expected;
};

// The phrase of a document whose basis fields hold the case's texts.
QString in4Phrase(const In4Case& c)
{
    // A default document with only the four basis fields set.
    mDocument document;
    document.PZ_PidstNad1_Kod = QString::fromUtf8(c.code);
    document.PZ_PidstNad2_Data = QString::fromUtf8(c.date);
    document.PZ_PidstNad3_NomRih = QString::fromUtf8(c.number);
    document.PZ_PidstNad4_NomBl = QString::fromUtf8(c.blank);
    return mdlRegCard::OsnovanieIn4(document);
}

TEST(OsnovanieIn4Test, OneBasis)
{
    // A date of underscores and blank fields add nothing, and an empty number leaves two blanks
    // before від. РС shows no form number, while ДД and СН add theirs after a comma. Codes match
    // case-sensitively, so рс is as unknown as XX.
    const In4Case cases[] = {
        {"РС", "12.03.2004", "45", "ББ1", kCouncil + QStringLiteral(" від 12.03.2004 р. №45")},
        {"РА", "12.03.2004", "", "", kAdministration + QStringLiteral("  від 12.03.2004 р.")},
        {"ДД", "__.__.____", "3", "АБ123", kSale + QStringLiteral(" №3, АБ123")},
        {"ДЯ", "", " ", " ", QStringLiteral("договор дарування земельної ділянки")},
        {"СН", "01.02.2003", "", "ВВ7", kByLaw + QStringLiteral("  від 01.02.2003 р., ВВ7")},
        {"СЛ", "", "8", "", kByWill + QStringLiteral(" №8")},
        {"XX", "12.03.2004", "1", "", QString()},
        {"рс", "12.03.2004", "1", "", QString()},
    };
    for (const In4Case& c : cases) EXPECT_EQ(in4Phrase(c), c.expected) << c.code;
}

TEST(OsnovanieIn4Test, SeveralBasesAreJoinedWithCommasAndTaBeforeTheLast)
{
    // Fields are paired by position. An unknown code in the middle drops its number and date too,
    // and when only one known code remains no та appears.
    const In4Case cases[] = {
        {"РС|ДД|СН", "01.01.2001|02.02.2002|03.03.2003", "1|2|3", "Б1|Б2|Б3",
         kCouncil + QStringLiteral(" від 01.01.2001 р. №1, ") + kSale + QStringLiteral(" від 02.02.2002 р. №2, Б2 та ") +
             kByLaw + QStringLiteral(" від 03.03.2003 р. №3, Б3")},
        {"РА|СЛ", "__.__.____|05.05.2005", "|7", "",
         kAdministration + QStringLiteral(" та ") + kByWill + QStringLiteral(" від 05.05.2005 р. №7")},
        {"РС|XX|СН", "", "1|2|3", "", kCouncil + QStringLiteral(" №1 та ") + kByLaw + QStringLiteral(" №3")},
        {"XX|СН", "", "", "", kByLaw},
        {"XX|YY", "", "", "", QString()},
    };
    for (const In4Case& c : cases) EXPECT_EQ(in4Phrase(c), c.expected) << c.code;
}

}  // namespace
