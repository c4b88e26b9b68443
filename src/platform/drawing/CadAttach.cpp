/*
 * Binds the program's CAD references to a running CadApplication. attach shows the wait window and
 * clears the references, then connect fills the application, active drawing, utility and selection
 * set in that order, each read from the one before. A CadError from any step returns false with
 * the wait window hidden; only a complete connect sets the ready flag of the chosen flavour.
 */
#include "platform/drawing/CadAttach.h"

#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadReferences.h"
#include "platform/drawing/CadSelectionSet.h"
#include "platform/drawing/CadUtility.h"
#include "platform/ui/WaitWindow.h"

namespace CadAttach {

namespace {

const QString ProgramSet = QStringLiteral("SelS");

void clear(Flavour flavour, CadReferences& refs)
{
    // Both ready flags go off first, so a failed attach leaves neither CAD marked ready; the
    // nanoCAD drawing reference is cleared only for that flavour.
    refs.flagAcadReady = false;
    refs.flagNanoReady = false;
    refs.acadApp.reset();
    refs.acadDoc.reset();
    refs.acadSelSet.reset();
    refs.acadUtil.reset();
    refs.acadEnt.reset();
    if (flavour == Flavour::NanoCad) refs.nanoDoc.reset();
}

// A drawing whose first set bears another name keeps it as the program's set; a first set
// named "SelS" is made anew, empty.
void takeSelectionSet(CadDocument& drawing, CadReferences& refs)
{
    CadSelectionSets& sets = drawing.SelectionSets();
    if (sets.Count() > 0) {
        const CadRef<CadSelectionSet> first = sets.Item(0);
        if (first->Name() != ProgramSet) {
            refs.acadSelSet = first;
            return;
        }
        first->Delete();
    }
    refs.acadSelSet = sets.Add(ProgramSet);
}

void connect(Flavour flavour, CadApplication& host, CadReferences& refs)
{
    refs.acadApp = host.shared_from_this();
    if (flavour == Flavour::NanoCad) {
        // For nanoCAD a new drawing is made before the active one is read, since NewDocument makes
        // it active; a host that refuses new drawings throws here and the attach fails.
        host.NewDocument();
        refs.nanoApp = refs.acadApp;
    }
    refs.cadAppName = refs.acadApp->Name();
    refs.acadDoc = refs.acadApp->ActiveDocument();
    if (flavour == Flavour::NanoCad) refs.nanoDoc = refs.nanoApp->ActiveDocument();
    refs.acadUtil = refs.acadDoc->Utility();
    refs.cadPt1.z = 0.0;
    takeSelectionSet(*refs.acadDoc, refs);
}

}  // namespace

bool attach(Flavour flavour, CadApplication& host, CadReferences& refs, WaitWindow& wait)
{
    wait.show(flavour == Flavour::AutoCad ? QStringLiteral("Инициализация AutoCAD") : QStringLiteral("Инициализация nanoCAD"),
              QStringLiteral("Пожалуйста, подождите..."));
    clear(flavour, refs);
    try {
        connect(flavour, host, refs);
    } catch (const CadError&) {
        wait.hide();
        return false;
    }
    (flavour == Flavour::AutoCad ? refs.flagAcadReady : refs.flagNanoReady) = true;
    wait.hide();
    return true;
}

}  // namespace CadAttach
