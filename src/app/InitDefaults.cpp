/*
 * Resets the drawing defaults kept in the application state and rebuilds its purpose-section
 * letter table, which SetDrawingDefaults refills each time it runs.
 */
#include "app/InitDefaults.h"

#include "app/AppState.h"

namespace Init {

void SetDrawingDefaults()
{
    app().drawing = DrawingDefaults{};
    FillPurposeSections();
    app().settings.PO_Sartol = true;
}

void FillPurposeSections()
{
    // Latin letters; each entry names the last division of its section.
    static const struct {
        int lastDivision;
        char letter;
    } sections[] = {{1, 'A'}, {3, 'B'}, {5, 'C'}, {6, 'D'}, {7, 'E'}, {8, 'G'},
                    {9, 'H'}, {10, 'I'}, {15, 'J'}, {19, 'K'}};
    auto& letters = app().purposeSections;
    letters[0].clear();
    // Division carries on across entries, so after {1,'A'} the entry {3,'B'} gives divisions 2 and
    // 3 the letter B; the last entry stops at 19.
    int division = 1;
    for (const auto& s : sections)
        for (; division <= s.lastDivision; ++division) letters[division] = QString(QLatin1Char(s.letter));
}

}  // namespace Init
