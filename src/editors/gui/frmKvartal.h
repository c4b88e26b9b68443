#pragma once

#include <array>
#include <memory>

#include "editors/gui/SemForm.h"

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class MaskEdBox;
class SemPages;
class jTComboD;
class jTxtGreyD;
struct ExecutorValues;
struct QuarterFieldValues;
struct QuarterHeaderValues;

// The quarter editor "Квартал": the current project's quarter on five pages. Page 1 holds
// the quarter's own fields (KOATUU code with its region, district and council lists, zone,
// quarter, the systems, area, perimeter, the officials), page 2 the outline and the two
// statistics lists, pages 3 and 4 the executing organisation and its address, page 5 the
// file's service data. Reading and writing go in two stages: the project's fields
// (QuarterFields), then the header of its XML document (QuarterHeader). The selection
// mode is ignored: the quarter is never edited in a group.
class frmKvartal : public SemForm {
    Q_OBJECT
public:
    explicit frmKvartal(QWidget* parent = nullptr);
    ~frmKvartal() override;

    void ClearSemKvartal();
    // Fills the controls from app().curProj, changing nothing; a project without
    // documents shows the executor's two boxes empty and the rest as usual.
    void ReadSemKv(bool selMode);
    // Stores what the user changed since the read, and then marks the project modified.
    void WriteSemKv(bool selMode);
    // The outline list from the project's outline.
    void ReadKoordKv();
    void FillStatKv();
    void FillStatKvUg();

    // "Создать квартал": the outline from the parcels, its list, area and perimeter.
    void CreateKvartal();
    // The recompute label: area and perimeter from the outline.
    void CompSQkv();
    // "Читать из опций" (0) and "Сохранить в ..." (2).
    void ReadOption(int index);

    // The quarter has no neighbours to step to: the form's key-down does nothing.
    bool formKeyDown(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) override { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool holdsEdits() const override;

private:
    // "Сохранить в ...": the executor shown into the firm register window.
    void offerToRegister();
    void buildQuarterPage(QFrame& page);
    void buildPropertiesPage(QFrame& page);
    void buildExecutorPage(QFrame& page);
    void buildAddressPage(QFrame& page);
    void buildXmlPage(QFrame& page);
    QGridLayout* gridOf(QFrame& page);
    QLabel* heading(QGridLayout& grid, const QString& caption);
    void addRow(QGridLayout& grid, const QString& caption, QWidget* control);
    QLineEdit* textBox(QFrame& page, const QString& name, int maxLength = 0, bool centred = false);
    QLineEdit* exec(QFrame& page, int index, bool centred = false);
    jTComboD* codeList(QFrame& page, const QString& name, int style = 2);
    MaskEdBox* dateBox(QFrame& page, const QString& name, const QString& tag);
    QTreeWidget* listView(QFrame& page, const QString& name, const QStringList& headers);
    void connectEvents();

    void showFields(const QuarterFieldValues& values);
    QuarterFieldValues fieldValues() const;
    void showHeader(const QuarterHeaderValues& values);
    QuarterHeaderValues headerValues() const;
    void showExecutor(const ExecutorValues& values);
    ExecutorValues executorValues() const;
    void showAreaAndPerimeter();

    void refillDistricts();
    void refillCouncils();
    void koatuuKeyUp(int box, int key, bool keypad);
    void regionChosen();
    void districtChosen();
    void councilChosen();
    void systemChosen();
    void parameterChanged();
    void companyChosen();
    void statListDoubleClicked();

    void openCellEditor(QTreeWidgetItem* item, int column);
    void finishCellEdit();
    void closeCellEditor();

    SemPages* m_pages = nullptr;
    std::array<QLineEdit*, 4> m_koatuu{};
    QLineEdit* m_zone = nullptr;
    QLineEdit* m_quarter = nullptr;
    jTComboD* m_region = nullptr;
    jTComboD* m_district = nullptr;
    jTComboD* m_council = nullptr;
    jTComboD* m_system = nullptr;
    jTxtGreyD* m_parameter = nullptr;
    jTComboD* m_heights = nullptr;
    jTComboD* m_areaUnit = nullptr;
    QLineEdit* m_area = nullptr;
    QLineEdit* m_perimeter = nullptr;
    QToolButton* m_recompute = nullptr;
    jTComboD* m_localHead = nullptr;
    jTComboD* m_landHead = nullptr;
    jTComboD* m_receiver = nullptr;
    QPushButton* m_createQuarter = nullptr;

    QTreeWidget* m_outline = nullptr;
    QTreeWidget* m_stats = nullptr;
    QTreeWidget* m_landStats = nullptr;
    QLabel* m_landHeading = nullptr;
    QLineEdit* m_cellEdit = nullptr;
    QTreeWidgetItem* m_editedRow = nullptr;
    int m_editedColumn = 0;

    jTComboD* m_company = nullptr;
    QLineEdit* m_executorName = nullptr;
    std::array<QLineEdit*, 20> m_exec{};
    MaskEdBox* m_licenseDate = nullptr;
    MaskEdBox* m_chiefDate = nullptr;
    MaskEdBox* m_executorDate = nullptr;
    std::array<QPushButton*, 3> m_readOption{};

    MaskEdBox* m_fileDate = nullptr;
    QLineEdit* m_formatVersion = nullptr;
    QLineEdit* m_fileId = nullptr;
    QLineEdit* m_software = nullptr;
    QLineEdit* m_softwareVersion = nullptr;

    // The values the last read showed.
    std::unique_ptr<QuarterFieldValues> m_shownFields;
    std::unique_ptr<QuarterHeaderValues> m_shownHeader;
};
