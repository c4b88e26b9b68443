#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

// A step of the parcel plan that failed, with the message the plan with per-step messages
// shows for it. The first step to fail names the failure: a failure already named passes
// through the steps around it unchanged.
class PlanStepFailure : public std::runtime_error {
public:
    explicit PlanStepFailure(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

    // Runs the step; any other failure leaves it named by the message.
    template <typename Step>
    static void guard(const QString& message, Step&& step)
    {
        try {
            step();
        } catch (const PlanStepFailure&) {
            throw;
        } catch (const std::exception&) {
            throw PlanStepFailure(message);
        }
    }

private:
    QString m_message;
};
