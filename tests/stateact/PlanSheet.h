#pragma once

#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include "ActProject.h"
#include "platform/drawing/CadPoint.h"
#include "support/RecordingDesktop.h"
#include "support/ScriptedCadInput.h"

class mUgodie;

// An act project with the A4(В) sheet template open in the CAD, where the parcel plans of
// the act are drawn, saved as DXF and read back by ezdxf. A stretch without a neighbour
// is described as "-".
class PlanSheet : public ActProject {
protected:
    void SetUp() override;
    void TearDown() override;

    // The template saved, opened again and attached as AutoCAD; or nanoCAD attached and the
    // template drawn into its drawing.
    void openTemplate();
    void openTemplateInNanoCad();
    // Gathers the project and makes the document at that position the act's parcel; the
    // scale prompt, unless told otherwise, is answered by accepting the scale offered.
    void actOn(int position, bool acceptScale = true);

    // A land use of the given kind of the parcel at that position (the first unless told),
    // and an inner contour of the first parcel.
    std::shared_ptr<mUgodie> addLandUse(std::initializer_list<PlanePoint> vertices, const QString& kind, int parcel = 1);
    void addInnerContour(std::initializer_list<PlanePoint> vertices);

    // The sheet saved and read by ezdxf (support/SheetDxf.h).
    QJsonObject readSheet();
    // The letters and the number of ticks in the saved sheet.
    std::pair<QStringList, int> lettering();
    // The ticks and letters erased, to letter the sheet anew.
    void eraseLettering();
    // A world point as the plan placed it on the sheet.
    static CadPoint onSheet(double x, double y);
    QStringList messages() const { return prompts.texts(); }

    RecordingWaitWindow wait;
    RecordingWindowActivation windows;
    ScriptedCadInput input;
    QTemporaryDir folder;

private:
    QLocale m_savedLocale;
};
