/*
 * Builds the A4 portrait template: a frame layer with two closed rectangles, then a text layer
 * with its style and a heading. The saving variant draws into a new document first.
 */
#include "support/SheetTemplate.h"

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadText.h"

namespace {

// The corners go in as x, y, z triples at height zero, and closing adds the side back to the
// start.
void addFrame(CadDocument& sheet, double left, double bottom, double right, double top)
{
    sheet.ModelSpace().AddPolyline({left, bottom, 0, right, bottom, 0, right, top, 0, left, top, 0})->setClosed(true);
}

}  // namespace

void saveA4PortraitTemplate(const QString& path)
{
    const auto sheet = CadDocument::create();
    drawA4PortraitTemplate(*sheet);
    sheet->SaveAs(path);
}

void drawA4PortraitTemplate(CadDocument& sheet)
{
    const CadRef<CadLayer> frame = sheet.Layers().Add(QStringLiteral("Формат А4(В)"));
    frame->setColor(7);
    sheet.setActiveLayer(frame);
    addFrame(sheet, 0, 0, 210, 297);
    // The inner frame sits 20 in from the left and 5 from the other edges of the 210 by 297 sheet.
    addFrame(sheet, 20, 5, 205, 292);
    sheet.setActiveLayer(sheet.Layers().Add(QStringLiteral("Текст")));
    const CadRef<CadTextStyle> style = sheet.TextStyles().Add(QStringLiteral("Печатный"));
    style->SetFont(QStringLiteral("Arial"), false, false, 0, 4);
    sheet.setActiveTextStyle(style);
    // 112.5 is (20 + 205) / 2, the middle of the inner frame.
    const CadRef<CadText> heading = sheet.ModelSpace().AddText(QStringLiteral("План земельної ділянки"), {112.5, 275, 0}, 5);
    heading->setHorizontalAlignment(1);
    heading->setTextAlignmentPoint({112.5, 275, 0});
    sheet.setActiveLayer(sheet.Layers().Item(QStringLiteral("0")));
}
