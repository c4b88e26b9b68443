/*
 * Implements the two link checks declared in ProjectConsistency.h by walking the project's
 * documents, parcels, owners and land uses and adding one line of text per problem. danglingKeys
 * passes every stored key to checkNamed, which looks the key up in the collection it should name.
 * oneSidedLinks looks the other object up and compares its back-reference. It reports only when
 * that object exists, so a key naming nothing is reported by danglingKeys alone and one broken
 * link never appears in both lists. Neither function changes the project.
 */
#include "ProjectConsistency.h"

#include "model/mProj.h"

namespace ProjectConsistency {

namespace {

template <class Collection>
void checkNamed(QStringList& findings, const QString& holder, const QString& key, const Collection& collection)
{
    // An empty key counts as no link and is not reported. A key that finds nothing yields a line
    // of the form "<holder> names missing <key>".
    if (!key.isEmpty() && !collection.Item(key)) findings << holder + QStringLiteral(" names missing ") + key;
}

}  // namespace

QStringList danglingKeys(const mProj& project)
{
    QStringList findings;
    for (const auto& document : project.colDocuments) {
        for (const QString& key : document->LinkPolygon.keys()) checkNamed(findings, document->Doc_ID, key, project.colPolygons);
        for (const QString& key : document->LinkOwner.keys()) checkNamed(findings, document->Doc_ID, key, project.colOwners);
    }
    for (const auto& parcel : project.colPolygons) {
        for (const QString& key : parcel->ColUgodie.keys()) checkNamed(findings, parcel->Pol_ID, key, project.colUgodies);
        checkNamed(findings, parcel->Pol_ID, parcel->LinkDoc, project.colDocuments);
    }
    for (const auto& owner : project.colOwners) checkNamed(findings, owner->Vl_ID, owner->LinkDoc, project.colDocuments);
    for (const auto& landUse : project.colUgodies) checkNamed(findings, landUse->Ug_ID, landUse->LinkPol, project.colPolygons);
    return findings;
}

QStringList oneSidedLinks(const mProj& project)
{
    QStringList findings;
    // Each finding reads "<first key> / <second key>", with the side that holds the link first.
    const auto mismatch = [&findings](const QString& a, const QString& b) { findings << a + QStringLiteral(" / ") + b; };
    for (const auto& document : project.colDocuments) {
        for (const QString& key : document->LinkPolygon.keys())
            if (const auto parcel = project.colPolygons.Item(key); parcel && parcel->LinkDoc != document->Doc_ID)
                mismatch(document->Doc_ID, key);
        for (const QString& key : document->LinkOwner.keys())
            if (const auto owner = project.colOwners.Item(key); owner && owner->LinkDoc != document->Doc_ID)
                mismatch(document->Doc_ID, key);
    }
    for (const auto& parcel : project.colPolygons) {
        // Checked from the parcel's side as well, because a parcel can name a document that does
        // not list it even when no document lists the parcel at all.
        if (const auto document = project.colDocuments.Item(parcel->LinkDoc); document && !document->LinkPolygon.Exists(parcel->Pol_ID))
            mismatch(parcel->Pol_ID, parcel->LinkDoc);
        for (const QString& key : parcel->ColUgodie.keys())
            if (const auto landUse = project.colUgodies.Item(key); landUse && landUse->LinkPol != parcel->Pol_ID)
                mismatch(parcel->Pol_ID, key);
    }
    // Same reverse check for owners: the document an owner names must list that owner's Vl_ID.
    for (const auto& owner : project.colOwners)
        if (const auto document = project.colDocuments.Item(owner->LinkDoc); document && !document->LinkOwner.Exists(owner->Vl_ID))
            mismatch(owner->Vl_ID, owner->LinkDoc);
    return findings;
}

}  // namespace ProjectConsistency
