// What every seeded run of random input shares: its source of choices, the mouse buttons it holds
// as the window system would, the trail of its last events with a digest of all of them (two runs
// of one seed must send the same), and the failure report that says how to replay the run.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using Rng = std::mt19937;

inline int uniform(Rng &rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

inline bool chance(Rng &rng, double p)
{
    return std::bernoulli_distribution(p)(rng);
}

inline const char *buttonName(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    case Qt::MiddleButton:
        return "middle";
    case Qt::XButton1:
        return "back";
    default:
        return "?";
    }
}

class RandomRun
{
protected:
    // Starts a run of the given seed afresh and says how to replay it.
    void startRandomRun(std::uint32_t seed, int events, const std::string &what)
    {
        m_seed = seed;
        m_rng.seed(seed);
        m_index = 0;
        m_held = Qt::NoButton;
        m_trail.clear();
        m_failed = false;
        m_digest = 0;
        std::cout << "[ stress   ] " << what << ": seed " << seed << ", " << events
                  << " events (replay: CYRUSBECK_STRESS_SEED=" << seed << ")" << std::endl;
        ::testing::Test::RecordProperty(what + "_seed_" + std::to_string(seed), events);
    }

    // The mouse event of a run's own step: its Step::Kind names Press, Move and Release.
    template <typename Step>
    static QEvent::Type mouseEventType(typename Step::Kind kind)
    {
        return kind == Step::Press     ? QEvent::MouseButtonPress
               : kind == Step::Release ? QEvent::MouseButtonRelease
                                       : QEvent::MouseMove;
    }

    // The window system presses only a button that is up and releases only one that is down; a press
    // or release that a gesture in between has made impossible is sent as a move.
    QEvent::Type possible(QEvent::Type type, Qt::MouseButton b) const
    {
        if ((type == QEvent::MouseButtonPress && (m_held & b))
            || (type == QEvent::MouseButtonRelease && !(m_held & b)))
            return QEvent::MouseMove;
        return type;
    }

    // Presses or lets go of the button as the event does: its event then reports the buttons held after it.
    void hold(QEvent::Type type, Qt::MouseButton b)
    {
        if (type == QEvent::MouseButtonPress)
            m_held |= b;
        else if (type == QEvent::MouseButtonRelease)
            m_held &= ~Qt::MouseButtons(b);
    }

    void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton b, QPointF pos,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QMouseEvent event(type, pos, target->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : b,
                          m_held, modifiers);
        QApplication::sendEvent(target, &event);
    }

    // Ends an event: adds it to the trail and the digest and, when it broke something, fails the test
    // with the seed, the event, the problems, the events before it and the way to replay it.
    void recordEvent(const std::string &text, const std::vector<std::string> &problems)
    {
        const std::string entry = "#" + std::to_string(m_index) + " " + text;
        m_digest = m_digest * 1000003u + std::hash<std::string>{}(entry);
        m_trail.push_back(entry);
        if (m_trail.size() > 12)
            m_trail.pop_front();
        if (!problems.empty()) {
            std::ostringstream message;
            message << "seed " << m_seed << ", event #" << m_index << " (" << text << ") broke:\n";
            for (const std::string &p : problems)
                message << "  " << p << "\n";
            message << "last events:\n";
            for (const std::string &t : m_trail)
                message << "  " << t << "\n";
            message << "replay: CYRUSBECK_STRESS_SEED=" << m_seed
                    << " CYRUSBECK_STRESS_EVENTS=" << (m_index + 1);
            ADD_FAILURE() << message.str();
            m_failed = true;
        }
        ++m_index;
    }

    Rng m_rng;
    std::uint32_t m_seed = 0;
    int m_index = 0; // of the event being sent
    Qt::MouseButtons m_held = Qt::NoButton;
    bool m_failed = false;
    std::size_t m_digest = 0; // of every event's description, in order

private:
    std::deque<std::string> m_trail;
};
