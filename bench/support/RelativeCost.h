#pragma once

#include <functional>

// What a piece of work costs against a floor measured in the same run (say the unpacking of
// the bytes a reader must at least unpack): the best processor seconds of a few runs of each,
// taken in turns, so that neither the machine's speed nor the other programs of a busy
// machine set the figure, as they would an absolute bound.
class RelativeCost {
public:
    RelativeCost(const std::function<void()>& work, const std::function<void()>& floor, int runs = 3);

    double work() const { return m_work; }
    double floor() const { return m_floor; }
    // The work's seconds over the floor's.
    double ratio() const { return m_work / m_floor; }

private:
    double m_work = 1e9;
    double m_floor = 1e9;
};
