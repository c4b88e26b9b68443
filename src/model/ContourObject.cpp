/*
 * Keeps a contour object's selection and project link in step. Selecting adds the object to the
 * context's selection and shows its vertices in the owning project's pool. Unlinking takes the
 * object out of the selection.
 */
#include "model/ContourObject.h"

#include "model/ModelContext.h"
#include "model/mProj.h"

void ContourObject::setMSelected(bool selected)
{
    lmSelected = selected;
    m_hit = selected;
    if (selected && m_context) {
        // An object not owned by a shared_ptr fails the lock and is not added.
        if (auto self = weak_from_this().lock()) m_context->colSelected.push_back(std::move(self));
    }
    if (const auto owner = project()) owner->colPoints.setVisible(ColMetric, selected);
}

void ContourObject::linkTo(const std::shared_ptr<mProj>& project)
{
    // This runs before m_linkProj changes, so setMSelected(false) can still hide the vertices in
    // the old project.
    if (!project) leaveSelection();
    m_linkProj = project;
    if (!project) return;
    UNIDPol = project->ObjectIDSerial();
    if (project->givenContext()) m_context = project->givenContext();
}

XmlDoc* ContourObject::projectDocument() const
{
    const auto owner = project();
    return owner ? &owner->mDOMDocument : nullptr;
}

void ContourObject::leaveSelection()
{
    if (lmSelected) setMSelected(false);
    if (!m_context) return;
    // Removes every entry for this object, including the repeats left by earlier reselection.
    std::erase_if(m_context->colSelected, [this](const std::shared_ptr<ModelObject>& object) { return object.get() == this; });
}
