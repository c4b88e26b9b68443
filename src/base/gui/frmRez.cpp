/*
 * Fills the "Выбранные" window, two lists in panes stacked around a SplitterBar. RefreshlistF
 * lists the records the two shared sets picked. Each item stores a key (a letter plus a 1-based
 * index) in UserRole and the record itself, as a shared_ptr, in UserRole+1. Clicking an item hands
 * that record to RefreshlistS, which lists its field lines. Both fills yield to the event loop
 * after each item. placePanes lays out everything from the upper pane's height, and resizes and
 * splitter drags both end there.
 */
#include "base/gui/frmRez.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/gui/SplitterBar.h"
#include "app/gui/Twips.h"
#include "base/BaseShared.h"
#include "base/clsIn4Set.h"
#include "base/clsXmlSet.h"
#include "platform/EventLoopYield.h"

// Lets a std::shared_ptr<BaseRecord> be stored in a QVariant, which is how each upper item holds
// its record in UserRole+1.
Q_DECLARE_METATYPE(std::shared_ptr<BaseRecord>)

namespace {

constexpr int kWidth = 8115;  // twips
constexpr int kHeight = 7485;
// The starting height of the upper pane. kMinimum is the least height, in twips, that the splitter
// leaves above and below it.
constexpr int kUpperHeight = 3000;
constexpr int kRezSplitterHeight = 100;
constexpr int kMinimum = 2000;

}  // namespace

frmRez::frmRez(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmRez"));
    setWindowTitle(QStringLiteral("Выбранные"));
    resize(Twips::toPixels(kWidth), Twips::toPixels(kHeight));
    picF = new QWidget(this);
    lstF = list(picF, "lstF", QStringLiteral("отобранный"));
    connect(lstF, &QTreeWidget::itemClicked, this, &frmRez::itemClicked);
    imgSplitterV = new SplitterBar(Qt::Vertical, this);
    connect(imgSplitterV, &SplitterBar::dragged, this, &frmRez::splitterStep);
    picS = new QWidget(this);
    lstS = list(picS, "lstS", QStringLiteral("Перечень полей"));
    placePanes(Twips::toPixels(kUpperHeight));
}

QTreeWidget* frmRez::list(QWidget* parent, const char* name, const QString& header)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setHeaderLabel(header);
    return list;
}

void frmRez::RefreshlistF()
{
    lstF->clear();
    lstS->clear();
    // Copies: a pick handled while the list is filled replaces what the sets picked.
    const auto in4 = in4Set().Picked();
    const auto xml = xmlSet().Picked();
    // IN4 records come first with "k" keys, then XML records with "x" keys.
    addPicked(in4, u'k');
    addPicked(xml, u'x');
}

void frmRez::addPicked(const std::vector<std::shared_ptr<BaseRecord>>& picked, QChar keyLetter)
{
    EventLoopYield letEventsRun(EventLoopYield::Input::Handled);
    for (std::size_t i = 0; i < picked.size(); ++i) {
        // A null entry is skipped but still counted, so a key keeps the record's place in its set:
        // with the first entry null, the second becomes "k2".
        if (!picked[i]) continue;
        letEventsRun();
        auto* item = new QTreeWidgetItem(lstF, QStringList{picked[i]->ListName});
        item->setData(0, Qt::UserRole, keyLetter + QString::number(i + 1));
        // The item shares ownership of the record, so a click still finds it even if the set has
        // dropped it since.
        item->setData(0, Qt::UserRole + 1, QVariant::fromValue(picked[i]));
    }
}

void frmRez::itemClicked(QTreeWidgetItem* item)
{
    // An item without a stored record gives a null pointer, and RefreshlistS then only empties the
    // lower list.
    RefreshlistS(item->data(0, Qt::UserRole + 1).value<std::shared_ptr<BaseRecord>>());
}

void frmRez::RefreshlistS(const std::shared_ptr<BaseRecord>& tekR)
{
    lstS->clear();
    if (!tekR) return;
    const QString kind = tekR->NameObject();
    if (kind != QLatin1String("in4") && kind != QLatin1String("xml")) return;
    // Split keeps empty parts, so a field list ending in CRLF gives an empty last line, which is
    // listed as a blank item.
    const QStringList lines = tekR->FieldList().split(QStringLiteral("\r\n"));
    EventLoopYield letEventsRun(EventLoopYield::Input::Handled);
    for (int i = 0; i < lines.size(); ++i) {
        letEventsRun();
        auto* item = new QTreeWidgetItem(lstS, QStringList{lines[i]});
        // These keys start at "k0", unlike the 1-based keys of the upper list.
        item->setData(0, Qt::UserRole, QStringLiteral("k") + QString::number(i));
    }
}

void frmRez::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The upper pane keeps its height, and the width and the lower pane follow the new window
    // size.
    placePanes(picF->height());
}

// The upper pane on top, the splitter under it, the lower pane filling the rest; each list
// fills its pane and its one column the list's width.
void frmRez::placePanes(int upperHeightPixels)
{
    picF->setGeometry(0, 0, width(), upperHeightPixels);
    lstF->setGeometry(0, 0, picF->width(), picF->height());
    imgSplitterV->setGeometry(0, picF->height(), width(), Twips::toPixels(kRezSplitterHeight));
    const int lowerTop = picF->height() + imgSplitterV->height();
    // Clamped at zero when the window is shorter than the upper pane plus the splitter.
    picS->setGeometry(0, lowerTop, width(), std::max(0, height() - lowerTop));
    lstS->setGeometry(0, 0, picS->width(), picS->height());
    lstS->setColumnWidth(0, lstS->width());
    lstF->setColumnWidth(0, lstF->width());
}

// The upper pane never under 2000 twips, and a step that would leave under 2000 below it
// is refused.
void frmRez::splitterStep(int stepTwips)
{
    // Both heights go to twips so that the step and the 2000-twip limits share one unit, and the
    // result goes back to pixels for placePanes.
    const int upper = SplitterBar::paneAfterStep(Twips::fromPixels(picF->height()), stepTwips, kMinimum,
                                                 Twips::fromPixels(height()), kMinimum);
    placePanes(Twips::toPixels(upper));
}
