#pragma once

#include <QString>
#include <memory>
#include <pugixml.hpp>

// What LibreOffice reads from a workbook, taken from its flat export (.fods): cell texts
// and styles, merged cells, column widths, row heights and page margins, as a user of
// LibreOffice would see them. Addresses are "A1" texts; lengths are in inches.
class FlatSpreadsheet {
public:
    // Converts the workbook with LibreOffice; a failed conversion fails the test.
    explicit FlatSpreadsheet(const QString& workbook);
    bool valid() const { return bool(m_document.document_element()); }

    QString text(const QString& sheet, const QString& address) const;
    // A property of the style the cell shows with ("fo:font-size", "fo:text-align",
    // "fo:border-left", "style:vertical-align"); empty when the style does not set it.
    QString cellProperty(const QString& sheet, const QString& address, const char* property) const;
    // The cell's number format is text ("@").
    bool textFormatted(const QString& sheet, const QString& address) const;
    // Columns and rows the cell spans; 1 and 1 for a cell that is not merged.
    std::pair<int, int> span(const QString& sheet, const QString& address) const;
    double columnWidth(const QString& sheet, int column) const;
    double rowHeight(const QString& sheet, int row) const;
    // "left", "right", "top", "bottom".
    double pageMargin(const QString& sheet, const char* side) const;

    // "0.5in", "1.27cm", "10pt" in inches; 0 for an empty text.
    static double inches(const QString& length);

private:
    pugi::xml_node table(const QString& sheet) const;
    pugi::xml_node column(const QString& sheet, int column) const;
    pugi::xml_node row(const QString& sheet, int row) const;
    pugi::xml_node cell(const QString& sheet, const QString& address) const;
    QString cellStyle(const QString& sheet, const QString& address) const;
    pugi::xml_node style(const QString& name) const;
    QString styleProperty(const QString& styleName, const char* property) const;

    pugi::xml_document m_document;
};
