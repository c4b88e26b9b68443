#include "cad/SheetTextStyles.h"

#include <QString>

#include "app/AppState.h"
#include "platform/drawing/CadDocument.h"

namespace mdlAcadFunction {

namespace {

struct SheetStyle {
    const char16_t* name;
    const char16_t* typeface;
    bool italic;
};

constexpr SheetStyle Styles[] = {
    {u"Печатный", u"Arial", false},
    {u"Наклонный", u"Arial", true},
    {u"Рукописный", u"Times New Roman", true},
};
// Bold off, the ANSI character set, a variable-pitch Swiss face.
constexpr int Charset = 0;
constexpr int PitchAndFamily = 4;

template <typename Step>
void ignoringFailure(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

bool IsWinNT()
{
    return true;
}

// The font-file road of the older systems is not built: IsWinNT always holds.
void InitTextStyles()
{
    CadRef<CadTextStyle> last;
    for (const SheetStyle& style : Styles)
        ignoringFailure([&] {
            last = CadRef<CadTextStyle>();
            last = app().cad.acadDoc->TextStyles().Add(QString::fromUtf16(style.name));
            last->SetFont(QString::fromUtf16(style.typeface), false, style.italic, Charset, PitchAndFamily);
        });
    ignoringFailure([&] { app().cad.acadDoc->setActiveTextStyle(last); });
    ignoringFailure([] { app().cad.acadDoc->Regen(); });
}

}  // namespace mdlAcadFunction
