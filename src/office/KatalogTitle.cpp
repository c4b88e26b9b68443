/*
 * Lays out the fixed frame of a catalogue block from constant tables of spans. Each span names
 * columns by letter and rows as offsets from the block's first row R or from its table's last row
 * L, and Layout turns them into ranges for this block. KatalogTitle runs the steps in one order:
 * page setup, title lines, header merges with their borders and texts, column widths, body heights
 * and alignment, then the remaining borders. Alignment and border steps are picked from their
 * tables by 1-based step numbers, so the tables' order is part of the layout.
 */
#include "office/KatalogTitle.h"

#include "office/KatalogBlock.h"
#include "office/PrintExcelCells.h"
#include "platform/sheet/Worksheet.h"

namespace mdlPrintExcel {
namespace {

// Rows of the tables below: an offset from R, or from L when at least kFromL.
constexpr int kFromL = 1000;
// L in a span is the last row itself: row() maps kFromL to m_L + 0. For R = 1 and n = 3, L = 1 + 6
// + 5 = 12, so {'A', 6, 'I', L} covers rows 7 to 12.
constexpr int L = kFromL;

struct Span {
    char left;
    int top;
    char right;
    int bottom;
};

// Unset leaves the range's merging as it is; On merges it and Off unmerges it, each after the
// alignment is set.
enum class Merge { Unset, On, Off };

struct AlignmentStep {
    Span span;
    VerticalAlignment vertical;
    bool wrap;
    Merge merge;
};

constexpr auto AlignCentre = VerticalAlignment::Center;
constexpr auto AlignBottom = VerticalAlignment::Bottom;

// Picked by alignSteps with 1-based numbers, as the trailing comments count them; every step also
// centres horizontally and clears rotation, indent and shrinking.
const AlignmentStep kAlignment[] = {
    {{'A', 0, 'I', 2}, AlignBottom, false, Merge::Unset},   // 1: the title
    {{'I', 3, 'I', 5}, AlignCentre, true, Merge::On},       // 2
    {{'A', 3, 'A', 5}, AlignCentre, true, Merge::On},       // 3
    {{'F', 3, 'F', 5}, AlignCentre, true, Merge::On},       // 4
    {{'B', 3, 'E', 5}, AlignBottom, false, Merge::Unset},   // 5
    {{'G', 5, 'H', 5}, AlignBottom, false, Merge::Off},     // 6
    {{'G', 3, 'H', 4}, AlignCentre, true, Merge::On},       // 7
    {{'A', 6, 'I', L}, AlignCentre, false, Merge::Unset},   // 8: the body
    {{'A', L, 'I', L}, AlignBottom, false, Merge::Unset},   // 9: its last row
};

// Offsets 3 to 5 are the header rows R+3 to R+5.
const Span kHeaderMerges[] = {{'A', 3, 'A', 5}, {'B', 3, 'E', 3}, {'B', 4, 'C', 4}, {'D', 4, 'E', 4},
                              {'F', 3, 'F', 5}, {'G', 3, 'H', 4}, {'I', 3, 'I', 5}};

struct HeaderText {
    char column;
    int row;
    const char* text;
};

// Each text goes to the top left cell of its merged range.
const HeaderText kHeaderTexts[] = {
    {'A', 3, "№№     п/п"}, {'B', 3, "Кути"}, {'B', 4, "праві"}, {'B', 5, "град."}, {'C', 5, "хв."},
    {'D', 4, "дирекційні"}, {'D', 5, "град."}, {'E', 5, "хв."}, {'F', 3, "Довжина лінії"},
    {'G', 3, "Координати"}, {'G', 5, "X"}, {'H', 5, "Y"}, {'I', 3, "Назва пункту"},
};

// The lines of a border step, edge by edge in the order of BorderEdge (diagonal down,
// diagonal up, left, top, bottom, right, inside vertical, inside horizontal): T thin,
// H hairline, N none, "-" not touched.
struct BorderStep {
    Span span;
    const char* lines;
};

// The steps run in this order, so each column group's frame, and then each hairline, overrides the
// edges the body frame left blank. A group drawn thin on all four sides gives the lines between
// the groups, and a hairline on the right of B, D and G splits degrees from minutes and X from Y,
// from header row 5 down.
const BorderStep kBorders[] = {
    {{'A', 3, 'I', 5}, "NNTTTTTT"},  // 1: the header
    {{'A', 6, 'I', L}, "NNTTTTNN"},  // 2: the body's frame
    {{'A', 6, 'A', L}, "NNTTTT-N"},  // 3 to 7: the column groups
    {{'B', 6, 'C', L}, "NNTTTTNN"},
    {{'D', 6, 'E', L}, "NNTTTTNN"},
    {{'F', 6, 'F', L}, "NNTTTT-N"},
    {{'G', 6, 'H', L}, "NNTTTTNN"},
    {{'B', 5, 'B', L}, "NNTTTH--"},  // 8 to 10: the hairlines inside the groups
    {{'D', 5, 'D', L}, "NNTTTH--"},
    {{'G', 5, 'G', L}, "NNTTTH--"},
};

struct ColumnWidth {
    int left;
    int right;
    double characters;
};

// Column numbers are 1-based, as columns(7, 7) for G shows: A 5 characters, B to E 8, F 10, G and
// H 14, I 7.5.
const ColumnWidth kWidths[] = {{1, 1, 5}, {2, 5, 8}, {6, 6, 10}, {7, 8, 14}, {9, 9, 7.5}};

constexpr double kBodyRowHeight = 10;
constexpr double kLastRowHeight = 12;

class Layout {
public:
    Layout(Worksheet& sheet, const KatalogBlock& block) : m_sheet(sheet), m_R(block.R), m_L(block.L()) {}

