#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadLinetype.h"
#include "platform/drawing/CadModelSpace.h"
#include "platform/drawing/CadRef.h"
#include "platform/drawing/CadSelectionSets.h"
#include "platform/drawing/CadSymbolTable.h"
#include "platform/drawing/CadTextStyle.h"
#include "platform/drawing/CadView.h"
#include "platform/drawing/DxfKept.h"

class CadApplication;
class CadUtility;
class TextMeasurer;

using CadLayers = CadSymbolTable<CadLayer>;
using CadLinetypes = CadSymbolTable<CadLinetype>;
using CadTextStyles = CadSymbolTable<CadTextStyle>;

// A drawing: its tables, model space, selection sets and utility, kept in a DXF file. A new
// one has the layer "0", the linetypes ByBlock, ByLayer and Continuous and the text style
// "Standard" (Arial).
class CadDocument : public std::enable_shared_from_this<CadDocument> {
public:
    static std::shared_ptr<CadDocument> create(const QString& name = QStringLiteral("Чертеж1.dxf"));
    ~CadDocument();
    CadDocument(const CadDocument&) = delete;
    CadDocument& operator=(const CadDocument&) = delete;

    // The file name ("Чертеж1.dxf" until saved), its folder (the documents folder until
    // saved) and both together (empty until saved).
    QString Name() const { return m_name; }
    QString Path() const;
    QString FullName() const;
    // Writes the drawing as DXF (R2000) through a temporary file; ".dxf" is added to a name
    // that does not end in it. The drawing then bears that name. Refused with the reason.
    void SaveAs(const QString& fullName);

    CadModelSpace& ModelSpace() { return m_modelSpace; }
    const CadModelSpace& ModelSpace() const { return m_modelSpace; }
    CadLayers& Layers() { return m_layers; }
    const CadLayers& Layers() const { return m_layers; }
    CadLinetypes& Linetypes() { return m_linetypes; }
    const CadLinetypes& Linetypes() const { return m_linetypes; }
    CadTextStyles& TextStyles() { return m_textStyles; }
    const CadTextStyles& TextStyles() const { return m_textStyles; }
    CadSelectionSets& SelectionSets() { return m_selectionSets; }
    CadRef<CadUtility> Utility() const;

    // What new entities take. A layer, linetype or style of another drawing is refused.
    CadRef<CadLayer> ActiveLayer() const;
    void setActiveLayer(const CadRef<CadLayer>& layer);
    CadRef<CadLinetype> ActiveLinetype() const;
    void setActiveLinetype(const CadRef<CadLinetype>& linetype);
    CadRef<CadTextStyle> ActiveTextStyle() const;
    void setActiveTextStyle(const CadRef<CadTextStyle>& style);

    // ORTHOMODE and OSMODE (integers), CLAYER, CELTYPE and TEXTSTYLE (the active names),
    // DWGNAME and DWGPREFIX (read only). Another name is refused.
    QVariant GetVariable(const QString& name) const;
    void SetVariable(const QString& name, const QVariant& value);
    // Redraws the views of the drawing.
    void Regen();

    // Engine side.
    CadLayer& activeLayerRecord() const { return *m_activeLayer; }
    CadLinetype& activeLinetypeRecord() const { return *m_activeLinetype; }
    CadTextStyle& activeTextStyleRecord() const { return *m_activeTextStyle; }
    // The extents of what is drawn (entities on layers that are on and thawed).
    CadBox extents() const;
    const CadView& view() const { return m_view; }
    void setView(const CadView& view);
    // Grows with every change, so a view knows when to draw again.
    quint64 revision() const { return m_revision; }
    void touch() { ++m_revision; }
    void notifyUpdated();
    TextMeasurer& textMeasurer() const;
    void setTextMeasurer(std::shared_ptr<TextMeasurer> measurer) { m_measurer = std::move(measurer); }
    std::shared_ptr<CadApplication> host() const { return m_host.lock(); }
    void setHost(const std::shared_ptr<CadApplication>& host) { m_host = host; }
    // The applications of the extended data, ACAD first; with the handles a file gave them.
    struct RegisteredApplication {
        QString name;
        QString sourceHandle;
    };
    const std::vector<RegisteredApplication>& registeredApplications() const { return m_applications; }
    void registerApplication(const QString& name, const QString& sourceHandle = {});
    int intVariable(const QString& name) const { return m_intVariables.value(name); }
    DxfKept& kept() { return m_kept; }
    const DxfKept& kept() const { return m_kept; }
    void setFileName(const QString& fullName);

private:
    explicit CadDocument(const QString& name);
    void addStandardRecords();
    template <typename Record>
    Record* ownRecord(const CadRef<Record>& record) const;

    QString m_name;
    QString m_folder;
    CadLinetypes m_linetypes;
    CadLayers m_layers;
    CadTextStyles m_textStyles;
    CadModelSpace m_modelSpace;
    CadSelectionSets m_selectionSets;
    std::shared_ptr<CadUtility> m_utility;
    CadLayer* m_activeLayer = nullptr;
    CadLinetype* m_activeLinetype = nullptr;
    CadTextStyle* m_activeTextStyle = nullptr;
    QHash<QString, int> m_intVariables;
    CadView m_view;
    quint64 m_revision = 0;
    std::weak_ptr<CadApplication> m_host;
    mutable std::shared_ptr<TextMeasurer> m_measurer;
    std::vector<RegisteredApplication> m_applications;
    DxfKept m_kept;
};
