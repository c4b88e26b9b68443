/*
 * Test double that implements the attribute panel, plan view and metrics editor interfaces at
 * once, so one object can be handed to the tree controller and read back as a single QStringList.
 * Read calls go through read() and set app().flagSemLoaded, clear calls go through clear() and
 * reset it, and ShowSemForm sets app().flagSemVisible, so the controller sees the flags it would
 * see with the real pane. Calls made in group mode end in " group". Tests call take() between
 * steps to get only that step's calls, and shownContour keeps the last contour for checks the log
 * text cannot express.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "app/AppState.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "tree/AttributePanel.h"
#include "tree/MetricsEditor.h"
#include "tree/PlanView.h"

// Stands in for the attribute pane, the plan and the metrics editor, and writes every call
// the tree makes into one log, in order; it keeps the pane's flags as the panel does. An
// object is named by its key; a merged group object, which has none, by its description
// field in braces.
class RecordingParts : public AttributePanel, public PlanView, public MetricsEditor {
public:
    QStringList log;
    // The contour the metrics editor was given last.
    ContourKeys shownContour;

    void ShowSemForm(Editor editor) override
    {
        // int(editor) indexes these six names, so the order of Editor's values must match this
        // list.
        static const char* names[] = {"Kvartal", "TehDoc", "ZemVla", "ZemDil", "Ugodie", "Smejnik"};
        log << QStringLiteral("show ") + names[int(editor)];
        // Setting the flag here keeps the controller's later checks of flagSemVisible the same as
        // with the real pane.
        app().flagSemVisible = true;
    }
    // The form's key is ignored; only the fact of locking is logged.
    void LockShownForm(const QString&) override { log << "lock"; }

    void ReadKoordKv() override { log << "outline quarter"; }
    // The quarter has no key, so only the mode is added.
    void ReadSemKv(bool selMode) override { read("read quarter" + mode(selMode)); }
    void WriteSemKv(bool selMode) override { log << "write quarter" + mode(selMode); }
    void ClearSemKvartal() override { clear("clear quarter"); }

    // name() falls back to the registration number in braces when the key is empty; for example an
    // empty Doc_ID with FL_RegNomTechDoc "15" logs "read {15}". Writes log the raw key, so a
    // keyless object shows nothing after "write ".
    void ReadSemDoc(mDocument& d, bool selMode) override { read("read " + name(d.Doc_ID, d.FL_RegNomTechDoc) + mode(selMode)); }
    void WriteSemDoc(mDocument& d, bool selMode) override { log << "write " + d.Doc_ID + mode(selMode); }
    void ClearSemDoc() override { clear("clear document"); }

    void ReadSemVlasnik(mOwner& o, bool selMode) override { read("read " + name(o.Vl_ID, o.VP_PravVlasnDola) + mode(selMode)); }
    void WriteSemVlasnik(mOwner& o, bool selMode) override { log << "write " + o.Vl_ID + mode(selMode); }
    void ClearSemVlasnik() override { clear("clear owner"); }

    void ReadSemDilanka(mPolygon& p, bool selMode) override { read("read " + name(p.Pol_ID, p.TX_OpisUch) + mode(selMode)); }
    void WriteSemDilanka(mPolygon& p, bool selMode) override { log << "write " + p.Pol_ID + mode(selMode); }
    void ClearSemDilanka() override { clear("clear parcel"); }
    void FocusParcelNumber() override { log << "focus number"; }

    void ReadSemUgodie(mUgodie& u, bool selMode) override { read("read " + name(u.Ug_ID, u.LC_NomBudKv) + mode(selMode)); }
    void WriteSemUgodie(mUgodie& u, bool selMode) override { log << "write " + u.Ug_ID + mode(selMode); }
    void ClearSemUgodie() override { clear("clear land use"); }
    void ShowUgodieFrame(const QString& kind) override { log << "frame " + kind; }

    // Adjacent objects have no fallback field, so the key is logged as it stands.
    void ReadSemSmej(mSmejnik& s, bool selMode) override { read("read " + s.Smj_ID + mode(selMode)); }
    void WriteSemSmej(mSmejnik& s, bool selMode) override { log << "write " + s.Smj_ID + mode(selMode); }
    void ClearSemSmej() override { clear("clear adjacent"); }
    void ReadKoordKvSm() override { log << "outline adjacent"; }
    void GoToSemField(int fieldNumber, const QString& kindWord) override
    {
        // For example field 3 with the word "x" logs "flash 3 x".
        log << QStringLiteral("flash %1 %2").arg(fieldNumber).arg(kindWord);
    }

    void Redraw() override { log << "redraw"; }
    void cmndViewZoomFigure(ContourObject& figure) override { log << "zoom " + keyOf(figure); }

    void ReadKoordPolygon(ContourKeys contour, std::shared_ptr<ContourObject> owner) override
    {
        // Kept before logging so a test can inspect the list itself and not just its joined text.
        shownContour = contour;
        // A null contour logs "metrics " with no keys, and " of <key>" is added only when an owner
        // is given; contour {"1","2"} with parcel P_00001 logs "metrics 1,2 of P_00001".
        log << "metrics " + (contour ? contour->join(',') : QString()) + (owner ? " of " + keyOf(*owner) : QString());
    }
    void ClearAll() override { log << "metrics cleared"; }

    // The log since the last take, emptied.
    QStringList take()
    {
        // Copy first, then empty the log, so the next take starts from here.
        QStringList taken = log;
        log.clear();
        return taken;
    }

private:
    // The editor contract: a read sets app().flagSemLoaded, a clear resets it.
    void read(const QString& call)
    {
        app().flagSemLoaded = true;
        log << call;
    }
    void clear(const QString& call)
    {
        app().flagSemLoaded = false;
        log << call;
    }
    static QString mode(bool selMode) { return selMode ? QStringLiteral(" group") : QString(); }
    static QString name(const QString& key, const QString& field) { return key.isEmpty() ? '{' + field + '}' : key; }
    static QString keyOf(ContourObject& figure)
    {
        // Only parcels and land uses have a key here; any other ContourObject is logged as "?".
        if (auto* parcel = dynamic_cast<mPolygon*>(&figure)) return parcel->Pol_ID;
        if (auto* landUse = dynamic_cast<mUgodie*>(&figure)) return landUse->Ug_ID;
        return QStringLiteral("?");
    }
};
