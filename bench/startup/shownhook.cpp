// Preloaded into a program whose start the benchmark times: once the first window has been shown
// and painted, prints "shown: " and its title and ends the process there, with nothing else
// run. The same hook ends the program and the minimal program it is compared with.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class ShownHook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_seen)
            return false;
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return false;
        m_seen = true;
        // Once this paint, the children's included, has been done and flushed.
        const QByteArray title = window->windowTitle().toUtf8();
        QTimer::singleShot(0, [title] {
            std::printf("shown: %s\n", title.constData());
            std::fflush(stdout);
            _exit(0);
        });
        return false;
    }

private:
    bool m_seen = false;
};

void installHook()
{
    QCoreApplication::instance()->installEventFilter(new ShownHook(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installHook)
