// Preloaded into a program whose start the benchmark times: once the first window has been shown
// and painted, prints "shown: " and its title and ends the process there, with nothing else
// run. The same hook ends the program and the minimal program it is compared with.
//
// With SELVANO_SHOWN_DESCRIBE set (the benchmark's check, never a timed run) it also prints one
// line per visible control of that window: its kind, place, texts, font and picture, sorted, so
// two programs that show the same window print the same lines.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

QString pictureDigest(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
    return QStringLiteral("%1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(hash.result().toHex().left(16)));
}

QString describe(const QWidget *control, const QWidget *window)
{
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    QStringList parts{QString::fromLatin1(control->metaObject()->className()),
        QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()),
        control->font().family() + QLatin1Char(' ') + QString::number(control->font().pointSizeF())
            + (control->font().bold() ? QStringLiteral(" bold") : QString())};
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        parts << label->text();
        if (!label->pixmap().isNull())
            parts << pictureDigest(label->pixmap());
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        parts << button->text();
    } else if (const auto *field = qobject_cast<const QLineEdit *>(control)) {
        parts << field->text() << QString::number(field->echoMode());
    }
    if (control->hasFocus())
        parts << QStringLiteral("focus");
    return parts.join(QLatin1Char('|'));
}

void printDescription(const QWidget *window)
{
    QStringList lines{QStringLiteral("window|%1x%2").arg(window->width()).arg(window->height())};
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (control->isVisible())
            lines << describe(control, window);
    }
    lines.sort();
    for (const QString &line : lines)
        std::printf("part: %s\n", line.toUtf8().constData());
}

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
        QTimer::singleShot(0, [window] {
            std::printf("shown: %s\n", window->windowTitle().toUtf8().constData());
            if (qEnvironmentVariableIsSet("SELVANO_SHOWN_DESCRIBE"))
                printDescription(window);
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
