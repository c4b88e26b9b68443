/*
 * Backs the layer combo box with the fixed table kLayers, whose order is the combo's item order.
 * Each item stores its key as item data, so itemOf finds an index by key. flagOf maps an index to
 * a bool of app().planLayers through a pointer-to-member. showTick copies that flag into the icon
 * and into UserRole + 1, which ticked reads back.
 */
#include "plan/gui/PlanLayerList.h"

#include "app/AppState.h"
#include "plan/gui/PlanArtwork.h"
#include "platform/ui/gui/WheelNeedsFocus.h"

namespace {

struct Layer {
    const char* key;
    const char* caption;
    // Pointer to the PlanLayers member this item switches.
    bool PlanLayers::*flag;
};

constexpr Layer kLayers[] = {
    {"kv", "Квартал", &PlanLayers::kv},   {"dil", "Участки", &PlanLayers::dil}, {"ug", "Угодия", &PlanLayers::ug},
    {"rs", "Ограничения", &PlanLayers::rs}, {"sl", "Оренда", &PlanLayers::sl},  {"sm", "Смежники", &PlanLayers::sm},
    {"pnt", "Точки", &PlanLayers::pnt},   {"rst", "Растр", &PlanLayers::rst},
};

bool& flagOf(int index)
{
    // Right only while the combo's items are in kLayers order, as fill builds them; index must be
    // within kLayers.
    return app().planLayers.*(kLayers[index].flag);
}

}  // namespace

PlanLayerList::PlanLayerList(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("ImgCmbL"));
    WheelNeedsFocus::install(this);
    connect(this, &QComboBox::activated, this, &PlanLayerList::toggle);
}

void PlanLayerList::fill()
{
    clear();
    for (const Layer& layer : kLayers) addItem(QString::fromUtf8(layer.caption), QString::fromLatin1(layer.key));
    // The parcels layer is forced on before the ticks are drawn, so "dil" always starts ticked and
    // chosen.
    app().planLayers.dil = true;
    setCurrentIndex(itemOf(QStringLiteral("dil")));
    for (int i = 0; i < count(); ++i) showTick(i);
}

void PlanLayerList::switchOn(const QString& key)
{
    const int index = itemOf(key);
    // An unknown key changes no flag and no tick.
    if (index < 0) return;
    flagOf(index) = true;
    showTick(index);
}

bool PlanLayerList::ticked(const QString& key) const
{
    const int index = itemOf(key);
    return index >= 0 && itemData(index, Qt::UserRole + 1).toBool();
}

void PlanLayerList::toggle(int index)
{
    // Indices outside the table are ignored, so flagOf never reads past kLayers.
    if (index < 0 || index >= int(std::size(kLayers))) return;
    flagOf(index) = !flagOf(index);
    showTick(index);
    // The window is told only after the flag and tick have changed.
    if (m_switched) m_switched();
}

void PlanLayerList::showTick(int index)
{
    const bool on = flagOf(index);
    setItemIcon(index, PlanArtwork::picture(on ? QStringLiteral("onchk") : QStringLiteral("offchk")));
    setItemData(index, on, Qt::UserRole + 1);
}
