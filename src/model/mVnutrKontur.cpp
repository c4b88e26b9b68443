#include "model/mVnutrKontur.h"

#include "model/mProj.h"
#include "model/xml/XmlPolylines.h"

// --- XML metric ---

void mVnutrKontur::CreateXMLPolyline(XmlElem parent)
{
    if (const auto owner = project()) XmlPolylines::AppendXMLPolyline(*owner, *this, parent);
}

// --- end XML metric ---
