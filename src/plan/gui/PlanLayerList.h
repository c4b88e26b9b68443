#pragma once

#include <QComboBox>
#include <functional>

// The plan's layer list: one item per switchable layer of app().planLayers, ticked
// ("onchk") while its layer is shown. Choosing an item, even the one shown, switches its
// layer and tells the window.
class PlanLayerList : public QComboBox {
    Q_OBJECT
public:
    explicit PlanLayerList(QWidget* parent = nullptr);

    // Fills the list as the window opens: the parcels on and chosen, every item ticked
    // as its layer stands.
    void fill();
    // Switches the layer of that key on and ticks it.
    void switchOn(const QString& key);
    // The item of that key; -1 for none.
    int itemOf(const QString& key) const { return findData(key); }
    bool ticked(const QString& key) const;

    void setSwitched(std::function<void()> switched) { m_switched = std::move(switched); }

private:
    void toggle(int index);
    void showTick(int index);

    std::function<void()> m_switched;
};
