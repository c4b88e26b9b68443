#pragma once

#include "platform/xml/XmlRemovalLog.h"

// The pruning rules of the blocks whose emptiness is judged from several of their
// elements: the state act, leases and subleases, restrictions and the legal mode.
namespace XmlPruneBlocks {

// A state act without a type goes whole; otherwise its unfilled signers, delivery
// person, entitlement document and marks go.
void pruneStateAct(XmlRemovalLog& log, XmlElem stateAct);

// A lessee keeps one identity: the legal entity when its code is filled, else the
// natural person when its tax number is; with neither, both forms stay. Unfilled term,
// rent and registration data go, and the block goes when nothing is left in it.
void pruneLease(XmlRemovalLog& log, XmlElem lease);
void pruneSublease(XmlRemovalLog& log, XmlElem sublease);

// Beneficiaries without any value, empty persons of the entitlement and unfilled dates, numbers
// and terms go; the block goes when nothing is left in it. Each restriction keeps only
// the persons written into it.
void pruneRestriction(XmlRemovalLog& log, XmlElem restriction);

// The legal mode block (the first of the tree): its empty grantee and grantor forms go,
// and the whole block goes when it is empty or has no type.
void pruneLegalMode(XmlRemovalLog& log, XmlElem legalMode);

}  // namespace XmlPruneBlocks
