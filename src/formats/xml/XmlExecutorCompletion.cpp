#include "formats/xml/XmlExecutorCompletion.h"

#include "formats/xml/XmlReadContext.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

namespace XmlExecutorCompletion {

namespace {

const QString kExecutor = QStringLiteral("//InfoLandWork/Executor");

XmlElem nthChild(XmlElem parent, int position)
{
    XmlElem child = parent.first_child();
    for (int i = 1; child && i < position; ++i) child = child.next_sibling();
    return child;
}

// Moves element before the parent's child at position (from 1), or to the end when the
// parent has fewer children; an element moved before itself stays.
void moveBeforeChild(XmlElem parent, XmlElem element, int position)
{
    const XmlElem reference = nthChild(parent, position);
    if (reference == element) return;
    if (reference)
        XmlOps::insertBefore(parent, element, reference);
    else
        XmlOps::appendChild(parent, element);
}

// Inserts element right after anchor; at the end of parent without an anchor.
void insertAfter(XmlElem parent, XmlElem element, XmlElem anchor)
{
    if (anchor && anchor.next_sibling())
        XmlOps::insertBefore(parent, element, anchor.next_sibling());
    else
        XmlOps::appendChild(parent, element);
}

void completeInfoLandWork(XmlReadContext& ctx)
{
    const XmlElem root = ctx.root();
    if (!XmlOps::selectSingle(root, QStringLiteral("//InfoLandWork")))
        ctx.create(XmlOps::selectSingle(root, QStringLiteral("//AdditionalPart")), QStringLiteral("InfoLandWork"));
    if (const XmlElem executor = XmlOps::selectSingle(root, kExecutor)) ctx.project().Executor = executor;
}

void completeCodes(XmlReadContext& ctx)
{
    const XmlElem root = ctx.root();
    const XmlElem executor = XmlOps::selectSingle(root, kExecutor);
    const XmlElem edrpou = XmlOps::selectSingle(root, kExecutor + QStringLiteral("/EDRPOU"));
    const XmlElem taxNumber = XmlOps::selectSingle(root, kExecutor + QStringLiteral("/TaxNumber"));
    XmlDoc& doc = ctx.doc();
    if (!edrpou && taxNumber) {
        XmlOps::insertBefore(taxNumber.parent(), doc.createElement(QStringLiteral("EDRPOU")), taxNumber);
    } else if (!edrpou && executor) {
        const XmlElem newEdrpou = doc.createElement(QStringLiteral("EDRPOU"));
        insertAfter(executor, newEdrpou, executor.child("CompanyName"));
        insertAfter(executor, doc.createElement(QStringLiteral("TaxNumber")), newEdrpou);
    } else if (edrpou && !taxNumber) {
        insertAfter(edrpou.parent(), doc.createElement(QStringLiteral("TaxNumber")), edrpou);
    }
}

void completeQualification(XmlReadContext& ctx, const QString& path)
{
    const XmlElem qualification = XmlOps::selectSingle(ctx.root(), path);
    if (!qualification) return;
    for (const char* name : {"QualificationDate", "QualificationNumber"}) {
        if (!qualification.child(name))
            moveBeforeChild(qualification, ctx.doc().createElement(QLatin1String(name)), 2);
    }
    moveBeforeChild(qualification, qualification.child("QualificationNumber"), 2);
    moveBeforeChild(qualification, qualification.child("QualificationDate"), 3);
}

void completeAddress(XmlReadContext& ctx)
{
    const XmlElem address = XmlOps::selectSingle(ctx.root(), kExecutor + QStringLiteral("/Address"));
    if (address && !address.child("ZIP"))
        moveBeforeChild(address, ctx.doc().createElement(QStringLiteral("ZIP")), 2);
}

}  // namespace

void Complete(XmlReadContext& ctx)
{
    completeInfoLandWork(ctx);
    completeCodes(ctx);
    completeQualification(ctx, kExecutor + QStringLiteral("/Chief/Qualification"));
    completeQualification(ctx, kExecutor + QStringLiteral("/Executor/Qualification"));
    completeAddress(ctx);
}

}  // namespace XmlExecutorCompletion
