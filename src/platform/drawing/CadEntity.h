#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadXData.h"
#include "platform/drawing/DxfKept.h"
#include "platform/drawing/SelectionGeometry.h"

class CadDocument;
class CadLayer;
class CadLinetype;

// An entity of model space. It takes the document's active layer and linetype when made.
// Every change is refused while its layer is locked, as is erasing it; a call on an erased
// entity is refused by the reference that reaches it.
class CadEntity : public std::enable_shared_from_this<CadEntity> {
public:
    explicit CadEntity(CadDocument& document);
    virtual ~CadEntity() = default;
    CadEntity(const CadEntity&) = delete;
    CadEntity& operator=(const CadEntity&) = delete;

    // The DXF type ("LINE") and the object name of the CAD's object model ("AcDbLine").
    virtual QString dxfName() const = 0;
    virtual QString EntityName() const = 0;
    QString ObjectName() const { return EntityName(); }

    QString Layer() const;
    // The layer must exist.
    void setLayer(const QString& name);
    // A colour index; 0 by block, 256 by layer.
    int Color() const { return m_color; }
    void setColor(int color);
    QString Linetype() const;
    void setLinetype(const QString& name);
    // Hundredths of a millimetre; -1 by layer, -2 by block, -3 default.
    int Lineweight() const { return m_lineweight; }
    void setLineweight(int lineweight);

    // Shows the change: the views of the drawing are told.
    void Update();
    // Lower-left and upper-right corners; refused for an entity without extents.
    void GetBoundingBox(CadPoint& minPoint, CadPoint& maxPoint) const;
    void SetXData(const std::vector<int>& codes, const QVariantList& values);
    void GetXData(const QString& application, std::vector<int>& codes, QVariantList& values) const;
    void Erase();

    // Engine side.
    CadDocument& document() const { return *m_document; }
    CadLayer& layerRecord() const { return *m_layer; }
    CadLinetype* linetypeRecord() const { return m_linetype; }
    const CadXData& xdata() const { return m_xdata; }
    CadXData& xdata() { return m_xdata; }
    virtual CadBox extents() const = 0;
    virtual SelectionShape selectionShape() const = 0;
    // Reading from a file: the layer and linetype as the file names them.
    void restoreLayer(CadLayer& layer) { m_layer = &layer; }
    void restoreLinetype(CadLinetype* linetype) { m_linetype = linetype; }
    void restoreColor(int color) { m_color = color; }
    void restoreLineweight(int lineweight) { m_lineweight = lineweight; }

    // From a file: its handle there, the common groups the engine does not model (linetype
    // scale, transparency, true colour...) and its application groups (the groups it belongs
    // to, its extension dictionary), written back as read.
    QString sourceHandle;
    std::vector<DxfTag> keptCommonTags;
    std::vector<DxfTag> keptGroups;
    // Thickness and extrusion direction as a file gave them; the engine draws in plan.
    double thickness = 0.0;
    CadPoint extrusion{0.0, 0.0, 1.0};
    // Where the entity sits among its document's entities; kept by model space.
    size_t slot = 0;

protected:
    // Refused while the entity's layer is locked.
    void checkWritable() const;
    void changed();

private:
    CadDocument* m_document;
    CadLayer* m_layer;
    CadLinetype* m_linetype;
    int m_color = 256;
    int m_lineweight = -1;
    CadXData m_xdata;
};
