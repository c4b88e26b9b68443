#pragma once

class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;
class mVnutrKontur;

// The export of one model object into the active layer of the attached CAD: its contour as
// one polyline carrying the object's attributes as extended data (ExportRecords). They
// belong to the CAD module so that the model keeps no dependency on a CAD.
//
// Each step that fails is skipped and nothing is reported: an object whose polyline cannot
// be made (no point of its contour in the pool, a polyline the CAD refuses) gets nothing,
// and the extended data and the closing go only to the polyline just made, which becomes
// acadEnt. A point key the project's pool does not hold is left out of the polyline.
namespace mdlAcad {

// The quarter outline, a closed polyline.
void ExportAcad(mProj& project);
// A parcel, a land use (a sublease without extended data) and an adjacent parcel, which
// stays an open line. They go into acadDoc when AutoCAD is attached, else into nanoDoc when
// the setting flagNanoCad is on, else nowhere.
void ExportAcad(mPolygon& parcel);
void ExportAcad(mUgodie& landUse);
void ExportAcad(mSmejnik& adjacent);
// An inner contour, always into the active drawing of acadApp. The model keeps no link from
// a contour to its holder, so the caller names the parcel whose number the contour carries:
// the parcel itself, or the parcel of the land use; null when there is none.
void ExportAcad(mVnutrKontur& contour, const mPolygon* holdingParcel);

}  // namespace mdlAcad
