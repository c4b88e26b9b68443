#pragma once

#include <optional>

#include "platform/wordproc/OdtStyles.h"
#include "platform/wordproc/OdtTable.h"
#include "platform/wordproc/PackageDocument.h"

// A Writer text document (.odt): what the document commands ask of Writer, on the file.
//
// The insertion point is always the end of the body, which ends with a paragraph as a
// Writer document does: a new table goes before a last paragraph that is empty (or before
// a new empty one), and text is inserted into the last paragraph.
class OdtDocument : public PackageDocument {
public:
    // Reads the file; false with lastError() when it is no OpenDocument text.
    bool open(const QString& path);
    // An empty document that will be saved as `path`; nothing is written yet.
    void create(const QString& path);

    int replace(const PlaceholderMatcher& placeholders) override;

    // All tables of the text, those inside other tables included.
    int tableCount();
    // A new table of empty cells with a thin line on every side of every cell. A name the
    // document already holds is made unique by a suffix; the table returned is the new one.
    OdtTable addTable(int rows, int columns, const QString& name);
    std::optional<OdtTable> table(const QString& name);

    // Starts a new paragraph at the insertion point.
    void insertParagraphBreak();
    // Inserts the text at the insertion point; its paragraph takes the alignment code (0 left,
    // 1 right, 2 justified, 3 centred), the text plain characters of `size` points.
    void insertText(const QString& text, int alignment, double size);

private:
    friend class OdtTable;
    pugi::xml_node content();
    pugi::xml_node body();
    OdtStyles styles() { return OdtStyles(content()); }
    void contentChanged() { markChanged(kContent); }
    pugi::xml_node lastParagraph();
    // The paragraph takes the alignment and gets the text in plain characters of the size.
    void writeText(pugi::xml_node paragraph, const QString& text, int alignment, double size);
    QString uniqueTableName(const QString& name);
    static const QString kContent;
};
