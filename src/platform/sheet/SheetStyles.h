#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <pugixml.hpp>
#include <vector>

#include "platform/sheet/CellStyle.h"

// The workbook's cell formats (styles.xml). A cell holds the index of one format; every
// change makes (or finds) the format that differs from the cell's own by that change
// alone and hands back its index. The formats, fonts and borders of the file stay as
// they are, new ones are added at the end, and equal ones are shared.
class SheetStyles {
public:
    // The formats of a new workbook: Arial 10, no borders, one plain format (index 0).
    SheetStyles();

    bool load(const QByteArray& xml, QString* error);
    bool changed() const { return m_changed; }
    QByteArray xml() const;

    // Reading a format; an index the table does not hold reads as format 0.
    QString numberFormat(int xf) const;
    bool isDate(int xf) const;
    double fontSize(int xf) const;
    Alignment alignment(int xf) const;
    // The line's name in the file ("thin", "hair", "medium"), empty for no line.
    QString border(int xf, BorderSide side) const;

    // The index of the format like xf but for the change.
    int withNumberFormat(int xf, const QString& code);
    int withFontSize(int xf, double points);
    int withAlignment(int xf, const AlignmentChange& change);
    int withBorder(int xf, BorderSide side, BorderLine line);

private:
    struct Table {
        pugi::xml_node list;                // fonts, borders or cellXfs
        QByteArray itemName;                // font, border or xf
        std::vector<pugi::xml_node> items;  // by index
        QHash<QByteArray, int> byContent;   // filled when first needed
    };

    void collect();
    void collect(Table& table, const char* listName, const char* itemName);
    pugi::xml_node xfNode(int xf) const;
    pugi::xml_node item(const Table& table, int index) const;
    int attributeOf(pugi::xml_node node, const char* name) const;
    // The index of an item with the content of `changed` (an item of the table as the
    // edit left it), added to the table when there is none.
    int intern(Table& table, pugi::xml_node changed);
    int derive(Table& table, int index, const std::function<void(pugi::xml_node)>& edit);
    int deriveXf(int xf, const std::function<void(pugi::xml_node)>& edit);
    int numberFormatId(const QString& code);

    pugi::xml_document m_document;
    Table m_fonts;
    Table m_borders;
    Table m_formats;
    QHash<int, QString> m_codes;  // the workbook's own number formats by id
    bool m_changed = false;
};