    // For R = 1 and L = 12, code 6 gives row 7, code kFromL row 12.
    int row(int code) const { return code >= kFromL ? m_L + code - kFromL : m_R + code; }
    CellRange range(const Span& span) const
    {
        return KatalogBlock::range(span.left, row(span.top), span.right, row(span.bottom));
    }

    void align(const AlignmentStep& step) const
    {
        const CellRange target = range(step.span);
        AlignmentChange change;
        change.horizontal = HorizontalAlignment::Center;
        change.vertical = step.vertical;
        change.wrapText = step.wrap;
        change.rotation = 0;
        change.indent = 0;
        change.shrinkToFit = false;
        m_sheet.setAlignment(target, change);
        if (step.merge == Merge::On) m_sheet.merge(target);
        if (step.merge == Merge::Off) m_sheet.unmerge(target);
    }
    void alignSteps(int first, int last) const
    {
        for (int step = first; step <= last; ++step) align(kAlignment[step - 1]);
    }

    void rule(const BorderStep& step) const
    {
        const CellRange target = range(step.span);
        // The edge index is cast to BorderEdge in the order the lines text uses; '-' skips the
        // edge, so a line an earlier step drew there stays.
        for (int edge = 0; edge < 8; ++edge) {
            const char line = step.lines[edge];
            if (line == '-') continue;
            m_sheet.setBorder(target, BorderEdge(edge),
                              line == 'T' ? BorderLine::Thin : line == 'H' ? BorderLine::Hairline : BorderLine::None);
        }
    }
    void ruleSteps(int first, int last) const
    {
        for (int step = first; step <= last; ++step) rule(kBorders[step - 1]);
    }

    void pageSetUp() const
    {
        m_sheet.setMargin(MarginSide::Left, 60);
        m_sheet.setMargin(MarginSide::Top, 10);
        m_sheet.setMargin(MarginSide::Right, 20);
        // Columns 7 and 8 are G and H, the coordinate columns, so coordinates written into them
        // stay text.
        m_sheet.setNumberFormat(CellRange::columns(7, 7), QStringLiteral("@"));
        m_sheet.setNumberFormat(CellRange::columns(8, 8), QStringLiteral("@"));
    }

    void title(const KatalogTitleText::Lines& lines) const
    {
        const QString texts[] = {lines.line1, lines.line2, lines.line3};
        // The three lines go to column A of rows R, R+1 and R+2 and are then merged across A to I,
        // which alignment step 1 covers as one range.
        for (int line = 0; line < 3; ++line) SetCell(m_sheet, QStringLiteral("A"), m_R + line, texts[line]);
        for (int line = 0; line < 3; ++line) m_sheet.merge(range({'A', line, 'I', line}));
        alignSteps(1, 1);
    }

    void header() const
    {
        // Merges come before the texts so each text lands in the top left cell of its merged
        // range.
        for (const Span& span : kHeaderMerges) m_sheet.merge(range(span));
        ruleSteps(1, 1);
        for (const HeaderText& text : kHeaderTexts)
            SetCell(m_sheet, QString(QChar::fromLatin1(text.column)), row(text.row), QString::fromUtf8(text.text));
        // Step 6 unmerges G5:H5, so X and Y keep cells of their own below the merged G3:H4.
        alignSteps(2, 7);
    }

    void widths() const
    {
        for (const ColumnWidth& width : kWidths) m_sheet.setColumnWidth(width.left, width.right, width.characters);
    }

    // The body rows 10 points high, its last row 12; the selection ends on the last row.
    void body() const
    {
        const CellRange rows = range({'A', 6, 'I', L});
        // Every body row gets height 10 first; the last row is then raised to 12 by the second
        // pass.
        m_sheet.setRowHeight(rows.top, rows.bottom, kBodyRowHeight);
        m_sheet.select(rows);
        alignSteps(8, 8);
        const CellRange last = range({'A', L, 'I', L});
        m_sheet.select(last);
        m_sheet.setRowHeight(last.top, last.bottom, kLastRowHeight);
        alignSteps(9, 9);
    }

private:
    Worksheet& m_sheet;
    int m_R;
    int m_L;
};

}  // namespace

void KatalogTitle(Worksheet& sheet, const KatalogBlock& block, const KatalogTitleText::Lines& title)
{
    const Layout layout(sheet, block);
    layout.pageSetUp();
    layout.title(title);
    layout.header();
    layout.widths();
    layout.body();
    // Runs last, after the body's alignment and heights, so all body ruling comes from steps 2 to
    // 10 in table order.
    layout.ruleSteps(2, 10);
}

}  // namespace mdlPrintExcel
