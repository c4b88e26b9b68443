/*
 * Keeps the sheet's scale list and Cyrillic letter table in app().sheet, and maps world
 * coordinates onto the sheet. InitScaleList and InitLiteri fill the shared state that SnapScale
 * and LiteraIndex then read, so they must run first.
 */
#include "cad/mdlAcadPlanADD.h"

#include "app/AppState.h"
#include "cad/SheetCad.h"

namespace mdlAcadPlanADD {

namespace {

constexpr std::array<float, 27> StandardScales{0.0f,  0.1f,  0.2f,  0.5f,  1.0f,  2.0f,    5.0f,    10.0f,  20.0f,
                                               25.0f, 30.0f, 35.0f, 40.0f, 45.0f, 50.0f,   60.0f,   70.0f,  80.0f,
                                               90.0f, 100.0f, 200.0f, 500.0f, 1000.0f, 2000.0f, 5000.0f, 10000.0f, 20000.0f};

// Ґ, Й and Ь are left out: they are not used to letter points.
constexpr const char16_t* Letters[30] = {u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Є", u"Ж", u"З", u"И",
                                         u"І", u"Ї", u"К", u"Л", u"М", u"Н", u"О", u"П", u"Р", u"С",
                                         u"Т", u"У", u"Ф", u"Х", u"Ц", u"Ч", u"Ш", u"Щ", u"Ю", u"Я"};
}  // namespace

void InitScaleList()
{
    // Copies all 27 entries, 0 first, in ascending order; SnapScale relies on that order.
    app().sheet.scaleList = StandardScales;
}

void SnapScale(double& value)
{
    const auto& list = app().sheet.scaleList;
    // Example: 15 lies between 10 and 20 and becomes 20; the next pair then fails the strict test,
    // so at most one snap happens.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (value > double(list[i]) && value < double(list[i + 1])) value = double(list[i + 1]);
}

double ToSheetX(double x, double scale)
{
    const SheetState& sheet = app().sheet;
    return SheetCad::divide(x, scale) - sheet.sheetOffsetX + sheet.sheetCentreX;
}

double ToSheetY(double y, double scale)
{
    const SheetState& sheet = app().sheet;
    return SheetCad::divide(y, scale) - sheet.sheetOffsetY + sheet.sheetCentreY;
}

void InitLiteri()
{
    auto& alphabet = app().sheet.smegAlphabet;
    for (size_t i = 0; i < alphabet.size(); ++i) alphabet[i] = QString::fromUtf16(Letters[i]);
}

qint16 LiteraIndex(const QString& letter)
{
    const auto& alphabet = app().sheet.smegAlphabet;
    for (size_t i = 0; i < alphabet.size(); ++i)
        if (alphabet[i] == letter) return qint16(i + 1);
    return 1;
}

}  // namespace mdlAcadPlanADD
