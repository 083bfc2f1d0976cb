// The real main window, shown on the headless platform, with a scripted random source and a
// counter for the error sound.
#pragma once

#include "app/Unit1.h"
#include "support/MessageBoxSpy.h"
#include "support/ScriptedRandom.h"
#include "toolkit/Canvas.h"
#include "toolkit/Dialogs.h"
#include "toolkit/PictureControl.h"
#include "toolkit/PushButton.h"
#include "toolkit/ToolButton.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class MainWindowFixture : public ::testing::Test
{
protected:
    MainWindowFixture()
    {
        RegisterTargetCursor();
        toolkit::setBeepPlayer([this] { ++beeps; });
        openForm();
    }

    ~MainWindowFixture() override { toolkit::setBeepPlayer({}); }

    // A fresh main window in place of the current one (which may have closed itself), shown and
    // active, with a new scripted random source.
    void openForm()
    {
        form.reset();
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        form = std::make_unique<TForm1>();
        form->SetRandomSource(std::move(scripted));
        form->show();
        form->activateWindow();
        (void)QTest::qWaitForWindowExposed(form.get());
    }

    toolkit::Canvas &canvas() { return form->Image1->canvas(); }
    const QImage &field() { return form->Image1->canvas().image(); }

    void leftClick(QWidget *widget, QPoint pos = {}) { QTest::mouseClick(widget, Qt::LeftButton, {}, pos); }

    void clickField(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form->Image1, button, {}, QPoint(x, y));
    }

    // Reads and closes the next modal message box while it runs.
    MessageBoxSpy messageBoxes;

    std::unique_ptr<TForm1> form;
    ScriptedRandom *random = nullptr;
    int beeps = 0;
};
