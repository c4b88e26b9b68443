#pragma once

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <functional>
#include <vector>

#include "PlanWindowFixture.h"
#include "plan/gui/frmPodsk.h"
#include "plan/memObj.h"

// Runs one step (a click, a key) each time a pick of the plan waits, a little after the
// wait began, so every step ends exactly one pick.
class PickScript {
public:
    explicit PickScript(std::vector<std::function<void()>> steps) : m_steps(std::move(steps))
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(kDelay);
    }
    bool done() const { return m_next == m_steps.size(); }

private:
    static constexpr int kDelay = 15;
    void tick()
    {
        if (done()) return;
        if (app().flagPointInput) m_steps[m_next++]();
        m_timer.start(kDelay);
    }

    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
    QTimer m_timer;
};

// The plan window open on the fixture's projects in a pinned locale (decimal comma), with
// helpers that press an editing button and answer its picks.
class PlanCommandsFixture : public PlanWindowFixture {
protected:
    using Step = std::function<void()>;

    void SetUp() override
    {
        PlanWindowFixture::SetUp();
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        openPlan();
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        PlanWindowFixture::TearDown();
    }

    // Presses the button; each step answers one pick. The command has ended on return.
    void run(const char* button, std::vector<Step> steps)
    {
        memPlan().Redraw();
        PickScript script(std::move(steps));
        plan->editButton(button)->trigger();
        EXPECT_TRUE(script.done()) << "not every pick was asked for";
    }
    Step clickAt(double x, double y)
    {
        return [this, x, y] { click(onPicture(x, y)); };
    }
    Step esc()
    {
        return [this] { key(Qt::Key_Escape); };
    }
    Step rightClickAt(double x, double y)
    {
        return [this, x, y] { click(onPicture(x, y), Qt::RightButton); };
    }

    static frmPodsk* hint()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmPodsk*>(widget)) return found;
        return nullptr;
    }
    static QString hintText() { return hint() ? hint()->contextText() : QString(); }
    static QString lines(std::initializer_list<const char*> texts)
    {
        QStringList all;
        for (const char* text : texts) all << QString::fromUtf8(text);
        return all.join(QStringLiteral("\r\n"));
    }

private:
    QLocale m_locale;
};
