#pragma once

// Values an editor writes back, beside what its read showed of them. A write stores a
// value only when it differs from what was shown, so a value the user did not touch is
// neither normalised nor stored again. Without the shown values (a program filling a
// block, a copy from another object) every value counts as changed.
template <class Values>
struct Edited {
    // Implicit: values alone are written whole.
    Edited(const Values& typed, const Values* before = nullptr) : now(typed), shown(before) {}

    template <class Field>
    bool changed(Field Values::*field) const
    {
        return !shown || now.*field != shown->*field;
    }
    // The part a member holds, with the part that was shown.
    template <class Part>
    Edited<Part> part(Part Values::*member) const
    {
        return {now.*member, shown ? &(shown->*member) : nullptr};
    }
    bool any() const { return !shown || !(now == *shown); }

    const Values& now;
    const Values* shown;
};
