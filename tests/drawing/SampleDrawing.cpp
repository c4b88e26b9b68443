/*
 * Builds the sample drawing in a fixed order. Layers and styles come first, because later steps
 * look them up by name and make them active. Then come the parcel polyline with its extended data,
 * the circle, line and texts, and last a hatch. Each entity lands on the layer and style that are
 * active when it is added, so a setActive call before each group chooses where that group goes.
 * The fixed measurer is set before any text is added, so text extents do not depend on installed
 * fonts.
 */
#include "SampleDrawing.h"

#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadText.h"
#include "support/FixedTextMeasurer.h"

namespace {

void addLayers(CadDocument& drawing)
{
    auto quarter = drawing.Layers().Add(QStringLiteral("Квартал"));
    quarter->setColor(6);
    quarter->setLineweight(50);
    drawing.Layers().Add(QStringLiteral("Участок"))->setColor(1);
    drawing.Layers().Add(QStringLiteral("Пункт"))->setLineweight(15);
    // One layer is left switched off and one is locked, so readers see both states.
    drawing.Layers().Add(QStringLiteral("Выключенный"))->setLayerOn(false);
    drawing.Layers().Add(QStringLiteral("Шаблон"))->setLock(true);
}

void addStyles(CadDocument& drawing)
{
    drawing.TextStyles().Add(QStringLiteral("Печатный"))->SetFont(QStringLiteral("Arial"), false, false, 0, 4);
    drawing.TextStyles().Add(QStringLiteral("Рукописный"))->SetFont(QStringLiteral("Times New Roman"), false, true, 0, 4);
    // Add makes the "Default" linetype, and it becomes the active linetype for the entities added
    // after it.
    drawing.setActiveLinetype(drawing.Linetypes().Add(QStringLiteral("Default")));
}

void addParcel(CadDocument& drawing)
{
    drawing.setActiveLayer(drawing.Layers().Item(QStringLiteral("Участок")));
    // Points are passed as flat x, y, z triples. Five points, the last repeating the first, trace
    // the 100 by 70 rectangle.
    auto parcel = drawing.ModelSpace().AddPolyline({10, 10, 0, 110, 10, 0, 110, 80, 0, 10, 80, 0, 10, 10, 0});
    parcel->setClosed(true);
    const QString longText = QString(300, QChar(u'ж'));
    // Codes and values pair by position: one 1001 name, then four 1000 strings. These include an
    // empty one and the 300-character text that runs past the format's 255 bytes.
    parcel->SetXData({1001, 1000, 1000, 1000, 1000},
                     {QStringLiteral("Участок"), QStringLiteral("3222410100:01:002:0123"),
                      QStringLiteral("Петренко Петро Петрович"), QString(), longText});
}

void addMarks(CadDocument& drawing)
{
    drawing.setActiveLayer(drawing.Layers().Item(QStringLiteral("Пункт")));
    // The small circle sits on the parcel's corner at (10, 10), on the "Пункт" layer.
    drawing.ModelSpace().AddCircle({10, 10, 0}, 0.5);
    drawing.setActiveLayer(drawing.Layers().Item(QStringLiteral("Квартал")));
    drawing.ModelSpace().AddLine({0, 0, 0}, {120, 90, 0});
    drawing.setActiveTextStyle(drawing.TextStyles().Item(QStringLiteral("Печатный")));
    // The z of 25 carries the field code described for these texts.
    drawing.ModelSpace().AddText(QStringLiteral("Поле 25"), {20, 100, 25}, 2.5);
    auto centred = drawing.ModelSpace().AddText(QStringLiteral("Площадь 0.7000 га"), {60, 45, 0}, 2.5);
    // Horizontal alignment 1 with the alignment point equal to the insertion point centres the
    // text on (60, 45); 0.9 narrows it.
    centred->setHorizontalAlignment(1);
    centred->setTextAlignmentPoint({60, 45, 0});
    centred->setScaleFactor(0.9);
    // The Ω is the character beyond Windows-1251.
    drawing.ModelSpace().AddText(QStringLiteral("Ω знак"), {20, 110, 0}, 2.0);
}

void addHatch(CadDocument& drawing)
{
    // Add creates the layer, and the same reference is made active in one step.
    drawing.setActiveLayer(drawing.Layers().Add(QStringLiteral("Штриховка ограничений")));
    auto boundary = drawing.ModelSpace().AddPolyline({70, 20, 0, 100, 20, 0, 100, 40, 0, 70, 40, 0, 70, 20, 0});
    auto hatch = drawing.ModelSpace().AddHatch(1, QStringLiteral("Ansi31"), true);
    hatch->AppendOuterLoop({boundary});
    // The hatch is evaluated while its boundary still exists. Only then is the polyline erased, so
    // the drawing keeps the hatch without its boundary.
    hatch->Evaluate();
    boundary->Erase();
}

}  // namespace

// Returns a new drawing on each call, so one test's changes never reach another.
std::shared_ptr<CadDocument> makeSampleDrawing()
{
    auto drawing = CadDocument::create();
    drawing->setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    addLayers(*drawing);
    addStyles(*drawing);
    addParcel(*drawing);
    addMarks(*drawing);
    addHatch(*drawing);
    drawing->setView({60, 50, 130, 100});
    return drawing;
}
