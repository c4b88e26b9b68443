#pragma once

#include "platform/drawing/CadTableRecord.h"

class CadLinetype;

// A layer. Entities on a layer that is off or frozen are neither drawn nor selected; those
// on a locked layer cannot be changed or erased.
class CadLayer : public CadTableRecord {
public:
    CadLayer(CadDocument& document, const QString& name);

    // A colour index 1 to 255.
    int Color() const { return m_color; }
    void setColor(int color);
    // Hundredths of a millimetre from the CAD's list, or -3 for the default.
    int Lineweight() const { return m_lineweight; }
    void setLineweight(int lineweight);
    bool LayerOn() const { return m_on; }
    void setLayerOn(bool on);
    bool Lock() const { return m_locked; }
    void setLock(bool locked);
    bool Freeze() const { return m_frozen; }
    void setFreeze(bool frozen);
    bool Plottable() const { return m_plottable; }
    void setPlottable(bool plottable);
    QString Linetype() const;
    void setLinetype(const QString& name);

    bool isVisible() const { return m_on && !m_frozen; }
    CadLinetype* linetypeRecord() const { return m_linetype; }
    void setLinetypeRecord(CadLinetype* linetype) { m_linetype = linetype; }

private:
    int m_color = 7;
    int m_lineweight = -3;
    bool m_on = true;
    bool m_locked = false;
    bool m_frozen = false;
    bool m_plottable = true;
    CadLinetype* m_linetype = nullptr;
};
