#pragma once

#include <QString>

// The sections of an IN4 text: the quarter (BL), a parcel record (SR), a land use (CL)
// and an adjacent parcel (NB). "BR" and the lines before the first section belong to none.
enum class In4Section { None, Quarter, ParcelRecord, LandUse, Adjacent };

// The key that opens the section in the text ("BL", "SR", "CL", "NB"); empty for none.
QString In4SectionKey(In4Section section);
