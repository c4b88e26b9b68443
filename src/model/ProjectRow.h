#pragma once

#include <QString>

// A project's row in the file list of open projects. The list makes the row, hands it
// to the project (mProj::iList) and takes it back before the row goes; the project
// refreshes it through refrState.
class ProjectRow {
public:
    // An icon key of the file list's image list with its tooltip.
    struct StateIcon {
        QString key;
        QString tooltip;
        bool operator==(const StateIcon&) const = default;
    };

    virtual ~ProjectRow() = default;

    // The three state columns after the name (changes, base state, origin), the row's
    // text and its tooltip.
    virtual void showState(const StateIcon& changes, const StateIcon& baseState, const StateIcon& origin,
                           const QString& text, const QString& tooltip) = 0;
};
