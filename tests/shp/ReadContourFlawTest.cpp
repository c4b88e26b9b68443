#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "formats/ReadContour.h"
#include "model/cPoints.h"

// A ring read from a file is judged on the points the pool makes of it, each kept to the
// exchange files' hundredth: two vertices within a millimetre are one point, the first's, and
// one within a millimetre of a point the pool holds is that point. A ring that holds no area
// there, or runs back over its own sides, is refused, however much it has as read, and one
// that does is taken, however narrow. A ring of a file without its coordinate system
// (a catalogue) whose coordinates can only be degrees is refused as such, whatever its shape.

namespace {

using Flaw = ReadContour::Flaw;

struct RingCase {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    Flaw flaw;  // flawOf
    Flaw withoutSystem;  // judgeWithoutSystem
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
        EXPECT_EQ(rule.judgeWithoutSystem(c.x, c.y, nullptr).flaw, c.withoutSystem);
    }
}

// Rings whose vertices lie within a millimetre of one another across a hundredth, which the
// hundredth alone would part, and thin rings of real land, whose vertices lie further apart.
TEST(ReadContourFlawTest, VerticesWithinAMillimetreAreOnePoint)
{
    const auto ring = [](std::string name, std::vector<std::pair<double, double>> vertices, Flaw flaw) {
        RingCase made{std::move(name), {}, {}, flaw, flaw};
        for (const auto& [x, y] : vertices) made.x.push_back(E + x), made.y.push_back(N + y);
        return made;
    };
    const RingCase cases[] = {
        rectangle("a sliver of 0.5 mm across a hundredth", E, N + 10.0048, 10, 0.0005, Flaw::NoArea, Flaw::NoArea),
        ring("a triangle whose far side of 0.8 mm lies across a hundredth", {{0, 0}, {10, 0.0054}, {10, 0.0046}},
             Flaw::NoArea),
        ring("a square with a slot of 0.8 mm across a hundredth",
             {{0, 0}, {0, 6}, {3.0046, 6}, {3.0046, 3}, {3.0054, 3}, {3.0054, 6}, {6, 6}, {6, 0}},
             Flaw::SelfIntersecting),
        ring("a square with a slot of 1.2 mm", {{0, 0}, {0, 6}, {3.004, 6}, {3.004, 3}, {3.0052, 3}, {3.0052, 6}, {6, 6}, {6, 0}},
             Flaw::None),
        rectangle("a strip of 5 cm", E + 0.347, N + 0.118, 200, 0.05, Flaw::None, Flaw::None),
        ring("a square with a jog of 6 mm that the hundredth puts on one place",
             {{0.347, 0.118}, {0.347, 20.118}, {20.347, 20.118}, {20.347, 10.118}, {20.353, 10.118}, {20.353, 0.118}},
             Flaw::None),
    };
    const ReadContour rule;
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rule.flawOf(c.x, c.y), c.flaw);
    }
}

// A triangle whose far side of 1.4 mm lies across a hundredth, both its ends within a
// millimetre of one point the pool holds: alone it is a ring, joined to the pool it is not.
TEST(ReadContourFlawTest, AVertexWithinAMillimetreOfAPointThePoolHoldsIsThatPoint)
{
    cPoints pool;
    pool.Add(E + 10.0051, N + 10.0051);
    const std::vector<double> x = {E, E + 10.0051, E + 10.0051}, y = {N, N + 10.0058, N + 10.0044};
    const ReadContour rule;
    EXPECT_EQ(rule.flawOf(x, y), Flaw::None);
    EXPECT_EQ(rule.judge(x, y, &pool).flaw, Flaw::NoArea);
    EXPECT_EQ(pool.Count(), 1);
}

}  // namespace
