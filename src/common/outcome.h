#pragma once

#include <QString>

// What an operation tells the page that ran it: done; refused by a check, with the message the
// user must read; or failed in storage, already reported in an "Erreur" box. The operation
// itself never touches a widget, so its rules are tested without one.
class Outcome {
public:
    static Outcome done() { return Outcome(Kind::Done, {}, {}); }
    static Outcome refused(const QString &message, const QString &title = QStringLiteral("Erreur"))
    {
        return Outcome(Kind::Refused, title, message);
    }
    static Outcome failed() { return Outcome(Kind::Failed, {}, {}); }

    bool isDone() const { return m_kind == Kind::Done; }
    bool isRefused() const { return m_kind == Kind::Refused; }
    bool isFailed() const { return m_kind == Kind::Failed; }
    const QString &title() const { return m_title; }
    const QString &message() const { return m_message; }

private:
    enum class Kind { Done, Refused, Failed };
    Outcome(Kind kind, QString title, QString message)
        : m_kind(kind)
        , m_title(std::move(title))
        , m_message(std::move(message))
    { }
    Kind m_kind;
    QString m_title;
    QString m_message;
};

// Shows a refusal's message in its box; true when the operation was done.
bool reportOutcome(const Outcome &outcome);
