#include "model/mVnutrKontur.h"

#include "model/mProj.h"
#include "model/xml/XmlPolylines.h"

// --- XML metric ---

void mVnutrKontur::CreateXMLPolyline(XmlElem parent)
{
    if (const auto owner = project()) {
        XmlChildCursor lines = XmlChildCursor::atEnd(parent);
        XmlPolylines::CreateXMLPolyline(*owner, *this, lines);
    }
}

// --- end XML metric ---
