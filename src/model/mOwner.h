#pragma once

#include <QString>
#include <memory>

#include "model/ModelObject.h"
#include "platform/xml/XmlDoc.h"

class mProj;

// An owner or land user, created through its project's cOwners.
class mOwner : public ModelObject {
public:
    // Key in the project's colOwners.
    QString Vl_ID;
    // The owner's LegalModeInfo element, made by cOwners.Add in the current project's document.
    XmlElem LegalModeInfo;

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

    // Fills the owner's LegalModeInfo element with its children.
    void CreateXMLLegalModeInfo(XmlElem legalModeInfo);

private:
    std::weak_ptr<mProj> m_linkProj;
};
