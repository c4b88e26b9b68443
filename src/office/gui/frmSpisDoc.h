#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Список Документов": the user checks which entries of the document dictionary a technical
// documentation lists, stores the checked set under a name in the template file
// (DocumentListTemplates) or recalls one, and "OK" puts the checked entries into the
// calling editor's list. The dialog deletes itself when it closes.
//
// The calling editor's list (lstParent) is a QTreeWidget with the columns code and title;
// each row carries the dictionary key (TagRole) and the row key "b" + key (KeyRole) in the
// data of its first column, as the dialog's own rows do.
class frmSpisDoc : public QDialog {
    Q_OBJECT
public:
    static constexpr int TagRole = Qt::UserRole;
    static constexpr int KeyRole = Qt::UserRole + 1;

    // The documentation editor's "add": the dialog over owner, its checks synchronised with
    // the editor's list, shown modeless.
    static frmSpisDoc* showFor(QTreeWidget* lstParent, QWidget* owner);
    // Makes showFor the editor's chooser (app().hooks.chooseDocuments); call once at start.
    static void install();

    // Loads the dictionary and the set names.
    explicit frmSpisDoc(QWidget* owner = nullptr);

    // The list "OK" fills; while it is null, "OK" and the synchronisation do nothing.
    QPointer<QTreeWidget> lstParent;

    // The controls, named as in the layout, for the dialog's own use and for tests.
    QComboBox* cmbTemplate = nullptr;
    QPushButton* Command1 = nullptr;  // "Сохранить"
    QPushButton* Command2 = nullptr;  // "Удалить"
    QComboBox* cmbFontch = nullptr;
    QTreeWidget* lstSpis = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // The entry list from the dictionary.
    void sprRead();
    // The set names into cmbTemplate; left as it was when the file cannot be read.
    void readTemplate();
    // Checks exactly the codes of the sets of that name.
    void loadTempl(const QString& name);
    // Stores the checked rows' keys under the name.
    void saveTempl(const QString& name);
    // Removes the sets named as cmbTemplate's text.
    void delNode();
    // Checks the entries whose codes the rows of lstParent hold, and no other.
    void sincList();

    void Command1_Click();
    void Command2_Click();
    void cmbFontch_Click(int index);
    void btnOK_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void placeTopRow();
    void clearChecks();
    QTreeWidgetItem* rowByKey(const QString& rowKey) const;
    QTreeWidgetItem* rowByText(const QString& code) const;
    QList<QTreeWidgetItem*> checkedRows() const;
    // A failed write loses what the user meant to keep: it is told, with the file and why.
    void tellUnwritten(const QString& path, const QString& error);

    QLabel* lblTemplate = nullptr;
    QLabel* lblFont = nullptr;
};
