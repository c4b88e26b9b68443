/*
 * The main window of the CAD workspace: a canvas over a command line, with a file and a view menu.
 * It registers as the host's listener, and documentsChanged, drawingUpdated and viewChanged keep
 * the title and view on the host's active drawing. Point, text and angle questions each run a
 * nested event loop in wait. Canvas clicks or typed answers end the loop through answer, and Esc,
 * closing the window or the drawing's disappearance end it through cancel. Saved revisions are
 * remembered per drawing so that closing one can ask about unsaved changes.
 */
#include "platform/drawing/gui/CadWorkspace.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/drawing/CadAnswers.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadUtility.h"
#include "platform/drawing/gui/CadCanvas.h"
#include "platform/drawing/gui/CadCommandLine.h"
#include "platform/io/ChosenLinks.h"
#include "platform/ui/Prompts.h"

namespace {

const QString DxfFilter = QStringLiteral("Чертеж DXF (*.dxf)|*.dxf");
// How long a hint about a wrongly typed answer stays in the status bar.
constexpr int HintMilliseconds = 4000;

bool orthoMode(const CadDocument& drawing)
{
    // Only the value 1 turns orthogonal picking on.
    return drawing.GetVariable(QStringLiteral("ORTHOMODE")).toInt() == 1;
}

}  // namespace

CadWorkspace::CadWorkspace(std::shared_ptr<CadApplication> host, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_host(std::move(host)), m_prompts(prompts), m_canvas(new CadCanvas),
      m_commandLine(new CadCommandLine)
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_canvas, 1);
    layout->addWidget(m_commandLine);
    setCentralWidget(central);
    statusBar();
    buildMenus();
    resize(1100, 760);
    connect(m_canvas, &CadCanvas::clicked, this, &CadWorkspace::onClick);
    connect(m_canvas, &CadCanvas::cursorMoved, this, [this](const CadPoint& p) {
        // Shows the cursor's world position with three decimals.
        statusBar()->showMessage(QStringLiteral("X: %1   Y: %2").arg(p.x, 0, 'f', 3).arg(p.y, 0, 'f', 3));
    });
    connect(m_commandLine, &CadCommandLine::answered, this, &CadWorkspace::onTyped);
    connect(m_commandLine, &CadCommandLine::cancelled, this, &CadWorkspace::cancel);
    m_host->addListener(this);
    // The count is taken before documentsChanged so that drawings already open do not count as new
    // and bring the window forward.
    m_knownDocuments = m_host->documentCount();
    documentsChanged();
}

CadWorkspace::~CadWorkspace()
{
    // A question still waiting is ended first so that its loop returns; the window then stops
    // listening and leaves the host's input if it still holds it.
    cancel();
    m_host->removeListener(this);
    if (m_host->input() == this) m_host->setInput(nullptr);
}

void CadWorkspace::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->addAction(QStringLiteral("Новый чертеж"), QKeySequence::New, this, &CadWorkspace::newDrawing);
    file->addAction(QStringLiteral("Открыть..."), QKeySequence::Open, this, &CadWorkspace::openDrawing);
    file->addAction(QStringLiteral("Сохранить"), QKeySequence::Save, this, &CadWorkspace::saveDrawing);
    file->addAction(QStringLiteral("Сохранить как..."), QKeySequence::SaveAs, this, &CadWorkspace::saveDrawingAs);
    file->addSeparator();
    file->addAction(QStringLiteral("Закрыть чертеж"), QKeySequence::Close, this, &CadWorkspace::closeDrawing);
    QMenu* view = menuBar()->addMenu(QStringLiteral("Вид"));
    view->addAction(QStringLiteral("Показать всё"), Qt::Key_Home, this, &CadWorkspace::showAll);
}

// --- Questions ------------------------------------------------------------------------

CadWorkspace::Question::Question(Kind kind, CadDocument& drawing, const std::optional<CadPoint>& base,
                                 const QString& prompt, bool allowSpaces)
    : kind(kind), drawing(drawing.weak_from_this()), base(base), prompt(prompt), allowSpaces(allowSpaces)
{
}

std::optional<CadPoint> CadWorkspace::point(CadDocument& drawing, const std::optional<CadPoint>& basePoint,
                                            const QString& prompt)
{
    Question question(Question::Kind::Point, drawing, basePoint, prompt);
    const auto answer = wait(question);
    // The answer's alternative matches the question's kind, since takePoint stores a point for a
    // point question; an empty result means cancelled or refused.
    return answer ? std::optional<CadPoint>(std::get<CadPoint>(*answer)) : std::nullopt;
}

std::optional<QString> CadWorkspace::text(CadDocument& drawing, bool allowSpaces, const QString& prompt)
{
    Question question(Question::Kind::Text, drawing, std::nullopt, prompt, allowSpaces);
    const auto answer = wait(question);
    // Text questions are answered only from the command line, with a string.
    return answer ? std::optional<QString>(std::get<QString>(*answer)) : std::nullopt;
}

