#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sheet/OpeningProgress.h"
#include "platform/sheet/WorksheetReader.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/sheet/XmlPartBudget.h"

class ContentTypes;
class PackageRelations;
class SharedStrings;
class SheetStyles;
class Worksheet;
namespace pugi {
class xml_document;
}

// How much of a workbook from outside is read at most.
struct WorkbookLimits {
    PackageLimits package;
    WorksheetReader::Limits sheet;
    int maxSharedStrings = 4'000'000;
    // The memory reading the workbook's parts may take together: their bytes, their parsed
    // trees and the values read from them, each part tallied as it is unpacked
    // (XmlPartBudget), so a part is refused before it is parsed. Reading a workbook at the
    // limit takes a few seconds.
    qint64 maxMemory = qint64(512) << 20;
};

// A workbook read from or written to an .xlsx file: its sheets in order, the active one,
// the shared texts and the cell formats.
//
// Writing keeps the file as it was wherever nothing changed: every part the engine does
// not handle (charts, pictures, names, printer settings, ...) and every sheet that was not
// changed is written back byte for byte; a changed sheet keeps all of its elements but the
// cells, columns, merged ranges and, when they were set, margins and selection. Files
// from outside are read within limits (see XlsxPackage, WorksheetReader); a declared size
// of a sheet allocates nothing. Opening reads the active worksheet only.
class Workbook {
public:
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A new workbook with one empty sheet of that name, which is active.
    static std::unique_ptr<Workbook> create(const QString& firstSheetName);
    // Null, with the reason, when the file cannot be read as a workbook or the watch asked
    // the opening to stop.
    static std::unique_ptr<Workbook> open(const QString& path, QString* error, const WorkbookLimits& limits = {},
                                          const OpeningWatch& watch = {});
    // False, with the reason, when the file could not be written; the file is then as before.
    bool save(const QString& path, QString* error);

    int sheetCount() const { return int(m_sheets.size()); }
    QString sheetName(int index) const;
    // The worksheet at that 0-based position; null for a sheet of another kind (a chart
    // sheet), a position outside the list, or a worksheet that cannot be read. Worksheets
    // other than the active one are read when first asked for.
    Worksheet* sheet(int index) const;
    Worksheet* sheet(const QString& name) const;
    int activeIndex() const { return m_active; }
    Worksheet* activeSheet() const { return sheet(m_active); }
    // Appends an empty worksheet; null when the name is not allowed (empty, longer than 31
    // characters, holding one of : \ / ? * [ ]) or taken.
    Worksheet* addSheet(const QString& name);

private:
    struct Sheet;
    Workbook();

    // Elements of a part that are counted while it is unpacked: their local name, how many
    // may come and what is said when more do.
    struct Counted {
        QByteArray element;
        qint64 limit;
        QString refusal;
        std::vector<XmlPartBudget::Kept> kept;  // what reading the part keeps besides
    };
    using PartLoad = std::function<bool(const QByteArray& xml)>;

    bool loadParts(QString* error);
    bool loadStrings(QString* error);
    // Unpacks the part within the limits and hands its bytes to `load`; false, with the
    // reason, as soon as a limit is passed. True without a call when there is no such part.
    bool loadPart(const QString& name, const PartLoad& load, QString* error, const Counted& counted = {}) const;
    void listSheets();
    void expectParts() const;
    bool loadActiveSheet(QString* error);
    bool loadSheet(Sheet& sheet, QString* error) const;
    void writeSheets();
    void writeSharedPart(const QString& kind, const QString& defaultName, const QString& contentType, const QByteArray& xml);
    void dropCalculationChain();
    void writeBookkeeping();
    bool dates1904() const;
    QString newSheetPart() const;

    XlsxPackage m_package;
    WorkbookLimits m_limits;
    std::unique_ptr<ContentTypes> m_types;
    std::unique_ptr<PackageRelations> m_packageRelations;
    std::unique_ptr<PackageRelations> m_relations;  // of the workbook part
    std::unique_ptr<pugi::xml_document> m_workbook;
    std::unique_ptr<SharedStrings> m_strings;
    std::unique_ptr<SheetStyles> m_styles;
    QString m_workbookPart;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    int m_active = 0;
    bool m_workbookChanged = false;
    mutable qint64 m_memoryTaken = 0;  // by the parts read, as their budgets tallied it
    OpeningProgress* m_progress = nullptr;  // while the workbook is opened
};
