#pragma once

#include <QAbstractTableModel>
#include <vector>

class CheckStore;

// The rows of the findings list: positions into the store in the order shown, so that a
// large run costs one integer per row. Each row shows its number in the list, the kind
// word, the name and, after the status picture, the text; Qt::UserRole gives the key.
class FindingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FindingsModel(const CheckStore& store, QObject* parent = nullptr);

    // Appends the rows the filter lets through after those shown.
    void Fill_lstRep(bool flagRed, bool flagYellow, bool flagGreen, bool flagSort);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const CheckStore& m_store;
    std::vector<qint32> m_rows;
};
