#pragma once

#include <QtGlobal>
#include <vector>

#include "platform/drawing/DxfHandles.h"
#include "platform/drawing/DxfObjectWriter.h"

class CadDocument;
class DxfSink;
class DL_WriterA;
struct DxfRecord;

// Writes a drawing as an R2000 DXF file: header, tables, blocks, entities and objects. What a
// drawing read from a file keeps is written back with the handles it had there; the program's
// own objects get handles above them.
class DxfDocumentWriter {
public:
    explicit DxfDocumentWriter(const CadDocument& document);

    void write(DL_WriterA& out);

private:
    using Fixed = DxfOwn::Object;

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

    const CadDocument& m_document;
    DxfHandles m_handles;
    DxfOwnHandles m_fixed = {};
    DxfObjectWriter m_objects;
};
