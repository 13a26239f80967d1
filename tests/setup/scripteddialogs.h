#pragma once

#include "setup/setupdialogs.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <utility>

// Records what the installer told the user and answers its questions from queues the test fills;
// a question or chooser it was not told about fails the test.
class ScriptedSetupDialogs : public SetupDialogs {
public:
    using Shown = std::pair<QString, QString>;

    QList<Shown> messages;
    QList<Shown> questions;
    QStringList chooserTitles;
    QList<Answer> answers;
    QStringList folders;

    void message(const QString &title, const QString &text) override { messages.append({title, text}); }

    Answer askYesNoCancel(const QString &title, const QString &text) override
    {
        questions.append({title, text});
        if (answers.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("Unexpected question: ") + text), __FILE__, __LINE__);
            return Answer::Cancel;
        }
        return answers.takeFirst();
    }

    QString chooseFolder(const QString &title) override
    {
        chooserTitles.append(title);
        if (folders.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("Unexpected folder chooser: ") + title), __FILE__, __LINE__);
            return QString();
        }
        return folders.takeFirst();
    }
};
