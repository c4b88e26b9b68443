#pragma once

#include <QString>
#include <array>
#include <vector>

// One group of a DXF file: its code and its value as text (numbers keep the digits they were
// read with, so what the engine does not model is written back exactly).
struct DxfTag {
    int code = 0;
    QString value;
};

// An object of a DXF file that the engine keeps without modelling it: its type, the handle it
// had in the file it came from, its application groups (102: its reactors and its extension
// dictionary) and its groups after the type, handle, owner and application groups. The writer
// gives it the handle it had and translates the pointers inside; a pointer to an object no
// longer written is left out. POLYLINE vertices and the attributes of an INSERT, up to their
// SEQEND, follow their owner.
struct DxfRecord {
    QString type;
    QString sourceHandle;
    std::vector<DxfTag> tags;
    std::vector<DxfRecord> followers;
    std::vector<DxfTag> groups;
};

// The objects the writer makes itself, whatever the drawing holds; a file's own are taken in
// their place where the file has them (see DxfKept::ownHandles).
namespace DxfOwn {
enum Object {
    ViewportTable, LinetypeTable, LayerTable, StyleTable, ViewTable, UcsTable, AppTable, DimensionStyleTable,
    BlockRecordTable, ActiveViewport, StandardDimensionStyle, ModelRecord, PaperRecord, ModelBegin, ModelEnd,
    PaperBegin, PaperEnd, RootDictionary, GroupDictionary, LayoutDictionary, ModelLayout, PaperLayout, Count
};
}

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
// UCSs, viewports, dimension and shape styles, the block definitions (the layouts beyond the
// first among them) and the paper-space entities, the classes they need, and every object of
// the file (dictionaries, layouts, groups, image definitions, extension dictionaries...) as
// read. Saved again, each keeps the handle it had; what the program adds gets handles above.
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
    // The OBJECTS section in file order, the root dictionary first. None: the writer makes
    // its own root dictionary, groups dictionary and two layouts.
    std::vector<DxfRecord> objects;
    // The handles the file gave the objects the writer makes itself (the tables, the active
    // viewport, the model and paper space blocks); for ModelLayout and PaperLayout the layouts
    // the two spaces' block records point to. Empty where the file had none.
    std::array<QString, DxfOwn::Count> ownHandles;
    // Above every handle of the file: where the handles of what the program adds begin.
    quint64 handleFloor = 1;

    void clear() { *this = DxfKept{}; }
};
