#pragma once

#include <QDialog>

class QLabel;

// The about window, also shown as the splash while the program starts. A click closes it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);
    QLabel* versionLabel() const { return m_version; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* label(const QString& text, int left, int top, double pointSize, bool bold);
    QLabel* m_version = nullptr;
};
