#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The hint window of the plan's editing commands: the command's name on top and below it
// the text the command extends with its prompts and results. It floats above every window
// at the top right of the screen and never takes the focus, so the plan keeps the keys
// and the mouse while a command waits for points.
class frmPodsk : public QWidget {
    Q_OBJECT
public:
    explicit frmPodsk(QWidget* parent = nullptr);

    // The command line.
    void addCommand(const QString& ttt);
    // Mode 1 adds ttt as a new line (the first line without a break), 2 appends it to the
    // last line, 0 empties the text; any other mode changes nothing.
    void addContext(const QString& ttt, qint16 przn);
    // Top right of the screen, 200 twips from its edge, 260 × 100 pixels.
    void PositWin();

    // The left edge PositWin gives (pixels) for a screen and a window width.
    static qint16 leftEdge(int screenWidthPixels, int windowWidthTwips, int twipsPerPixel);

    QString commandText() const;
    QString contextText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void fitControls();

    QWidget* m_picPodsk = nullptr;
    QLabel* m_lblCommand = nullptr;
    QWidget* m_line1 = nullptr;
    QPlainTextEdit* m_txtPodsk = nullptr;
};
