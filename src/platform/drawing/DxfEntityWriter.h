#pragma once

#include <QtGlobal>

class CadEntity;
class CadText;
class CadHatch;
class CadPolyline;
class DxfHandles;
class DxfSink;
struct DxfRecord;

// Writes entities: the engine's own with their groups, kept ones as they were read.
class DxfEntityWriter {
public:
    DxfEntityWriter(DxfSink& sink, const DxfHandles& handles) : m_sink(sink), m_handles(handles) {}

    void write(const CadEntity& entity, quint64 owner);
    // A kept record and its followers (a POLYLINE's vertices, an INSERT's attributes).
    void writeRecord(const DxfRecord& record, quint64 owner, bool paperSpace = false);

private:
    void common(const CadEntity& entity, quint64 owner);
    void body(const CadEntity& entity);
    void text(const CadText& text);
    void polyline(const CadPolyline& polyline);
    void hatch(const CadHatch& hatch);
    void hatchPattern(const CadHatch& hatch);
    void extrusion(const CadEntity& entity);
    void xdata(const CadEntity& entity);

    DxfSink& m_sink;
    const DxfHandles& m_handles;
};
