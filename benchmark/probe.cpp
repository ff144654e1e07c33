// Preloaded into the quiz and into the bare window alike, so that the release build is measured
// just as it ships. It prints a name and a figure to a line.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::system_clock;

void reportTime(const char *name, Clock::time_point since)
{
    std::printf("%s %f\n", name,
                std::chrono::duration<double, std::milli>(Clock::now() - since).count());
}

void reportMemory()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Cannot read the process's status");
    const QList<QByteArray> words = status.readAll().simplified().split(' ');
    std::printf("memory %f\n", words.at(words.indexOf("VmRSS:") + 1).toDouble() / 1024);
}

QList<QLineEdit *> solveConcepts(const QWidget &board)
{
    const QStringList rows =
        u"бт притер орма проткол ресус аниация брузер сеь врус марос фйл"_s.split(u' ');
    QList<QLineEdit *> cells;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype i = 0; i < rows.at(row).size(); ++i) {
            cells << board.findChild<QLineEdit *>(u"Text%1(%2)"_s.arg(row + 1).arg(i));
            cells.last()->setText(rows.at(row).at(i));
        }
    }
    return cells;
}

void click(QWidget *button)
{
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, {}, {}, Qt::LeftButton, {}, {});
        QApplication::sendEvent(button, &event);
    }
}

class Probe : public QObject
{
public:
    Probe()
        : QObject(qApp)
        , m_since(std::chrono::microseconds(qgetenv("STARTED_AT").toLongLong()))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_next || !watched->isWidgetType())
            return false;
        // A frame painted before the window manager has maximised the window does not count.
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window->isEnabled() && window->width() == window->screen()->availableSize().width()) {
            // Queued, so that it runs once the whole frame has been painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [this, window, step = std::exchange(m_next, nullptr)] { (this->*step)(window); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    using Step = void (Probe::*)(QWidget *window);

    /// Lets the program come to rest, then times `action` until the next frame, which runs `next`.
    void measure(const std::function<void()> &action, Step next)
    {
        QTimer::singleShot(200, this, [this, action, next] {
            m_since = Clock::now();
            m_next = next;
            action();
        });
    }

    void started(QWidget *window)
    {
        reportTime("start", m_since);
        // Closing the bare window ends it; closing the menu opens a board.
        QTimer::singleShot(200, this, [this, window] {
            reportMemory();
            measure([window] { window->close(); }, &Probe::handedOver);
        });
    }

    void handedOver(QWidget *board)
    {
        reportTime("hand-over", m_since);
        m_cells = solveConcepts(*board);
        measure([board] { click(board->findChild<QWidget *>(u"Image6"_s)); }, &Probe::checked);
    }

    void checked(QWidget * /*board*/)
    {
        reportTime("check", m_since);
        const bool isSolved = std::ranges::all_of(
            m_cells, [](const QLineEdit *cell) { return cell->font().italic(); });
        QApplication::exit(isSolved ? 0 : 1);
    }

    Clock::time_point m_since;
    Step m_next = &Probe::started;
    QList<QLineEdit *> m_cells;
};

void installProbe()
{
    new Probe;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
