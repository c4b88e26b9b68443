#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The converter of a shapefile into IN4 files: a top-level window of its own, not a child
// of the main window. Its button starts a run; once a second its timer shows the
// progress counters of the shapefile reader of app().ioFiles (the number of shapes, the
// number, cadastral number and owner of the record written last) and moves the bar. While
// a run goes on the button is disabled and the window stays open.
class frmShp : public QWidget {
    Q_OBJECT
public:
    explicit frmShp(QWidget* parent = nullptr);

    // The window, made on first use and brought to the front when it is already open.
    static frmShp* showTheOne();

    // Runs one conversion: ShpCommands::ReadSHPfExpToin4.
    void ConvertShp();
    // The timer's tick: the counters into the labels, the record number into the bar.
    void Timer1_Timer();

    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // record number
    QLabel* Label3 = nullptr;  // number of shapes
    QLabel* Label4 = nullptr;  // cadastral number
    QLabel* Label5 = nullptr;  // owner
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* label(const char* name, int left, int top);
    static void showText(QLabel* label, const QString& text);

    bool m_running = false;
};
