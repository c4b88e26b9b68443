#pragma once

#include <QString>

class mDocument;
class mOwner;
class mPolygon;
class mSmejnik;
class mUgodie;

// The attribute pane as the object tree drives it: six editors, one per object kind,
// each with a read, a write and a clear. The contract every editor keeps:
// - Read (object, selMode): sets app().flagSemLoaded before it touches a control (change
//   handlers that run while the controls fill see it set); the land-use, owner,
//   documentation and adjacent-parcel reads reset app().curSemSmejnik (the last one then
//   sets it to its object); fills the controls from the object's IN4 members, then from
//   its own XML block; in group mode (selMode true, the object a merged copy of no
//   project) keeps in each control's tag the value it shows; last, sets app().flagModify
//   and the current project's modified mark, so showing an object marks it modified.
// - Write (object, selMode): nothing while app().flagSemLoaded is false (after a clear,
//   before any read, after a file was opened), so empty controls never reach an object.
//   One object: every control into the IN4 members, then into the XML block (making only
//   the elements the editor names as made when missing). Group: only IN4 members whose
//   control differs from its tag, and no XML. Changes no flag and no modified mark.
// - Clear (): clears app().flagSemLoaded first, then empties the controls; tags stay.
// The tree always writes the object shown, clears its editor, shows the clicked kind's
// editor and reads the clicked object, in that order. The quarter and adjacent-parcel
// editors ignore selMode: the tree never gives them a group.
class AttributePanel {
public:
    enum class Editor { Kvartal, TehDoc, ZemVla, ZemDil, Ugodie, Smejnik };

    virtual ~AttributePanel() = default;

    // Brings the editor to the front of the pane and marks the pane shown.
    virtual void ShowSemForm(Editor editor) = 0;
    // The editor on show takes no input until the next ShowSemForm, and says why: it
    // stands for a group whose members cannot be edited together, so nothing typed there
    // could reach an object.
    virtual void LockShownForm(const QString& reason) = 0;

    // The quarter: its outline, then its card.
    virtual void ReadKoordKv() = 0;
    virtual void ReadSemKv(bool selMode) = 0;
    virtual void WriteSemKv(bool selMode) = 0;
    virtual void ClearSemKvartal() = 0;

    virtual void ReadSemDoc(mDocument& document, bool selMode) = 0;
    virtual void WriteSemDoc(mDocument& document, bool selMode) = 0;
    virtual void ClearSemDoc() = 0;

    virtual void ReadSemVlasnik(mOwner& owner, bool selMode) = 0;
    virtual void WriteSemVlasnik(mOwner& owner, bool selMode) = 0;
    virtual void ClearSemVlasnik() = 0;

    virtual void ReadSemDilanka(mPolygon& parcel, bool selMode) = 0;
    virtual void WriteSemDilanka(mPolygon& parcel, bool selMode) = 0;
    virtual void ClearSemDilanka() = 0;
    // Puts the focus on the parcel-number part of the cadastral number.
    virtual void FocusParcelNumber() = 0;

    virtual void ReadSemUgodie(mUgodie& landUse, bool selMode) = 0;
    virtual void WriteSemUgodie(mUgodie& landUse, bool selMode) = 0;
    virtual void ClearSemUgodie() = 0;
    // Brings forward the frame of a land-use kind ("Угодье", "Оренда", "Ограничение",
    // "Суборенда"); another text brings none.
    virtual void ShowUgodieFrame(const QString& kind) = 0;

    virtual void ReadSemSmej(mSmejnik& adjacent, bool selMode) = 0;
    virtual void WriteSemSmej(mSmejnik& adjacent, bool selMode) = 0;
    virtual void ClearSemSmej() = 0;
    virtual void ReadKoordKvSm() = 0;

    // The jump from a check finding: flashes the editor control that holds the field
    // numbered fieldNumber of an object of the kind word ("Участок", "Смежник", ...).
    // Nothing while a flash runs, nor for a kind or number without a control.
    virtual void GoToSemField(int fieldNumber, const QString& kindWord)
    {
        Q_UNUSED(fieldNumber);
        Q_UNUSED(kindWord);
    }
};
