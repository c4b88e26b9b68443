#pragma once

#include <QObject>

class QMdiArea;
class QMdiSubWindow;

// Keeps the child windows of the main window's client area within it, so that a small
// screen shows every child's frame, close button and right edge: a child that is shown,
// or that the area has become too small for, is made no wider and no taller than the
// area and moved in. A maximised or minimised child is left to the area; nothing is
// fitted while the area is hidden (its size is not known yet).
class ClientAreaFit : public QObject {
public:
    explicit ClientAreaFit(QMdiArea& area);

    // Fits the child now.
    void fit(QMdiSubWindow& child) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitAll() const;

    QMdiArea& m_area;
};
