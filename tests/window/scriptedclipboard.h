#pragma once

#include "platform/clipboardtransport.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// A clipboard whose owner the test plays: what it offers and how it answers.
// It records the questions for data; questions that it does not answer at
// once stay open until answerLate(), or until the asker gives them up.
class ScriptedClipboard : public ClipboardTransport {
public:
    using Offer = QList<std::pair<QString, QByteArray>>;
    enum class Owner {
        Answers,      // at the next turn of the event loop, as Qt's clipboard does
        AnswersLate,  // when the test calls answerLate()
        NeverAnswers, // not at all: the asker has to give up
        SendsTooMuch, // lists its formats, then sends more than any question takes
    };

    QList<QByteArray> askedData;  // each format asked for, in order
    QList<qsizetype> askedLimits; // the most bytes that each of them asked for

    // A new owner takes the clipboard; an empty offer offers nothing. The
    // old owner still answers what it was asked, as it would.
    void takeOver(Offer offer, Owner owner = Owner::Answers) {
        m_offer = std::move(offer);
        m_owner = owner;
        emit changed();
    }

    // Answers the open questions that an owner answering late was asked.
    // Questions asked meanwhile, by those who take the answers, stay open.
    void answerLate() {
        const auto late = std::exchange(m_late, {});
        for (const auto &[question, answerNow] : late) {
            if (question)
                answerNow();
        }
    }

    // Questions neither answered nor given up yet.
    int openQuestions() const {
        int open = 0;
        for (const QPointer<ClipboardQuestion> &question : m_asked)
            open += question ? 1 : 0;
        return open;
    }

    ClipboardFormatsQuestion *askFormats(QObject *parent) override {
        QStringList formats;
        for (const auto &[format, bytes] : m_offer)
            formats.append(format);
        return ask<ClipboardFormatsQuestion>(formats, parent);
    }

    ClipboardDataQuestion *askData(const QByteArray &format, qsizetype largestBytes,
                                   QObject *parent) override {
        askedData.append(format);
        askedLimits.append(largestBytes);
        QByteArray sent;
        for (const auto &[offered, bytes] : m_offer) {
            if (offered == QString::fromLatin1(format))
                sent = bytes;
        }
        // What a transport answers for an owner that sends more than asked.
        if (m_owner == Owner::SendsTooMuch || sent.size() > largestBytes)
            sent.clear();
        return ask<ClipboardDataQuestion>(sent, parent);
    }

private:
    template <typename Question, typename Answer> class Scripted : public Question {
    public:
        Scripted(Answer known, QObject *parent)
            : Question(parent)
            , m_answer(std::move(known)) {}
        void answerNow() { this->answer(m_answer); }

    private:
        Answer m_answer;
    };

    template <typename Question, typename Answer> Question *ask(Answer known, QObject *parent) {
        auto *question = new Scripted<Question, Answer>(std::move(known), parent);
        m_asked.append(question);
        const auto answerNow = [this, question] {
            m_asked.removeOne(question);
            question->answerNow();
        };
        switch (m_owner) {
        case Owner::Answers:
        case Owner::SendsTooMuch:
            QMetaObject::invokeMethod(question, answerNow, Qt::QueuedConnection);
            break;
        case Owner::AnswersLate:
            m_late.append({question, answerNow});
            break;
        case Owner::NeverAnswers:
            break;
        }
        return question;
    }

    Offer m_offer;
    Owner m_owner = Owner::Answers;
    QList<QPointer<ClipboardQuestion>> m_asked;
    QList<std::pair<QPointer<ClipboardQuestion>, std::function<void()>>> m_late;
};
