#include "app/gui/StatusProgress.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QStatusBar>

namespace Init {

void PutProgressInStatus(QProgressBar* bar, QStatusBar* status, int panel)
{
    auto* target = status->findChild<QWidget*>(QStringLiteral("Panel%1").arg(panel + 1));
    if (!bar || !target) return;
    // Inside the panel the bar follows the panel's size; one pixel (15 twips) of margin.
    auto* layout = target->layout() ? target->layout() : new QHBoxLayout(target);
    layout->setContentsMargins(1, 1, 1, 1);
    bar->setParent(target);
    layout->addWidget(bar);
}

}  // namespace Init
