#include "model/mPoint.h"

#include <QRandomGenerator>

#include "app/AppState.h"
#include "model/ModelObserver.h"
#include "model/PointGrid.h"
#include "platform/text/VbNumber.h"

namespace {
double rounded(double value)
{
    return VbNumber::Val(VbNumber::Format(value, app().settings.okrCoord));
}
}  // namespace

mPoint::mPoint()
    : errRadius(static_cast<qint16>(QRandomGenerator::global()->bounded(1, 20)))
{
}

mPoint::~mPoint() = default;

void mPoint::setPosition(double x, double y)
{
    if (m_grid) {
        m_grid->move(*this, x, y);
    } else {
        m_x = x;
        m_y = y;
    }
}

double mPoint::X_Short() const
{
    return rounded(m_x);
}

double mPoint::Y_Short() const
{
    return rounded(m_y);
}

void mPoint::setMSelected(bool selected)
{
    if (ModelObserver* observer = app().modelObserver) {
        if (selected)
            observer->pointSelected(*this);
        else
            observer->pointDeselected(*this);
    }
    m_selected = selected;
}
