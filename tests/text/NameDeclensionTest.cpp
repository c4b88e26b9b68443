/*
 * Checks how clsTextUtil declines Ukrainian full names into the genitive and the dative, how it
 * splits a name into surname, first name and patronymic, and how NameDeclension picks a gender.
 * Expected parts are written joined by '|', so one comparison covers all three and a missing part
 * shows up as an empty field.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/text/clsTextUtil.h"

namespace {

// One row: the name as written, its genitive and dative parts joined by '|', and the surname2 of
// the dative result. In the dative, surname2 can differ from the surname: Шевченку beside
// Шевченкові.
struct Declined {
    const char16_t* nominative;
    const char16_t* genitive;
    const char16_t* dative;
    const char16_t* dativeSurname2;
};

// surname2 is left out of the join. An absent part still keeps its separator, so a single word
// gives "Агрофірма||".
std::string joined(const PersonName& name)
{
    return QStringList({name.surname, name.firstName, name.patronymic}).join(u'|').toStdString();
}

// Typical names of each kind the rules know: men and women, "-енко", "-ський/-ська",
// consonant and soft endings, names in "-а" and "-я", and what stays as it is.
const Declined kNames[] = {
    {u"Шевченко Тарас Григорович", u"Шевченка|Тараса|Григоровича", u"Шевченку|Тарасу|Григоровичу", u"Шевченкові"},
    {u"Шевченко Олена Петрівна", u"Шевченко|Олени|Петрівни", u"Шевченко|Олені|Петрівні", u"Шевченко"},
    {u"Ковальський Андрій Іванович", u"Ковальського|Андрія|Івановича", u"Ковальському|Андрію|Івановичу",
     u"Ковальському"},
    {u"Ковальська Ольга Василівна", u"Ковальської|Ольги|Василівни", u"Ковальській|Ользі|Василівні", u"Ковальській"},
    {u"Ткачук Василь Петрович", u"Ткачука|Василя|Петровича", u"Ткачуку|Василю|Петровичу", u"Ткачукові"},
    {u"Ткачук Марія Іванівна", u"Ткачук|Марії|Іванівни", u"Ткачук|Марії|Іванівні", u"Ткачук"},
    {u"Ткач Олег Миколайович", u"Ткача|Олега|Миколайовича", u"Ткачу|Олегу|Миколайовичу", u"Ткачеві"},
    {u"Коваль Ігор Ілліч", u"Коваля|Ігоря|Ілліча", u"Ковалю|Ігорю|Іллічу", u"Ковалеві"},
    {u"Кравець Микола Петрович", u"Кравця|Миколи|Петровича", u"Кравцю|Миколі|Петровичу", u"Кравцеві"},
    {u"Палій Петро Андрійович", u"Палія|Петра|Андрійовича", u"Палію|Петру|Андрійовичу", u"Палієві"},
    {u"Петров Ілля Сергійович", u"Петрова|Іллі|Сергійовича", u"Петрову|Іллі|Сергійовичу", u"Петрову"},
    {u"Петрова Надія Іллівна", u"Петрової|Надії|Іллівни", u"Петровій|Надії|Іллівні", u"Петровій"},
    {u"Сорока Лука Іванович", u"Сороки|Луки|Івановича", u"Сороці|Луці|Івановичу", u"Сороці"},
    {u"Іванів Степан Ярославович", u"Іванова|Степана|Ярославовича", u"Іванову|Степану|Ярославовичу", u"Іванові"},
    {u"Білий Дмитро Олегович", u"Білого|Дмитра|Олеговича", u"Білому|Дмитру|Олеговичу", u"Білому"},
    {u"Дзюба Любов Миколаївна", u"Дзюби|Любові|Миколаївни", u"Дзюбі|Любові|Миколаївні", u"Дзюбі"},
    {u"Квітка-Основ'яненко Григорій Федорович", u"Квітки-Основ'яненка|Григорія|Федоровича",
     u"Квітці-Основ'яненку|Григорію|Федоровичу", u"Квітці-Основ'яненкові"},
    // Capitals stay capitals.
    {u"ШЕВЧЕНКО ІВАН ІВАНОВИЧ", u"ШЕВЧЕНКА|ІВАНА|ІВАНОВИЧА", u"ШЕВЧЕНКУ|ІВАНУ|ІВАНОВИЧУ", u"ШЕВЧЕНКОВІ"},
    // Without a patronymic the first name tells the gender.
    {u"Бондар Оксана", u"Бондар|Оксани|", u"Бондар|Оксані|", u"Бондар"},
    {u"Бондар Богдан", u"Бондаря|Богдана|", u"Бондарю|Богдану|", u"Бондареві"},
    // A Turkic patronymic stays whole.
    {u"Алієв Ахмед Мамед огли", u"Алієва|Ахмеда|Мамед огли", u"Алієву|Ахмеду|Мамед огли", u"Алієву"},
    // Not a person: an organisation, initials, one word.
    {u"ТОВ Агросвіт", u"ТОВ|Агросвіт|", u"ТОВ|Агросвіт|", u"ТОВ"},
    {u"ПрАТ \"Зерно\" Київ", u"ПрАТ|\"Зерно\"|Київ", u"ПрАТ|\"Зерно\"|Київ", u"ПрАТ"},
    {u"Іваненко І. І.", u"Іваненко|І.|І.", u"Іваненко|І.|І.", u"Іваненко"},
    {u"Агрофірма", u"Агрофірма||", u"Агрофірма||", u"Агрофірма"},
};

TEST(NameDeclensionTest, DeclinesTypicalNamesIntoTheGenitiveAndTheDative)
{
    const clsTextUtil util;
    // Each name is declined into both cases; the dative result is kept so its surname2 can be
    // checked as well.
    for (const Declined& c : kNames) {
        const QString name = QString::fromUtf16(c.nominative);
        EXPECT_EQ(joined(util.DeclineGenitive(name)), QString::fromUtf16(c.genitive).toStdString()) << name.toStdString();
        const PersonName dative = util.DeclineDative(name);
        EXPECT_EQ(joined(dative), QString::fromUtf16(c.dative).toStdString()) << name.toStdString();
        // surname2 is checked separately because joined leaves it out.
        EXPECT_EQ(dative.surname2.toStdString(), QString::fromUtf16(c.dativeSurname2).toStdString()) << name.toStdString();
    }
}

TEST(NameDeclensionTest, GenitiveKnowsOneSurnameForm)
{
    const PersonName genitive = clsTextUtil().DeclineGenitive(QStringLiteral("Ткачук Василь Петрович"));
    // The genitive has only one surname form, so surname2 repeats the surname ("Ткачука" in both).
    EXPECT_EQ(genitive.surname2, genitive.surname);
}

TEST(NameDeclensionTest, SplitKeepsThePartsAndCollapsesBlanks)
{
    // Leading, trailing and repeated blanks, the tab among them, all act as one separator and
    // never produce an empty part.
    const PersonName parts = clsTextUtil().SplitFullName(QStringLiteral("  Шевченко   Тарас\tГригорович "));
    EXPECT_EQ(joined(parts), "Шевченко|Тарас|Григорович");
    EXPECT_EQ(parts.surname2, parts.surname);
    // An empty name splits into three empty parts.
    EXPECT_EQ(joined(clsTextUtil().SplitFullName(QString())), "||");
}

TEST(NameDeclensionTest, GenderComesFromThePatronymicThenTheNameThenTheSurname)
{
    using NameDeclension::Gender;
    struct Case {
        const char16_t* name;
        Gender gender;
    };
    // The patronymic decides even against the first name: "Саша" is male beside "Іванович" and
    // female beside "Іванівна". Without a patronymic the first name decides, and a lone surname is
    // judged by its ending. The Turkic "кизи" marks a woman.
    const Case cases[] = {
        {u"Шевченко Саша Іванович", Gender::Male},  {u"Шевченко Саша Іванівна", Gender::Female},
        {u"Шевченко Микола", Gender::Male},         {u"Шевченко Любов", Gender::Female},
        {u"Шевченко Ілля", Gender::Male},           {u"Ковальська", Gender::Female},
        {u"Ковальський", Gender::Male},             {u"Алієва Лейла Мамед кизи", Gender::Female},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        // genderOf reads the parts that split returns, not the raw string.
        EXPECT_EQ(NameDeclension::genderOf(NameDeclension::split(name)), c.gender) << name.toStdString();
    }
}

}  // namespace
