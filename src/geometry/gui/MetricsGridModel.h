#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "model/ContourKeys.h"

struct Katalog;
class mPoint;
class mProj;

// The metrics editor's grid: a header row and one row per key of the shown contour. The
// name and the coordinates are read from the pool point when a cell is shown, so a refill
// costs one pass over the keys and nothing per cell; the number column and the catalogue
// columns are what the last refill, computation or deletion left there. The column headed
// "X" shows and edits the northing (Y_Full), the one headed "Y" the easting (X_Full).
class MetricsGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Name, InnerAngle, Direction, Length, North, East, ColumnCount };

    explicit MetricsGridModel(QObject* parent = nullptr);

    // One row per key of the contour from the project's pool (control points marked); a key
    // the pool lacks ends the filling there, the rows after it stay blank. The orientation
    // of the rounded coordinates, or nothing when it cannot be told.
    std::optional<bool> refill(const ContourKeys& contour, const std::shared_ptr<mProj>& project);
    // Only the header row.
    void clear();
    // Plain numbers and the catalogue's angles and lengths, row by row while the catalogue
    // reaches.
    void showKatalog(const Katalog& katalog);
    // The row leaves; the rows after it move up and every number is written plain.
    void removeRow(int row);
    // Adds a data row without a key when there is none (a new point's row).
    void ensureRow();
    // The number of a row written plain or with the control mark.
    void markRow(int row, bool control);
    // The text of the number column (a row without number is empty).
    QString numberText(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The validation of a typed cell: the name stored as typed, a coordinate read with "."
    // or ","; a text that is no number leaves the point alone. Every accepted edit marks
    // the project modified.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A cell was typed into (row and column of the view).
    void cellEdited(int row, int column);

private:
    struct Row {
        QString key;
        bool filled = false;
        bool control = false;
        bool plain = false;  // the number is written without the control mark
        QString inner;
        QString direction;
        QString length;
    };

    std::shared_ptr<mPoint> pointOf(const Row& row) const;
    QString cellText(const Row& row, int row1, int column) const;
    bool store(mPoint& point, int column, const QString& text);

    std::vector<Row> m_rows;
    std::shared_ptr<mProj> m_project;
    QString m_okrCoord;
};
