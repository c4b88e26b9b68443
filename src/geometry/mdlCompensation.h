#pragma once

#include <QString>
#include <functional>

class mPolygon;
class mUgodie;

// Polygon correction: every parcel and land use of the current project is made to pass
// through the pool points that lie on its sides. It runs in one go, without giving the
// event loop a turn, so nothing can change the project halfway.
namespace mdlCompensation {

// Receives the progress text of the status bar ("Коррекция" and 1 to 8 dots; "" at the end).
using Progress = std::function<void(const QString&)>;

// Corrects every parcel, then every land use, in collection order; the side test uses
// the sensitivity setting Chuvstvit. Nothing happens without a project. A contour with a
// key that names no point is left as it is.
void KorrAll(const Progress& progress = {});

// One parcel's or one land use's contour of the current project.
void KorrPolygon(mPolygon& parcel);
void KorrUgodie(mUgodie& landUse);

}  // namespace mdlCompensation
