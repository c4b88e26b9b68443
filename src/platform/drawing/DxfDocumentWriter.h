#pragma once

#include <QtGlobal>
#include <vector>

#include "platform/drawing/DxfHandles.h"

class CadDocument;
class DxfSink;
class DL_WriterA;
struct DxfRecord;

// Writes a drawing as an R2000 DXF file: header, tables, blocks, entities and the objects a
// reader needs (the root dictionary, groups and the two layouts).
class DxfDocumentWriter {
public:
    explicit DxfDocumentWriter(const CadDocument& document);

    void write(DL_WriterA& out);

private:
    enum Fixed {
        ViewportTable, LinetypeTable, LayerTable, StyleTable, ViewTable, UcsTable, AppTable, DimensionStyleTable,
        BlockRecordTable, ActiveViewport, StandardDimensionStyle, ModelRecord, PaperRecord, ModelBegin, ModelEnd,
        PaperBegin, PaperEnd, RootDictionary, GroupDictionary, LayoutDictionary, ModelLayout, PaperLayout, FixedCount
    };

    void plan();
    void planRecord(const DxfRecord& record);
    quint64 fixed(Fixed object) const { return m_fixed[object]; }

    void header(DxfSink& sink) const;
    void currentSettings(DxfSink& sink) const;
    void keptHeader(DxfSink& sink) const;
    void writeKept(DxfSink& sink, const DxfRecord& record, Fixed table, int handleCode = 5) const;
    void tables(DxfSink& sink) const;
    void tableHead(DxfSink& sink, const char* name, Fixed table, int count) const;
    void viewports(DxfSink& sink) const;
    void linetypes(DxfSink& sink) const;
    void layers(DxfSink& sink) const;
    void styles(DxfSink& sink) const;
    void keptTable(DxfSink& sink, const char* name, Fixed table, const std::vector<DxfRecord>& records) const;
    void applications(DxfSink& sink) const;
    void dimensionStyles(DxfSink& sink) const;
    void blockRecords(DxfSink& sink) const;
    void blocks(DxfSink& sink) const;
    void emptyBlock(DxfSink& sink, const char* name, Fixed begin, Fixed end, Fixed record, bool paper) const;
    void entities(DxfSink& sink) const;
    void objects(DxfSink& sink) const;
    void layout(DxfSink& sink, Fixed layout, const char* name, Fixed record, int order) const;

    const CadDocument& m_document;
    DxfHandles m_handles;
    quint64 m_fixed[FixedCount] = {};
};
