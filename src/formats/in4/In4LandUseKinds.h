#pragma once

#include <QString>

class mProj;

// The land uses whose kind an IN4 text cannot give back. IN4 has no record of a land use's
// kind: a reader takes it from the values its records hold (LS or LM a restriction, LE a
// lease, SL a sublease, the last of these; none a land use). So a lease, a sublease or a
// restriction without its values reads back as a land use, and a land use holding a lease's
// values as a lease. The save names each, so that it never tells of success while a kind the
// tree shows is lost.
namespace In4LandUseKinds {

// The warning naming the land uses of the project's parcels whose kind the text gives back
// as another, with where the text went ("в файл …"); empty when every kind comes back.
QString warning(const mProj& project, const QString& written);

}  // namespace In4LandUseKinds
