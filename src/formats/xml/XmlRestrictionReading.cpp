// Restrictions of the owner's rights: every "RestrictionInfo" block of the file.
#include <QStringList>

#include "formats/xml/XmlLandRightsReading.h"
#include "formats/xml/XmlReadContext.h"
#include "formats/xml/XmlReadParts.h"
#include "model/mUgodie.h"
#include "model/mdlPreobr.h"
#include "platform/xml/XmlOps.h"

namespace XmlReadParts {

namespace {

using XmlLandRightsReading::ensure;

// Adds an empty Time below term, holding an empty start date, expiration date and duration, each
// marked as a placeholder by ctx.create.
void addTime(XmlReadContext& ctx, XmlElem term)
{
    const XmlElem time = ctx.create(term, QStringLiteral("Time"));
    for (const char* name : {"StartDate", "ExpirationDate", "Duration"}) ctx.create(time, QLatin1String(name));
}

// The block lacks the elements its editor and checks address: they are added, empty.
void completeRestriction(XmlReadContext& ctx, mUgodie& restriction, XmlElem block)
{
    // These queries start with "//". Per XmlOps, from an attached block they search the whole
    // document, not only this block.
    const XmlElem entitlement = XmlOps::selectSingle(block, QStringLiteral("//RestrictionEntitlement"));
    const XmlElem term = XmlOps::selectSingle(block, QStringLiteral("//RestrictionTerm"));
    const XmlElem registrationDate = XmlOps::selectSingle(block, QStringLiteral("//RegistrationDate"));
    const XmlElem registrationNumber = XmlOps::selectSingle(block, QStringLiteral("//RegistrationNumber"));

    const QStringList documentParts{QStringLiteral("DocumentType"), QStringLiteral("DocumentName"),
                                    QStringLiteral("DocumentDate")};
    // A missing entitlement is built whole with its three document parts; otherwise ensure is
    // called for each part with the existing entitlement.
    if (!entitlement) {
        const XmlElem created = ctx.create(block, QStringLiteral("RestrictionEntitlement"));
        for (const QString& name : documentParts) ctx.create(created, name);
    } else {
        for (const QString& name : documentParts) ensure(ctx, block, QStringLiteral("//") + name, entitlement, name);
    }

    // A new term gets an empty Permanent and an empty Time, so both forms of term are present.
    if (!term) {
        const XmlElem created = ctx.create(block, QStringLiteral("RestrictionTerm"));
        ctx.create(created, QStringLiteral("Permanent"));
        addTime(ctx, created);
    } else {
        ensure(ctx, block, QStringLiteral("//Permanent"), term, QStringLiteral("Permanent"));
        // The term is the permanent one's text, or else the duration of the dated one.
        XmlReadContext::copyText(block, QStringLiteral("//Permanent"), restriction.LS_ObmPravVlas3_Termin);
        // For example, an empty Permanent with a Time present takes the term from Duration.
        // Without a Time, an empty one is added, and the term stays as Permanent gave it.
        if (XmlOps::selectSingle(block, QStringLiteral("//Time"))) {
            if (restriction.LS_ObmPravVlas3_Termin.isEmpty())
                XmlReadContext::copyText(block, QStringLiteral("//Duration"), restriction.LS_ObmPravVlas3_Termin);
        } else {
            addTime(ctx, term);
        }
    }

    // Each of these is added empty only when missing. readRestrictionFields has already read their
    // values.
    if (!registrationDate) ctx.create(block, QStringLiteral("RegistrationDate"));
    if (!registrationNumber) ctx.create(block, QStringLiteral("RegistrationNumber"));
}

void readRestrictionFields(XmlReadContext& ctx, mUgodie& restriction, XmlElem block)
{
    XmlReadContext::copyText(block, QStringLiteral("//RestrictionCode"), restriction.LS_ObmPravVlas1_Kod);
    QString documentType;
    // The kind letter is set only when a DocumentType element exists; an empty type still goes
    // through DocKindLetter.
    if (XmlReadContext::copyText(block, QStringLiteral("//RestrictionEntitlement/DocumentType"), documentType))
        restriction.LS_ObmPravVlas2_PidstVst = mdlPreobr::DocKindLetter(documentType);
    XmlLandRightsReading::readDate(block, QStringLiteral("//RegistrationDate"), restriction.LS_ObmPravVlas4_DataReg);
    XmlReadContext::copyText(block, QStringLiteral("//RegistrationNumber"), restriction.LS_ObmPravVlas5_RegNomDoc);
    // Completion runs last, after the code, document kind, registration date and number have been
    // read.
    completeRestriction(ctx, restriction, block);
}

}  // namespace

void ReadRestrictions(XmlReadContext& ctx)
{
    // Each RestrictionInfo of the document goes to readBlocks with the restriction kind, its
    // setter and the Externals/Internals path. The callback ignores its int argument.
    XmlLandRightsReading::readBlocks(ctx, XmlOps::selectNodes(ctx.root(), QStringLiteral("//RestrictionInfo")),
                                     {mUgodie::kRestriction, &mUgodie::setRestrictionInfo,
                                      QStringLiteral("//Externals/Internals"), false},
                                     [&ctx](mUgodie& restriction, XmlElem block, int) {
                                         readRestrictionFields(ctx, restriction, block);
                                     });
}

}  // namespace XmlReadParts
