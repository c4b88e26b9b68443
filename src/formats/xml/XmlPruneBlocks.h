#pragma once

#include "platform/xml/XmlDoc.h"

// The pruning rules of the blocks whose emptiness is judged from several of their
// elements: the state act, leases and subleases, restrictions and the legal mode.
namespace XmlPruneBlocks {

// A state act without a type goes whole; otherwise its unfilled signers, delivery
// person, entitlement document and marks go.
void pruneStateAct(XmlElem stateAct);

// A lessee keeps one identity: the legal entity when its code is filled, else the
// natural person when its tax number is; with neither, both forms stay. Unfilled term,
// rent and registration data go, and the block goes when nothing is left in it.
void pruneLease(XmlElem lease);
void pruneSublease(XmlElem sublease);

// Unnamed beneficiaries, empty persons of the entitlement and unfilled dates, numbers
// and terms go; the block goes when nothing is left in it. Each restriction keeps only
// the persons written into it.
void pruneRestriction(XmlElem restriction);

// The legal mode block (the first of the tree): its empty grantee and grantor forms go,
// and the whole block goes when it is empty or has no type.
void pruneLegalMode(XmlElem legalMode);

}  // namespace XmlPruneBlocks