std::optional<double> CadWorkspace::angle(CadDocument& drawing, const std::optional<CadPoint>& basePoint,
                                          const QString& prompt)
{
    Question question(Question::Kind::Angle, drawing, basePoint, prompt);
    const auto answer = wait(question);
    // An angle arrives as the double from CadAnswers::typedAngle or from AngleFromXAxis.
    return answer ? std::optional<double>(std::get<double>(*answer)) : std::nullopt;
}

// One question at a time: the program is kept busy while one waits, so another is refused.
std::optional<CadWorkspace::Answer> CadWorkspace::wait(Question& question)
{
    // A second question while one waits gets no answer at once.
    if (m_question) return std::nullopt;
    QEventLoop loop;
    question.loop = &loop;
    m_question = &question;
    // Blank ends every answer except text that allows spaces.
    const bool blankEnds = question.kind != Question::Kind::Text || !question.allowSpaces;
    showActive();
    m_commandLine->ask(question.prompt, blankEnds);
    m_canvas->setRubberBase(question.base);
    emit waitingChanged(true);
    QPointer<CadWorkspace> self(this);
    loop.exec();
    // The window was destroyed while the loop ran, so its members must not be touched.
    if (!self) return question.answer;
    m_question = nullptr;
    m_commandLine->clear();
    m_canvas->setRubberBase(std::nullopt);
    emit waitingChanged(false);
    return question.answer;
}

// Callers call this only while a question waits.
void CadWorkspace::answer(const Answer& answer)
{
    m_question->answer = answer;
    m_question->loop->quit();
}

// The empty answer tells wait that the question was cancelled.
void CadWorkspace::cancel()
{
    if (!m_question) return;
    m_question->answer.reset();
    m_question->loop->quit();
}

void CadWorkspace::onClick(const CadPoint& point)
{
    // Clicks do not answer text questions.
    if (!m_question || m_question->kind == Question::Kind::Text) return;
    if (m_question->kind == Question::Kind::Point) return takePoint(point, false);
    // An angle question with a base point takes the click as the second point.
    if (m_question->base) return takePoint(point, false);
    // An angle without a base point is shown by two points.
    m_question->base = point;
    m_commandLine->ask(QStringLiteral("Вторая точка:"), true);
    m_canvas->setRubberBase(point);
}

// A typed answer that does not parse shows a hint and clears the field, and the question keeps
// waiting.
void CadWorkspace::onTyped(const QString& text)
{
    if (!m_question) return;
    if (m_question->kind == Question::Kind::Text) return answer(text);
    if (m_question->kind == Question::Kind::Point) {
        // Typed points go through takePoint so that an angle-free point question is answered the
        // same way as a click.
        if (const auto typed = CadAnswers::typedPoint(text)) return takePoint(*typed, true);
        statusBar()->showMessage(QStringLiteral("Точка задается координатами x,y"), HintMilliseconds);
    } else if (const auto radians = CadAnswers::typedAngle(text)) {
        return answer(*radians);
    } else {
        statusBar()->showMessage(QStringLiteral("Угол задается в градусах"), HintMilliseconds);
    }
    m_commandLine->field()->clear();
}

// A picked point follows ORTHOMODE; typed coordinates are taken as they are.
void CadWorkspace::takePoint(const CadPoint& point, bool typed)
{
    // The drawing asked about may have closed during the wait; the question is then cancelled.
    const std::shared_ptr<CadDocument> drawing = m_question->drawing.lock();
    if (!drawing) return cancel();
    const std::optional<CadPoint>& base = m_question->base;
    const CadPoint taken = !typed && base && orthoMode(*drawing) ? CadAnswers::orthogonal(point, *base) : point;
    if (m_question->kind == Question::Kind::Point) return answer(taken);
    // Angle questions reach here only with a base point, which onClick sets before the second
    // click.
    answer(drawing->Utility()->AngleFromXAxis(*base, taken));
}

// --- The host's drawings --------------------------------------------------------------

void CadWorkspace::documentsChanged()
{
    // A question whose drawing the host no longer holds is cancelled.
    if (m_question) {
        const auto asked = m_question->drawing.lock();
        if (!asked || !m_host->holds(*asked)) cancel();
    }
    rememberSaved();
    showDrawing();
    const int count = m_host->documentCount();
    // Only a rise in the count, such as one to two after opening, brings the window forward;
    // closing a drawing does not.
    if (count > m_knownDocuments) showActive();
    m_knownDocuments = count;
}

void CadWorkspace::drawingUpdated(CadDocument& drawing)
{
    // Changes to drawings not shown are ignored.
    if (&drawing == active().get()) m_canvas->redraw();
}

void CadWorkspace::viewChanged(CadDocument& drawing)
{
    if (&drawing != active().get()) return;
    m_canvas->redraw();
    // A view change from a routine also shows a hidden workspace.
    if (!isVisible()) showActive();
}

