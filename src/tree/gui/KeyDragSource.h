#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QAbstractItemView;
class QMimeData;

// Starts a drag from a navigator's tree or list when the left button moves far enough:
// the data is what dragData gives (the selected item's key), and nothing is dragged when
// it gives none. Lives as a child of the view.
class KeyDragSource : public QObject {
    Q_OBJECT
public:
    KeyDragSource(QAbstractItemView& view, std::function<QMimeData*()> dragData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView& m_view;
    std::function<QMimeData*()> m_dragData;
    QPoint m_pressAt;
    bool m_pressed = false;
};
