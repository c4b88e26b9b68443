#include <gtest/gtest.h>

#include "model/RestrictionTerm.h"

namespace {

// What the IN4 record's term text gives, and the text a term gives back.
TEST(RestrictionTermTest, ADatedTermCarriesItsDatesInTheText)
{
    const struct {
        const char* text;
        bool dated;
        const char* words;
        const char* start;
        const char* end;
    } cases[] = {
        {"20 років (01.10.2023-01.10.2043)", true, "20 років", "01.10.2023", "01.10.2043"},
        {"(01.10.2023-01.10.2043)", true, "", "01.10.2023", "01.10.2043"},
        {"20 років (-01.10.2043)", true, "20 років", "", "01.10.2043"},
        {"безстроково", false, "безстроково", "", ""},
        {"20 років", false, "20 років", "", ""},
        {"до (1.10.2043)", false, "до (1.10.2043)", "", ""},
        {"", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RestrictionTerm term = RestrictionTerm::read(QString::fromUtf8(c.text));
        EXPECT_EQ(term.isDated(), c.dated);
        EXPECT_EQ(term.words().toStdString(), c.words);
        EXPECT_EQ(term.start().toStdString(), c.start);
        EXPECT_EQ(term.end().toStdString(), c.end);
        EXPECT_EQ(term.text().toStdString(), c.text) << "the text reads back as it was";
    }
    EXPECT_EQ(RestrictionTerm::dated(QStringLiteral(" 5 років "), QStringLiteral("01.01.2020"), QString()).text(),
              QStringLiteral("5 років (01.01.2020-)"));
}

}  // namespace
