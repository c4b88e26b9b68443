#include <gtest/gtest.h>

#include "formats/in4/In4ChangedValues.h"

namespace {

using namespace In4Record;

// A field is named once with every object it was changed in, the first five by name; a
// field written again for the same object (a parcel's, in each owner's record) once.
TEST(In4ChangedValuesTest, EachFieldIsNamedOnceWithItsObjects)
{
    In4ChangedValues changed;
    EXPECT_EQ(changed.warning(QStringLiteral("к.in4")), QString());
    changed.add(QStringLiteral("участок 1"), "LS", 6, {{3, CommaReplaced}});
    changed.add(QStringLiteral("участок 1"), "LS", 6, {{3, LineBreakReplaced}});
    for (int k = 1; k <= 7; ++k) changed.add(QStringLiteral("угодье %1 участка 1").arg(k), "LE", 13, {{10, CommaReplaced}});
    changed.add(QStringLiteral("смежник 1"), "NM", 1, {{1, DashReplaced}});
    EXPECT_EQ(changed.warning(QStringLiteral("к.in4")).toStdString(),
              "Знаки, которых запись IN4 не может содержать, заменены в файле к.in4 (в проекте значения остались "
              "прежними):\n"
              "LS, часть 3 (запятая заменена на «\u201A», перевод строки заменён пробелом): участок 1.\n"
              "LE, часть 10 (запятая заменена на «\u201A»): угодье 1 участка 1; угодье 2 участка 1; угодье 3 участка 1; "
              "угодье 4 участка 1; угодье 5 участка 1 и ещё 2.\n"
              "NM (одиночный дефис заменён на «\u2013»): смежник 1.");
}

// A field whose characters the code page lacks names each once with what stands for it;
// one that cannot be seen by its code.
TEST(In4ChangedValuesTest, CharactersTheCodePageLacksAreNamedWithTheirLookAlikes)
{
    In4ChangedValues changed;
    changed.add(QStringLiteral("владелец «П\u02BCятничук» участка 1"), "AU", 9,
                {{4, CodePageReplaced, QStringLiteral("\u02BC\u200B")}, {5, CommaReplaced}});
    changed.add(QStringLiteral("владелец «Бойко» участка 2"), "AU", 9,
                {{4, CodePageReplaced | CommaReplaced, QStringLiteral("\u02BC\t\x1A")}});
    EXPECT_EQ(changed.warning(QStringLiteral("к.in4")).toStdString(),
              "Знаки, которых запись IN4 не может содержать, заменены в файле к.in4 (в проекте значения остались "
              "прежними):\n"
              "AU, часть 4 (запятая заменена на «\u201A», знаки вне кодировки Windows-1251 заменены: «\u02BC» на "
              "«\u2019», U+200B опущен, U+0009 на « », U+001A на «?»): владелец «П\u02BCятничук» участка 1; "
              "владелец «Бойко» участка 2.\n"
              "AU, часть 5 (запятая заменена на «\u201A»): владелец «П\u02BCятничук» участка 1.");
}

}  // namespace
