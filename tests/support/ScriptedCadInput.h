#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

#include "platform/drawing/CadInput.h"

// Answers the drawing's questions from a script and records every prompt. A question with
// no scripted answer fails the test and is cancelled.
class ScriptedCadInput : public CadInput {
public:
    void answerPoint(const CadPoint& point) { m_answers.push_back(point); }
    void answerText(const QString& text) { m_answers.push_back(text); }
    void answerAngle(double radians) { m_answers.push_back(radians); }
    void answerCancel() { m_answers.push_back(std::monostate{}); }
    // Runs while the next question waits (closing the drawing, say).
    void duringNext(std::function<void()> action) { m_during = std::move(action); }

    const QStringList& prompts() const { return m_prompts; }
    // The base points the point and angle questions were given (nothing when none).
    const std::vector<std::optional<CadPoint>>& basePoints() const { return m_basePoints; }
    bool allAnswersUsed() const { return m_answers.empty(); }

    std::optional<CadPoint> point(CadDocument& drawing, const std::optional<CadPoint>& basePoint,
                                  const QString& prompt) override;
    std::optional<QString> text(CadDocument& drawing, bool allowSpaces, const QString& prompt) override;
    std::optional<double> angle(CadDocument& drawing, const std::optional<CadPoint>& basePoint,
                                const QString& prompt) override;

private:
    using Answer = std::variant<std::monostate, CadPoint, QString, double>;
    Answer next(const QString& prompt, const char* what);

    std::deque<Answer> m_answers;
    QStringList m_prompts;
    std::vector<std::optional<CadPoint>> m_basePoints;
    std::function<void()> m_during;
};
