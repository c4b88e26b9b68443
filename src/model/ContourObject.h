#pragma once

#include <QPointF>
#include <QStringList>
#include <memory>
#include <vector>

#include "model/BoundingBox.h"
#include "model/ModelObject.h"
#include "platform/xml/XmlDoc.h"

class ModelContext;
class mProj;

// What the contour objects of a project share (parcel, land use, adjacent parcel,
// inner contour): the points of the contour, the object number in the XML file, the
// back link to the project and the selection that shows the contour's vertices.
class ContourObject : public ModelObject {
public:
    // The contour: point keys into the project's pool, in order.
    QStringList ColMetric;
    // The object number in the XML file (the ULID of its polyline); drawn from the
    // project's counter each time the object is linked to a project.
    qint32 UNIDPol = 0;
    // The object is selected (property mSelected).
    bool lmSelected = false;

    // The owning project (a back link that does not own it), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }

    bool mSelected() const { return lmSelected; }
    // Selecting appends the object to the selection of the program's context (again on
    // every selection; deselecting leaves the list alone) and shows the contour's vertex
    // markers on the plan; deselecting hides them. Keys without a point are skipped.
    void setMSelected(bool selected);

    // Set by the plan's point picking when a click falls inside the contour; selection
    // sets it too; the drawing reads it.
    bool hitFlag() const { return m_hit; }
    void setHitFlag(bool hit) { m_hit = hit; }

    // --- Kept by the plan (src/plan), plain geometry the model gives no meaning ---
    // The contour's extents as last computed: all 0 until then, and kept while the
    // contour has no points.
    BoundingBox mBox{};
    // Where the label of a selected contour is centred (world metres); mCntX 0 means not
    // computed yet.
    double mCntX = 0;
    double mCntY = 0;
    // The bitmap positions of the contour's points at its last drawing (or of the move
    // and rotate previews, in window pixels); a click inside them selects the contour.
    std::vector<QPointF> mDevPts;
    // --- end kept by the plan ---

protected:
    // Keeps the project and, when there is one, draws the next object number from it and
    // takes its context; without one, the object leaves the selection.
    void linkTo(const std::shared_ptr<mProj>& project);
    std::shared_ptr<mProj> project() const { return m_linkProj.lock(); }
    // The owning project's XML document, where the object's blocks are made; null
    // without a project.
    XmlDoc* projectDocument() const;

private:
    // An object taken out of its project is no longer there to be selected: its vertex
    // markers go and the selection forgets it, so that neither the plan nor a command that
    // reads the selection (a catalogue) works on an object the project no longer holds.
    void leaveSelection();

    std::weak_ptr<mProj> m_linkProj;
    // The context of the program the object was made in, kept when the object leaves its
    // project; null while it never had one.
    ModelContext* m_context = nullptr;
    bool m_hit = false;
};
