#pragma once

#include <QString>

// One child of a Feature (as a rule a Property).
struct GNSSProperty {
    QString label;
    QString value;
};
