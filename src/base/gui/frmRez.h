#pragma once

#include <QWidget>
#include <memory>

class BaseRecord;
class QTreeWidget;
class QTreeWidgetItem;
class SplitterBar;

// "Выбранные": the base records found at the point picked on the plan (upper list) and the
// field lines of the record clicked there (lower list). A window of its own beside the main
// window, not modal.
class frmRez : public QWidget {
    Q_OBJECT
public:
    explicit frmRez(QWidget* parent = nullptr);

    // Refills the upper list from the two shared sets' picked records (IN4 first) and
    // empties the lower one.
    void RefreshlistF();
    // Fills the lower list with the record's field lines; a record of another kind, or
    // none, leaves it empty.
    void RefreshlistS(const std::shared_ptr<BaseRecord>& tekR);

    QWidget* picF = nullptr;
    QTreeWidget* lstF = nullptr;
    SplitterBar* imgSplitterV = nullptr;
    QWidget* picS = nullptr;
    QTreeWidget* lstS = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static QTreeWidget* list(QWidget* parent, const char* name, const QString& header);
    void addPicked(const std::vector<std::shared_ptr<BaseRecord>>& picked, QChar keyLetter);
    void itemClicked(QTreeWidgetItem* item);
    void placePanes(int upperHeightPixels);
    void splitterStep(int stepTwips);
};
