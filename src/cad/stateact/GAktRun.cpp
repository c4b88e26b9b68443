/*
 * Starts the state act either from the project tree or for every project. MakeGAkt takes the
 * document of the selected tree node, checks its data and fills the open sheet through the first
 * template layer found. MakeAllGAkt runs a Batch over all projects: each project's last document
 * is acted on, AutoCAD sheets are filled and saved under a name made from kadNomFileName, and the
 * run ends at the first nanoCAD sheet. refuse() reports a project that could not be handled,
 * naming it and saying that no act was made.
 */
#include "cad/stateact/GAktRun.h"

#include <QDir>
#include <QScopeGuard>
#include <exception>
#include <span>
#include <stdexcept>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/cProjs.h"
#include "cad/SheetTextFields.h"
#include "cad/SheetTextStyles.h"
#include "cad/mdlNanoCad.h"
#include "cad/stateact/ActGathering.h"
#include "cad/stateact/ActOwnerDocs.h"
#include "cad/stateact/GAktState.h"
#include "cad/stateact/SheetFiller.h"
#include "model/mProj.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadLayer.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitWindow.h"
#include "tree/EditRefresh.h"

namespace mdlGAkt {

namespace {

using Filler = void (*)();

const QString Attention = QStringLiteral("Внимание");
const QString PleaseWait = QStringLiteral("Пожалуйста, подождите...");

// Pairs the layer name that marks a sheet template with the function that fills it.
struct Template {
    const char16_t* layer;
    Filler filler;  // null: recognised, not filled
};

constexpr Template TreeTemplates[] = {{u"Формат А4(В)", EditShablonA4}, {u"Формат А3(Г)", EditShablonA3}};
constexpr Template BatchTemplates[] = {{u"Шаблон 8", EditShablon8}};
constexpr Template NanoTemplates[] = {
    {u"Шаблон 1", nullptr},          {u"Шаблон 3", nullptr},          {u"Шаблон 4", nullptr},
    {u"Шаблон 5", nullptr},          {u"Шаблон 6", nullptr},          {u"Шаблон 8", EditShablon8Nano},
    {u"Формат А4(В)", EditShablonA4Nano}, {u"Формат А3(Г)", EditShablonA3Nano}};

void refuse(const mProj& project, const QString& what)
{
    // A project without a file name is shown with a placeholder.
    const QString name = project.iFileName.isEmpty() ? QStringLiteral("без имени") : project.iFileName;
    app().prompts().message(QStringLiteral("Проект \"%1\": %2. Госакт не создан.").arg(name, what), Attention,
                            Prompts::Icon::Warning);
}

// The first layer of the drawing named as one of the templates (any case) and its template.
const Template* findTemplate(CadDocument& drawing, std::span<const Template> templates)
{
    // Layers are scanned in the drawing's order, so the first matching layer decides, not the
    // table's order.
    for (const auto& layer : drawing.Layers().records())
        for (const Template& candidate : templates)
            if (layer->Name().compare(QString::fromUtf16(candidate.layer), Qt::CaseInsensitive) == 0)
                return &candidate;
    return nullptr;
}

// The document a tree node stands for; empty when it names none.
QString documentKeyOfNode(const mProj& project, const TreeSelection& node)
{
    // Keys are told apart by the letter they contain; 'D' is tested first, so a key holding
    // several of the letters counts as a document.
    if (node.key.contains(u'D')) return node.key;
    if (node.key.contains(u'P')) {
        const auto parcel = project.colPolygons.Item(node.key);
        return parcel ? parcel->LinkDoc : QString();
    }
    if (node.key.contains(u'O')) {
        const auto owner = project.colOwners.Item(node.key);
        return owner ? owner->LinkDoc : QString();
    }
    // Any other node gives its parent's key.
    return node.parentKey;
}

// The act's document by its position, which stays right after deletions; false (told)
// when it cannot make an act.
bool chooseDocument(const mProj& project, int position)
{
    const auto document = project.colDocuments.Item(position);
    // When no document stands at that position, the act is refused.
    if (!document) {
        refuse(project, QStringLiteral("не выбран документ"));
        return false;
    }
    const auto parcel = FirstParcelOf(position);
    const auto owner = project.colOwners.Item(document->LinkOwner.keyAt(1));
    if (!parcel || !owner) {
        refuse(project, QStringLiteral("у документа %1 нет %2").arg(document->Doc_ID, parcel ? QStringLiteral("владельца") : QStringLiteral("участка")));
        return false;
    }
    State& act = gakt();
    act.gaDocument = document;
    act.gaPolygon = parcel;
    act.gaOwner = owner;
    act.gaCurDoc = position;
    act.gaDeclensionAskedOf.clear();
    // Kept for the sheet's fillers together with the chosen document.
    app().sheet.docCount = project.colDocuments.Count();
    return true;
}

void fillChosenSheet()
{
    WaitWindow& wait = app().waitWindow();
    // The wait window is hidden on both normal paths; an exception leaves it to MakeGAkt's
    // handler.
    wait.show(QStringLiteral("Инициализация слоев"), PleaseWait);
    app().cad.acadApp->ZoomExtents();
    if (const Template* found = findTemplate(*app().cad.acadDoc, TreeTemplates)) {
        found->filler();
        return wait.hide();
    }
    wait.hide();
    // Without a template: with SnapPlan on, the user is told and nothing is filled; otherwise text
    // styles are set up and the A4 filler runs on the drawing as it is.
    mdlAcadPlanADD::InitTextLayer();
    if (app().settings.SnapPlan)
        return app().prompts().message(QStringLiteral("Ни один из шаблонов не найден"), Attention,
                                       Prompts::Icon::Warning);
    mdlAcadFunction::InitTextStyles();
    EditShablonA4();
}

// The project's last document as the act's; false (told) when the project has none to act on.
bool prepareLastDocument(mProj& project)
{
    if (project.colDocuments.Count() == 0) {
        refuse(project, QStringLiteral("нет документов"));
        return false;
    }
    LoadAllUchastki();
    // Count() as the position picks the last document, since positions count from 1.
    return chooseDocument(project, project.colDocuments.Count());
}

class Batch {
public:
    // The views show the project that was current before the run: it is current again after it.
    void run()
    {
        // The guard also restores the project when an exception leaves run().
        const auto restore = qScopeGuard([shown = app().curProj] { app().setCurrentProject(shown); });
        app().sheet.flagAllGAkt = true;
        const cProjs* projects = app().colProjs.get();
        // The loop ends after the first nanoCAD sheet (m_ended); with no project list nothing
        // runs.
        for (int i = 1; projects && i <= projects->Count() && !m_ended; ++i) actOn(projects->Item(i));
        finish();
    }

private:
    void actOn(const std::shared_ptr<mProj>& project)
    {
        app().setCurrentProject(project);
        // Cleared for each project so save() runs only when this project's filler set a name.
        app().sheet.kadNomFileName.clear();
        if (!prepareLastDocument(*project)) return;
        CheckGAktData();
        // AutoCAD is tried first; nanoCAD is tried only when AutoCAD cannot be started.
        if (Init::StartAutoCad()) return fillAutoCad(*project);
        if (mdlNanoCad::InitNanoCad()) fillNanoCad();
    }

