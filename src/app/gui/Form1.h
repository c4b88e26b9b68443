#pragma once

#include <QPointer>
#include <QWidget>

// An invisible window far above the screen; whenever it is activated it hands the focus
// to the object tree. The tree shows it after a click on the quarter node.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* tree);

protected:
    void changeEvent(QEvent* event) override;

private:
    QPointer<QWidget> m_tree;
};
