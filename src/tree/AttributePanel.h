#pragma once

#include <QString>

class mDocument;
class mOwner;
class mPolygon;
class mSmejnik;
class mUgodie;

// The attribute pane as the object tree drives it: six editors, one per object kind,
// each with a read, a write and a clear. selMode is false for one object; true for a
// group, when the read keeps every shown value and the write stores only the fields the
// user changed since. A write does nothing unless an object was read since the last clear.
class AttributePanel {
public:
    enum class Editor { Kvartal, TehDoc, ZemVla, ZemDil, Ugodie, Smejnik };

    virtual ~AttributePanel() = default;

    // Brings the editor to the front of the pane and marks the pane shown.
    virtual void ShowSemForm(Editor editor) = 0;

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