    void fillAutoCad(const mProj& project)
    {
        try {
            app().cad.acadApp->ZoomExtents();
            app().waitWindow().show(QStringLiteral("Инициализация слоев"), PleaseWait);
            const Template* found = findTemplate(*app().cad.acadDoc, BatchTemplates);
            if (found) found->filler();
            mdlAcadPlanADD::InitTextLayer();
            // The text layer is set up with or without a template; saving needs both a template
            // and a name set by the filler.
            if (found && !app().sheet.kadNomFileName.isEmpty()) save();
        } catch (const std::exception& failure) {
            refuse(project, QString::fromStdString(failure.what()));
        }
    }

    void save()
    {
        QString& number = app().sheet.kadNomFileName;
        number.replace(u':', u'_');
        CadDocument& drawing = *app().cad.acadDoc;
        // A drawing never saved has no folder to save beside; the throw reaches fillAutoCad's
        // handler, which reports it for this project.
        if (drawing.Path().isEmpty()) throw std::runtime_error("активный чертеж не сохранен ни в одной папке");
        // m_written keeps names unique within this run.
        const QString name = BatchFileName(number, m_written);
        drawing.SaveAs(QDir(drawing.Path()).filePath(name));
        m_written << name;
    }

    // The first sheet found decides, and the run ends with it.
    void fillNanoCad()
    {
        // Set before anything else, so even a failure ends the batch here.
        m_ended = true;
        m_nanoWithoutTemplate = false;
        try {
            app().cad.nanoApp->ZoomExtents();
            app().waitWindow().show(QStringLiteral("Инициализация слоев"), PleaseWait);
            const Template* found = findTemplate(*app().cad.nanoDoc, NanoTemplates);
            if (!found) {
                m_nanoWithoutTemplate = true;
                // No template: only the text layer is set up, and finish() then leaves it alone.
                return mdlAcadPlanADD::InitTextLayerNano();
            }
            // A recognised template without a filler does nothing, but it still ends the run.
            if (found->filler) found->filler();
        } catch (const std::exception& failure) {
            app().prompts().message(QStringLiteral("Ошибка заполнения шаблона: ") + QString::fromStdString(failure.what()),
                                    Attention, Prompts::Icon::Critical);
        }
    }

