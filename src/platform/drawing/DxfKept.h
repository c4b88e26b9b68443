#pragma once

#include <QString>
#include <vector>

// One group of a DXF file: its code and its value as text (numbers keep the digits they were
// read with, so what the engine does not model is written back exactly).
struct DxfTag {
    int code = 0;
    QString value;
};

// An object of a DXF file that the engine keeps without modelling it: its type, the handle it
// had in the file it came from, and its groups after the type, handle, owner and reactor
// groups. Pointers inside keep the old handles; the writer gives every object a fresh handle
// and translates the pointers. POLYLINE vertices and the attributes of an INSERT, up to their
// SEQEND, follow their owner.
struct DxfRecord {
    QString type;
    QString sourceHandle;
    std::vector<DxfTag> tags;
    std::vector<DxfRecord> followers;
};

// A block definition as read: the BLOCK_RECORD entry, the BLOCK and ENDBLK records and the
// entities between them.
struct DxfBlock {
    QString name;
    DxfRecord blockRecord;
    DxfRecord begin;
    std::vector<DxfRecord> entities;
    DxfRecord end;
};

// What a drawing read from a file holds beyond the engine's model, so that a user's sheet
// template survives being opened and saved: header variables, the table entries of views,
// UCSs, viewports, dimension and shape styles, the block definitions and the paper-space
// entities, and the classes they need. Objects (dictionaries, layouts, groups) are not kept;
// the writer makes its own.
struct DxfKept {
    struct Variable {
        QString name;  // "$INSUNITS"
        std::vector<DxfTag> tags;
    };
    std::vector<Variable> header;
    // The class definitions that entities of later object types need.
    std::vector<DxfRecord> classes;
    std::vector<DxfRecord> viewports;
    std::vector<DxfRecord> views;
    std::vector<DxfRecord> ucs;
    std::vector<DxfRecord> dimensionStyles;
    std::vector<DxfRecord> shapeStyles;  // STYLE entries of shape files, nameless
    std::vector<DxfBlock> blocks;
    std::vector<DxfRecord> paperSpace;

    void clear() { *this = DxfKept{}; }
};
