#pragma once

#include <QString>

#include "model/mPoint.h"

// The name the plan and the metrics editor show for a point: its description, or its
// number where it has none (a point read from XML without a description).
inline const QString& shownPointName(const mPoint& point)
{
    return point.xml_Desc.isEmpty() ? point.xml_NM : point.xml_Desc;
}
