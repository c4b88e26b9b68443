/*
 * Maps each section to the key that opens it; None, or a value outside the enum, gives an empty
 * string.
 */
#include "formats/in4/In4Section.h"

QString In4SectionKey(In4Section section)
{
    switch (section) {
    case In4Section::Quarter: return QStringLiteral("BL");
    case In4Section::ParcelRecord: return QStringLiteral("SR");
    case In4Section::LandUse: return QStringLiteral("CL");
    case In4Section::Adjacent: return QStringLiteral("NB");
    case In4Section::None: break;
    }
    return {};
}
