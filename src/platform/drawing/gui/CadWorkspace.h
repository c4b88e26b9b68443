#pragma once

#include <QHash>
#include <QMainWindow>
#include <memory>
#include <optional>
#include <variant>

#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadInput.h"

class CadCanvas;
class CadCommandLine;
class Prompts;
class QEventLoop;

// The window of the program's own CAD: it shows the active drawing of the host, keeps its
// drawings in DXF files (its own File menu) and answers the drawings' questions in its
// command line or with a click. It is titled with the host's name and the drawing's, so the
// routines that bring "the CAD" to the front find it.
//
// A question waits in an event loop of its own until it is answered or cancelled (Esc,
// closing the window, closing the drawing asked about); meanwhile waitingChanged tells the
// program to keep its other commands from starting. Closing the window only hides it: the
// drawings stay open for the next command. The window shows itself when a drawing is made
// or opened, when a drawing is zoomed and when a question is asked.
class CadWorkspace : public QMainWindow, public CadInput, public CadHostListener {
    Q_OBJECT
public:
    CadWorkspace(std::shared_ptr<CadApplication> host, Prompts& prompts, QWidget* parent = nullptr);
    ~CadWorkspace() override;

    std::optional<CadPoint> point(CadDocument& drawing, const std::optional<CadPoint>& basePoint,
                                  const QString& prompt) override;
    std::optional<QString> text(CadDocument& drawing, bool allowSpaces, const QString& prompt) override;
    std::optional<double> angle(CadDocument& drawing, const std::optional<CadPoint>& basePoint,
                                const QString& prompt) override;

    void documentsChanged() override;
    void drawingUpdated(CadDocument& drawing) override;
    void viewChanged(CadDocument& drawing) override;

    bool isWaiting() const { return m_question != nullptr; }
    CadCanvas* canvas() const { return m_canvas; }
    CadCommandLine* commandLine() const { return m_commandLine; }

    // The File menu's commands, and "show all".
    void newDrawing();
    void openDrawing();
    // False when the drawing was not saved (cancelled, refused).
    bool saveDrawing();
    bool saveDrawingAs();
    void closeDrawing();
    void showAll();

signals:
    void waitingChanged(bool waiting);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Answer = std::variant<CadPoint, QString, double>;
    struct Question {
        enum class Kind { Point, Text, Angle };
        Question(Kind kind, CadDocument& drawing, const std::optional<CadPoint>& base, const QString& prompt,
                 bool allowSpaces = false);

        Kind kind;
        std::weak_ptr<CadDocument> drawing;
        std::optional<CadPoint> base;
        QString prompt;
        bool allowSpaces = false;
        std::optional<Answer> answer;
        QEventLoop* loop = nullptr;
    };

    void buildMenus();
    std::optional<Answer> wait(Question& question);
    void answer(const Answer& answer);
    void cancel();
    void onClick(const CadPoint& point);
    void onTyped(const QString& text);
    void takePoint(const CadPoint& point, bool typed);
    std::shared_ptr<CadDocument> active() const;
    void showDrawing();
    void showActive();
    bool saveTo(CadDocument& drawing, const QString& path);
    bool isModified(const CadDocument& drawing) const;
    void rememberSaved();

    std::shared_ptr<CadApplication> m_host;
    Prompts& m_prompts;
    CadCanvas* m_canvas;
    CadCommandLine* m_commandLine;
    Question* m_question = nullptr;
    int m_knownDocuments = 0;
    // The revision each open drawing had when it was last read, made or saved.
    QHash<const CadDocument*, quint64> m_savedRevision;
};
