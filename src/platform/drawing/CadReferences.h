#pragma once

#include <QString>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadRef.h"

class CadApplication;
class CadDocument;
class CadEntity;
class CadSelectionSet;
class CadUtility;

// The references every CAD routine works through, filled by the attach and kept between
// commands. The late-bound routines use the acad* members, which serve AutoCAD and nanoCAD
// alike; the typed nanoCAD twins use nanoDoc and nanoEnt. They hold the drawing weakly: once
// it is closed, a call through them is refused.
struct CadReferences {
    CadRef<CadApplication> acadApp;
    CadRef<CadDocument> acadDoc;
    CadRef<CadUtility> acadUtil;
    CadRef<CadSelectionSet> acadSelSet;
    CadRef<CadApplication> nanoApp;
    CadRef<CadDocument> nanoDoc;
    // The entity a late-bound routine made or handled last, and the typed routines' one.
    CadRef<CadEntity> acadEnt;
    CadRef<CadEntity> nanoEnt;
    bool flagAcadReady = false;
    bool flagNanoReady = false;
    // The CAD application's Name, the title its window is found by.
    QString cadAppName;
    // The first point buffer of the drawing routines.
    CadPoint cadPt1;
};
