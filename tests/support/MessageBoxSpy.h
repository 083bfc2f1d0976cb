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

    // Arms the timer; what it saw is in seen() once the box has closed.
    void closeNext()
    {
        auto seen = std::make_shared<Seen>();
        m_seen = seen;
        QTimer::singleShot(0, [seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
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
    }

    Seen seen() const { return m_seen ? *m_seen : Seen{}; }

private:
    std::shared_ptr<Seen> m_seen;
};
