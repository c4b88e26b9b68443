#pragma once

// The plan of one parcel of the act on the sheet open in the CAD: its boundary with point
// circles, side lengths and area, the adjacency ticks and letters with the description
// rows, its land uses (flagUgod), its inner contours and, with flagTablKoord, the coordinate
// table at a corner the user picks. The filler of a sheet calls it once per parcel of the
// owner, gaCurDoc and gaPolygon set to that parcel, the act's data gathered; the rows and
// the lettering carry on to the next parcel (smegRowText, smegRowCount, gaLetter), and
// smegRowsLast gives this parcel's rows (0 after a failure).
//
// The three variants draw alike; they differ in how they reach the CAD and report.
namespace mdlGAkt {

// By member names on the attached CAD, attaching AutoCAD only when no CAD is attached (no
// CAD: nothing drawn, nothing said). The boundary in the calculator's order. The placement,
// scale, contour and measurement steps report their own failures and the plan goes on;
// any other failure shows "Ошибка в модуле DefineSmeg" and ends it; the table's ends it
// silently.
void DefineSmeg();
// By member names on the attached CAD, the boundary in the parcel's stored order. The
// adjacency comes from the stored adjacent parcels while flagSmegAsOF is on and the project
// has one document. A failed step shows its own message, leaves flagCadError set and ends
// the plan; a step that reported its own failure ends it without a second message.
void DefineSmegEx();
// On nanoCAD's typed document, for the batch: the A4(В) field is 133 and "Шаблон 7" is a
// template; the area on "Промеры", ticks by the vertex angle, inner contours on "Контур"
// and not numbered, the table always 62 wide with lengths. A failure before the table goes
// to the caller; the table's ends the plan silently.
void DefineSmegNano();

}  // namespace mdlGAkt
