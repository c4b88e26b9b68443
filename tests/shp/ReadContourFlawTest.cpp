#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "formats/ReadContour.h"

// A ring read from a file is judged as the exchange files will hold it, each coordinate kept
// to a hundredth: a ring that holds no area there is refused, however much it has as read,
// and one that does is taken, however narrow. A ring of a file without its coordinate system
// (a catalogue) whose coordinates can only be degrees is refused as such, whatever its shape.

namespace {

using Flaw = ReadContour::Flaw;

struct RingCase {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    Flaw flaw;  // flawOf
    Flaw withoutSystem;  // flawWithoutSystem
};

constexpr double E = 4254000, N = 5539000;  // a corner in SK-63, in metres

// The rectangle of width by height from (x, y), run clockwise and closed.
RingCase rectangle(std::string name, double x, double y, double width, double height, Flaw flaw, Flaw withoutSystem)
{
    return {std::move(name), {x, x, x + width, x + width, x}, {y, y + height, y + height, y, y}, flaw, withoutSystem};
}

TEST(ReadContourFlawTest, ARingIsJudgedAsTheExchangeFilesHoldIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RingCase cases[] = {
        rectangle("a strip of 10 m by 1 cm in SK-63", E, N, 10, 0.01, Flaw::None, Flaw::None),
        rectangle("a sliver of 10 m by 0.5 mm in SK-63", E, N, 10, 0.0005, Flaw::NoArea, Flaw::NoArea),
        {"a triangle whose apex lies 4 mm off the line of its base, in SK-63",
         {E, E + 5, E + 10, E},
         {N, N + 0.004, N, N},
         Flaw::NoArea,
         Flaw::NoArea},
        rectangle("a field of 250 by 200 m in degrees", 30.52, 50.45, 0.0035, 0.0018, Flaw::NoAreaInDegrees,
                  Flaw::LooksLikeDegrees),
        rectangle("half a degree square", 30.5, 50, 0.5, 0.5, Flaw::None, Flaw::LooksLikeDegrees),
        rectangle("a local survey of 10 m from its origin", 0, 0, 10, 10, Flaw::None, Flaw::LooksLikeDegrees),
        rectangle("a local survey of 100 m from its origin", 0, 0, 100, 100, Flaw::None, Flaw::None),
        {"a square with a vertex of no number",
         {E, E, nan, E + 10, E},
         {N, N + 10, N + 10, N, N},
         Flaw::NotFinite,
         Flaw::NotFinite},
        {"a square with a vertex at 1e308, no number to a hundredth",
         {E, E, 1e308, E + 10, E},
         {N, N + 10, N + 10, N, N},
         Flaw::NotFinite,
         Flaw::NotFinite},
        rectangle("a square of side 1e306, of an area no number measures", 0, 0, 1e306, 1e306, Flaw::NotFinite,
                  Flaw::NotFinite),
    };
    const ReadContour rule;
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rule.flawOf(c.x, c.y), c.flaw);
        EXPECT_EQ(rule.flawWithoutSystem(c.x, c.y), c.withoutSystem);
    }
}

}  // namespace
