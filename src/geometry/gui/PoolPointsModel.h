#pragma once

#include <QAbstractTableModel>
#include <memory>

class mProj;

// The points of a project's pool in pool order for the point picker: number (the point's
// position), "X" (northing), "Y" (easting), both bold, and the name. Cells are read from
// the pool when shown, so a pool of any size opens at once.
class PoolPointsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PoolPointsModel(QObject* parent = nullptr);

    // The project's pool, or nothing.
    void setProject(std::shared_ptr<mProj> project);
    // The pool position a row stands for.
    static constexpr int PositionRole = Qt::UserRole;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString cellText(int position, int column) const;

    std::shared_ptr<mProj> m_project;
};
