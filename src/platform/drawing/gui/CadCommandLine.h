#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The command line under the drawing: the question the drawing asks and the field the user
// answers in. Enter gives the answer, Esc cancels; where blanks are not allowed, a blank
// gives the answer too, as in a CAD.
class CadCommandLine : public QWidget {
    Q_OBJECT
public:
    explicit CadCommandLine(QWidget* parent = nullptr);

    // Shows the prompt (without the CR LF routines put before it) and takes the focus.
    void ask(const QString& prompt, bool blankEnds);
    // Back to no question.
    void clear();
    QString prompt() const;
    QLineEdit* field() const { return m_field; }

signals:
    void answered(const QString& text);
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_prompt;
    QLineEdit* m_field;
    bool m_blankEnds = false;
};
