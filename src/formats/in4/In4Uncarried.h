#pragma once

#include <QStringList>

class In4PointNumbers;
class mProj;

// What a project holds that the IN4 text has no place for: the values an exchange file
// or the editors gave it that a file saved as IN4 and read back no longer has. The save
// names them in its warning, as the README names them among what the program does not do.
class In4Uncarried {
public:
    // The kinds the project holds values of, in the order of the list below, each as the
    // warning names it; empty when the IN4 text carries everything the project holds. The
    // numbers are those the text writes its points under.
    static QStringList kindsIn(const mProj& project, const In4PointNumbers& numbers);
};
