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

}  // namespace
