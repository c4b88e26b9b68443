/*
 * Serves every CAD question from one queue whatever its kind; a cancel, or an answer of another
 * kind, yields an empty optional. Point and angle questions also record their base points.
 */
#include "support/ScriptedCadInput.h"

#include <gtest/gtest.h>

ScriptedCadInput::Answer ScriptedCadInput::next(const QString& prompt, const char* what)
{
    m_prompts << prompt;
    // std::exchange clears the action before running it, so it runs once, at this question only.
    if (m_during) std::exchange(m_during, nullptr)();
    if (m_answers.empty()) {
        // The test is marked failed but goes on, with the question cancelled.
        ADD_FAILURE() << "No scripted answer for the " << what << " question: " << prompt.toStdString();
        return std::monostate{};
    }
    Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<CadPoint> ScriptedCadInput::point(CadDocument&, const std::optional<CadPoint>& basePoint, const QString& prompt)
{
    m_basePoints.push_back(basePoint);
    const Answer answer = next(prompt, "point");
    if (const auto* p = std::get_if<CadPoint>(&answer)) return *p;
    return std::nullopt;
}

std::optional<QString> ScriptedCadInput::text(CadDocument&, bool, const QString& prompt)
{
    const Answer answer = next(prompt, "text");
    if (const auto* t = std::get_if<QString>(&answer)) return *t;
    return std::nullopt;
}

std::optional<double> ScriptedCadInput::angle(CadDocument&, const std::optional<CadPoint>& basePoint, const QString& prompt)
{
    m_basePoints.push_back(basePoint);
    const Answer answer = next(prompt, "angle");
    if (const auto* a = std::get_if<double>(&answer)) return *a;
    return std::nullopt;
}
