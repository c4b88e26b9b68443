#pragma once

#include <QString>
#include <QStringList>

// The state act runs: the act of the document chosen in the object tree on the sheet open in
// the CAD, and one act per open project. The sheet is told by one of its layers.
namespace mdlGAkt {

// The report manager's act: the chosen node's document (a parcel or owner node stands for
// its document, another node for its parent), filled into the first "Формат А4(В)" or
// "Формат А3(Г)" layer of the drawing. Without either, "Ни один из шаблонов не найден", or,
// with the plan not tied to a template, the A4 form at a point the user picks.
void MakeGAkt();
// The act of each open project's last document. On AutoCAD each is filled into the
// "Шаблон 8" sheet and the drawing saved in its folder under the cadastral number; on
// nanoCAD only the first project is filled and nothing is saved. An input that cannot make
// an act is told, naming its project, and the run goes on with the next. The project current
// before the run is current after it.
void MakeAllGAkt();

// The name a drawing is saved under: characters no file name may hold become "_", and a
// name already taken gets "_1", "_2"... (compared without regard to case).
QString BatchFileName(const QString& number, const QStringList& taken);

}  // namespace mdlGAkt