    void finish() const
    {
        app().sheet.flagAllGAkt = false;
        const CadReferences& cad = app().cad;
        // The text layer is set up again only when some CAD is ready and the nanoCAD sheet did not
        // already do it; any failure here is ignored.
        if (!m_nanoWithoutTemplate && (cad.flagAcadReady || cad.flagNanoReady)) {
            try {
                mdlAcadPlanADD::InitTextLayer();
            } catch (const std::exception&) {
            }
        }
        app().waitWindow().hide();
    }

    QStringList m_written;
    bool m_ended = false;
    bool m_nanoWithoutTemplate = false;
};

bool unfitForFileName(QChar c)
{
    // Control characters and the nine reserved characters are replaced.
    return c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
}

}  // namespace

QString BatchFileName(const QString& number, const QStringList& taken)
{
    QString name = number;
    for (QChar& c : name)
        if (unfitForFileName(c)) c = u'_';
    // A name that is blank or all dots, such as "..", becomes "_"; an empty name also becomes "_".
    if (name.trimmed().isEmpty() || name.count(u'.') == name.size()) name = QStringLiteral("_");
    QString candidate = name;
    // For example, "12_34" with "12_34" and "12_34_1" taken gives "12_34_2"; the comparison
    // ignores case.
    for (int n = 1; taken.contains(candidate, Qt::CaseInsensitive); ++n) candidate = name + u'_' + QString::number(n);
    return candidate;
}

void MakeGAkt()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    LoadAllUchastki();
    const TreeSelection node = EditRefresh::selection();
    // The root node stands for no document, so nothing is done.
    if (node.key.contains(QStringLiteral("Root"))) return;
    if (!chooseDocument(*project, project->colDocuments.indexOf(documentKeyOfNode(*project, node)))) return;
    CheckGAktData();
    try {
        fillChosenSheet();
    } catch (const std::exception& failure) {
        // The wait window may still be showing when fillChosenSheet throws.
        app().waitWindow().hide();
        refuse(*project, QString::fromStdString(failure.what()));
    }
}

void MakeAllGAkt()
{
    Batch().run();
}

}  // namespace mdlGAkt
