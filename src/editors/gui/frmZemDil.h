#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "editors/ParcelFieldTable.h"
#include "editors/ParcelInfoFields.h"
#include "editors/gui/SemForm.h"

class QLineEdit;
class QToolButton;
class jTComboD;
class mPolygon;
class mProj;

// The parcel editor "Ділянка": the parcel's IN4 fields on eight pages (ParcelFieldTable),
// the cadastral number built from the quarter's codes and the parcel part, and five values
// of its ParcelInfo block (ParcelInfoFields). Only what the user changed is written: in
// group mode each IN4 control keeps in its "Tag" property the value the group view
// showed, for one parcel the form remembers what it showed; the XML values are compared
// with what the read showed in either mode.
class frmZemDil : public SemForm {
    Q_OBJECT
public:
    explicit frmZemDil(QWidget* parent = nullptr);

    void ReadSemDilanka(mPolygon& parcel, bool selMode);
    void WriteSemDilanka(mPolygon& parcel, bool selMode);
    // Empties the bound controls and the read flag; tags, lists, locks and the page stay.
    void ClearSemDilanka();
    void FocusParcelNumber();

    // The lock of the parcel number (the two images beside the cadastral number).
    void unlockNumber();
    void lockNumber();
    // Area and perimeter measured again on the shown parcel's points.
    void recomputeArea();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control(const char* name) const;
    jTComboD* list(const char* name) const;
    QLineEdit* box(const char* name) const;
    QString valueOf(const ParcelFieldTable::Binding& row) const;
    void show(const ParcelFieldTable::Binding& row, const QString& value);
    void store(mPolygon& parcel, const ParcelFieldTable::Binding& row, const QString& value) const;
    static QString memberText(const mPolygon& parcel, const ParcelFieldTable::Binding& row);

    void showCadastralParts(const mProj& project, const mPolygon& parcel);
    void showXml(const ParcelInfoFields::Shown& shown);
    void showPurpose(const std::optional<QString>& text);
    ParcelInfoFields::Typed xmlValues() const;
    ParcelInfoFields::Typed changedXml() const;
    // True when it stored a value.
    bool writeIn4(mPolygon& parcel, bool selMode) const;

    void parcelPartChanged();
    void numberChanged();
    void purposeChosen();
    void putPurposeText();

    QHash<QString, QWidget*> m_byName;
    QLineEdit* m_parcelPart = nullptr;
    QLineEdit* m_number = nullptr;
    QToolButton* m_unfixed = nullptr;
    QToolButton* m_fixed = nullptr;
    // What the XML controls showed after the last read.
    std::optional<ParcelInfoFields::Typed> m_shownXml;
    // A read is filling the controls: their change handlers are the program's, not the
    // user's.
    bool m_reading = false;
};
