// Reads and closes the next modal message box from a timer while it runs.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <memory>

class MessageBoxSpy
{
public:
    struct Seen
    {
        bool shown = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        int buttonsWithIcons = 0;
        QPoint centre, screenCentre; // of the frame and of its screen
        const QWidget *owner = nullptr;
    };

    // Arms the timer; what it saw is in seen() once the box has closed. It looks again and again
    // until a box shows, for events may run before the box does (a progress dialog's); it stops
    // looking with the spy.
    void closeNext()
    {
        auto seen = std::make_shared<Seen>();
        m_seen = seen;
        m_timer = std::make_unique<QTimer>();
        m_timer->setInterval(0);
        QTimer *timer = m_timer.get();
        QObject::connect(timer, &QTimer::timeout, [seen, timer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer->stop();
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            for (auto *button : box->buttons()) {
                seen->buttons << button->text().remove(QLatin1Char('&'));
                seen->buttonsWithIcons += !button->icon().isNull();
            }
            seen->centre = box->frameGeometry().center();
            seen->screenCentre = box->screen()->geometry().center();
            seen->owner = box->parentWidget();
            box->accept();
        });
        m_timer->start();
    }

    Seen seen() const { return m_seen ? *m_seen : Seen{}; }

private:
    std::shared_ptr<Seen> m_seen;
    std::unique_ptr<QTimer> m_timer;
};
