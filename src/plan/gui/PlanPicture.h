#pragma once

#include <QWidget>
#include <functional>

class PlanMouse;

// The plan's picture: shows the canvas's screen image and hands its mouse to the plan's
// handlers. Painting only shows the image; showing the picture again after it was hidden
// or resized is told to the window, which copies the canvas anew.
class PlanPicture : public QWidget {
    Q_OBJECT
public:
    explicit PlanPicture(QWidget* parent = nullptr);

    void setMouse(PlanMouse* mouse) { m_mouse = mouse; }
    void setResized(std::function<void()> resized) { m_resized = std::move(resized); }
    void setExposed(std::function<void()> exposed) { m_exposed = std::move(exposed); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PlanMouse* m_mouse = nullptr;
    std::function<void()> m_resized;
    std::function<void()> m_exposed;
};
