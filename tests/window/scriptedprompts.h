#pragma once

#include "window/userprompts.h"

#include <QAction>
#include <QList>
#include <QStringList>
#include <functional>

// Answers the window's questions from a script and records what was asked
// and told, and how. onPrompt runs while a question or notice is open, as a
// person would look at the screen then. Once the program was told to end (see
// MemoWindowFixture), a box gives Unanswered, as a real box's loop ends then.
class ScriptedPrompts : public UserPrompts {
public:
    QList<Answer> answers; // taken in turn; Yes when the script runs out
    QStringList questions; // every question's text, in order
    QStringList notices;   // every notice's text, in order
    QStringList noticeTitles;
    QList<Arrival> arrivals;          // how every question and notice came, in order
    QList<const QWidget *> shownOver; // the window each stood over; nullptr: on its own
    std::function<void()> onPrompt;
    QAction *menuChoice = nullptr; // what popUp() chooses and triggers
    QList<QPoint> menuPlaces;
    bool toldToEnd = false;

    Answer ask(const QString &text, Arrival arrival, QWidget *over) override {
        questions.append(text);
        arrivals.append(arrival);
        shownOver.append(over);
        if (onPrompt)
            onPrompt();
        if (toldToEnd)
            return Answer::Unanswered;
        return answers.isEmpty() ? Answer::Yes : answers.takeFirst();
    }
    Answer tell(const QString &text, const QString &title, Arrival arrival,
                QWidget *over) override {
        notices.append(text);
        noticeTitles.append(title);
        arrivals.append(arrival);
        shownOver.append(over);
        if (onPrompt)
            onPrompt();
        return toldToEnd ? Answer::Unanswered : Answer::Yes;
    }
    QAction *popUp(QMenu *, const QPoint &at) override {
        menuPlaces.append(at);
        if (menuChoice)
            menuChoice->trigger();
        return menuChoice;
    }
};
