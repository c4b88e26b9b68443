/*
 * Drives the adjacency calculator for the state act and turns its result into description-row
 * text. RunCalculator gives the calculator the gathered contour table and the subject column, then
 * copies its neighbours, stretches and order into the act state and its boundary into the sheet.
 * The two row-text helpers then word a neighbour column, or a stretch without one, using app()
 * fields for the name parts and for the UnSmeg placeholder.
 */
#include "cad/stateact/AdjacencyRun.h"

#include <algorithm>

#include "app/AppState.h"
#include "cad/stateact/GAktState.h"
#include "platform/text/InitText.h"
#include "platform/text/clsTextUtil.h"

namespace mdlGAkt {

void RunCalculator()
{
    State& state = gakt();
    SheetState& sheet = app().sheet;
    const int columns = state.gaKontur ? static_cast<int>(state.gaKontur->columns.size()) : 0;
    // The subject is clamped to the column count: gaCurDoc 5 with 3 columns gives 3, and no table
    // gives 0.
    state.smegSubject = std::min(state.gaCurDoc, columns);
    clsAdjacency& calculator = state.adjacency;
    calculator.SetSubject(state.smegSubject);
    calculator.SetKontur(state.gaKontur);
    calculator.Calculate();
    sheet.koorX = calculator.GetKontur().x;
    sheet.koorY = calculator.GetKontur().y;
    sheet.koorCount = static_cast<int>(sheet.koorX.size());
    state.smegNeighbour = calculator.GetSmegNeighbours();
    state.smegTable = calculator.GetSmegTable();
    state.smegOrder = calculator.GetSmegStart();
}

QString NeighbourRowText(int column)
{
    const QString& name = app().sheet.docOwnerName.at(static_cast<size_t>(column - 1));
    // A gathered number starting with "sm" marks a stored adjacent parcel, whose name is used
    // unchanged.
    if (gakt().gaNomUch.at(static_cast<size_t>(column - 1)).startsWith(QLatin1String("sm"))) return name;
    // A document whose owner is not known borders the parcel unnamed, not as "землі гр. ..".
    if (name.contains(QStringLiteral("землі ")) || name.trimmed().isEmpty()) return name;
    // The declined name goes through app().setFio, and the result is read back from fioFam, fioIm
    // and fioOtch; only the first letter of the last two is kept.
    app().setFio(clsTextUtil().DeclineGenitive(name));
    return QStringLiteral("землі гр.") + app().fioFam + QLatin1Char(' ') + app().fioIm.left(1) + QLatin1Char('.') +
           app().fioOtch.left(1) + QLatin1Char('.');
}

QString UndeterminedRowText()
{
    QString& text = app().UnSmeg;
    // The message is shown only while UnSmeg is empty; setting "-" first makes every later stretch
    // take "-" silently, while this call's row stays empty.
    if (!text.isEmpty()) return text;
    text = QStringLiteral("-");
    app().prompts().message(QStringLiteral("Ошибка определения смежеств, проверьте список смежников в госакте!"),
                            Init::AppTitle());
    return {};
}

}  // namespace mdlGAkt
