#pragma once

#include <QWidget>

// A bar dragged with the left button. While dragging, each mouse movement of at least
// five twips from the last applied position is reported as a step and becomes the new
// last position; smaller movements are held back. Positions are in the bar's own
// co-ordinates: y for a bar dragged up and down, x for one dragged left and right.
class SplitterBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumStep = 5;  // twips

    SplitterBar(Qt::Orientation dragDirection, QWidget* parent);

    // The height of the pane above a bar after a step (all in twips): never under minimum,
    // and the current height kept when less than leftBelow would remain of total.
    static int paneAfterStep(int current, int step, int minimum, int total, int leftBelow);
    bool dragging() const { return m_dragging; }

signals:
    void dragged(int stepTwips);
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int position(const QMouseEvent* event) const;

    Qt::Orientation m_direction;
    bool m_dragging = false;
    int m_last = 0;
};
