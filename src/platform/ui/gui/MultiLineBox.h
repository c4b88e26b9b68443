#pragma once

#include <QPlainTextEdit>
#include <QString>

// The multi-line text box of the editors: a box some lines high whose text wraps at its
// edge. It takes no line break from the user (Enter goes to the form, a pasted break
// becomes a blank), because its text ends up in one line of an IN4 record.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(int lines = 1, QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