// The active drawing in the view, and its name in the title.
void CadWorkspace::showDrawing()
{
    const std::shared_ptr<CadDocument> drawing = active();
    m_canvas->setDrawing(drawing);
    // Without a drawing the title is the host's name alone.
    setWindowTitle(drawing ? m_host->Name() + QStringLiteral(" - ") + drawing->Name() : m_host->Name());
}

std::shared_ptr<CadDocument> CadWorkspace::active() const
{
    // With no drawings there is no active one, so ActiveDocument is not called.
    if (m_host->documentCount() == 0) return nullptr;
    return m_host->ActiveDocument().get();
}

void CadWorkspace::showActive()
{
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

// Drawings seen for the first time count as saved as they are; closed ones are forgotten.
void CadWorkspace::rememberSaved()
{
    QHash<const CadDocument*, quint64> open;
    for (int i = 0; i < m_host->documentCount(); ++i) {
        const std::shared_ptr<CadDocument> drawing = m_host->document(i).get();
        // A drawing already known keeps its saved revision; one first seen at revision 5 is
        // recorded as 5 and counts as modified once its revision changes.
        open.insert(drawing.get(), m_savedRevision.value(drawing.get(), drawing->revision()));
    }
    m_savedRevision = std::move(open);
}

bool CadWorkspace::isModified(const CadDocument& drawing) const
{
    // An unknown drawing compares its revision with itself and so counts as unmodified.
    return m_savedRevision.value(&drawing, drawing.revision()) != drawing.revision();
}

// --- File menu ------------------------------------------------------------------------

void CadWorkspace::newDrawing()
{
    // A refused new drawing only warns; failures to open or save are shown as critical.
    try {
        m_host->NewDocument();
    } catch (const CadError& error) {
        m_prompts.message(error.message(), m_host->Name(), Prompts::Icon::Warning);
    }
}

void CadWorkspace::openDrawing()
{
    Prompts::FileRequest request;
    request.title = QStringLiteral("Открыть чертеж");
    request.filter = DxfFilter;
    const auto choice = m_prompts.chooseFile(request);
    // Only the first chosen path is opened.
    if (!choice || choice->paths.isEmpty()) return;
    try {
        m_host->OpenDocument(choice->paths.front());
    } catch (const CadError& error) {
        m_prompts.message(error.message(), m_host->Name(), Prompts::Icon::Critical);
    }
}

bool CadWorkspace::saveDrawing()
{
    const std::shared_ptr<CadDocument> drawing = active();
    if (!drawing) return false;
    // A drawing never saved has no full name and is sent to the save dialog.
    if (drawing->FullName().isEmpty()) return saveDrawingAs();
    return saveTo(*drawing, drawing->FullName());
}

bool CadWorkspace::saveDrawingAs()
{
    const std::shared_ptr<CadDocument> drawing = active();
    if (!drawing) return false;
    Prompts::FileRequest request;
    request.save = true;
    request.title = QStringLiteral("Сохранить чертеж");
    request.filter = DxfFilter;
    // The dialog starts in the drawing's folder with its present name.
    request.initialFolder = drawing->Path();
    request.proposedName = drawing->Name();
    const auto choice = m_prompts.chooseFile(request);
    return choice && !choice->paths.isEmpty() && saveTo(*drawing, choice->paths.front());
}

// The drawing's name, as it was opened or picked in the save dialog, is the user's own:
// when it is a link, the file it leads to is written and the link stays.
bool CadWorkspace::saveTo(CadDocument& drawing, const QString& path)
{
    // The object stays alive until the function returns, so it covers SaveAs.
    const ChosenLinks usersOwn({path});
    try {
        drawing.SaveAs(path);
    } catch (const CadError& error) {
        m_prompts.message(error.message(), m_host->Name(), Prompts::Icon::Critical);
        return false;
    }
    // After success the current revision counts as saved, and the title shows the name the drawing
    // may now have.
    m_savedRevision.insert(&drawing, drawing.revision());
    showDrawing();
    return true;
}

void CadWorkspace::closeDrawing()
{
    const std::shared_ptr<CadDocument> drawing = active();
    if (!drawing) return;
    if (isModified(*drawing)) {
        const auto answer = m_prompts.askYesNoCancel(
            QStringLiteral("Сохранить изменения в чертеже %1?").arg(drawing->Name()), m_host->Name());
        // Cancel keeps the drawing open, and so does Yes when saving fails or is given up; No
        // closes without saving.
        if (answer == Prompts::Answer::Cancel || (answer == Prompts::Answer::Yes && !saveDrawing())) return;
    }
    m_host->CloseDocument(drawing);
}

void CadWorkspace::showAll()
{
    // Zooming to the extents needs an active drawing.
    if (active()) m_host->ZoomExtents();
}

// --- Window ---------------------------------------------------------------------------

void CadWorkspace::closeEvent(QCloseEvent* event)
{
    // A question still waiting is cancelled so that its loop does not outlive the window.
    cancel();
    event->accept();
}

// Esc anywhere in the window cancels the waiting question; other keys go to QMainWindow.
void CadWorkspace::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        cancel();
    else
        QMainWindow::keyPressEvent(event);
}
