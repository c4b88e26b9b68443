#pragma once

#include <array>
#include <optional>

#include "editors/SmejnikFields.h"
#include "editors/gui/SemForm.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class MaskEdBox;
class MultiLineBox;
class jTComboD;
class mSmejnik;

// The adjacent-parcel editor "Смежник": the description of the neighbouring land (the
// IN4 field NM, shown at once as the node's text in the tree), the choice between a
// natural person and a legal entity, and the neighbour's cadastral number, name, code,
// address and passport held in the adjacent parcel's AdjacentUnitInfo block
// (SmejnikFields). It takes no part in group editing: the selection mode is ignored.
// Every control sits on the one frame FraSmejnik, named as the dictionary assignments
// and the jump to a field name it ("txtSmejnik(2)", "jTSmejnik(1)").
class frmSmejnik : public SemForm {
    Q_OBJECT
public:
    explicit frmSmejnik(QWidget* parent = nullptr);

    // Empties every control and the read flag; the option pair and the lists stay.
    void ClearSemSmej();
    // Fills the controls from the adjacent parcel, which becomes app().curSemSmejnik;
    // changes nothing.
    void ReadSemSmej(mSmejnik& adjacent, bool selMode);
    // Writes back what the user changed while an object is read: the three members into
    // adjacent, the choice and the block into app().curSemSmejnik; a change marks the
    // project modified.
    void WriteSemSmej(mSmejnik& adjacent, bool selMode);
    // The tree calls it after every click on an adjacent parcel; it shows nothing.
    void ReadKoordKvSm() {}

protected:
    bool holdsEdits() const override { return m_shown && !(values() == *m_shown); }

private:
    void buildControls();
    void buildHeading(QGridLayout& grid);
    void buildAddress(QGridLayout& grid);
    void buildPassport(QGridLayout& grid);
    QLabel* label(const QString& caption, const QString& tip, bool bold = false);
    QLineEdit* textBox(int index, bool centred = false);
    jTComboD* codeList(int index, bool fromList = true);
    QFrame* separator(int index);
    void addRow(QGridLayout& grid, const QString& caption, const QString& tip, QWidget* control);
    void addLine(QGridLayout& grid, QWidget* widget);

    void showValues(const SmejnikValues& values);
    // The boxes whose values the adjacent parcel's block has no place for take no typing.
    void lockWhatHasNoPlace(const mSmejnik& adjacent);
    SmejnikValues values() const;
    void regionChosen(int index);
    void descriptionChanged();

    QGroupBox* m_frame = nullptr;
    MultiLineBox* m_description = nullptr;
    QButtonGroup* m_choice = nullptr;
    std::array<QRadioButton*, 2> m_options{};
    std::array<QLineEdit*, 11> m_txt{};
    std::array<jTComboD*, 6> m_lists{};
    MaskEdBox* m_passportDate = nullptr;
    int m_bold = 0;
    int m_plain = 0;
    // What the last read showed; the program is filling the controls (a read or a clear),
    // so their change handlers are not the user's.
    std::optional<SmejnikValues> m_shown;
    bool m_filling = false;
};
