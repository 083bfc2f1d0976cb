// The main window: the drawing field on the left, the tool panel on the right, and one handler
// per control and event.
#pragma once

#include "field/Field.h"
#include "scene/SceneState.h"
#include "toolkit/MouseInput.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class QFrame;
class RandomSource;
class QLabel;

namespace toolkit {
class HintController;
class PictureControl;
class PushButton;
class ToolButton;
} // namespace toolkit

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 785;
    static constexpr int kClientHeight = FieldHeight;
    static constexpr int kFieldWidth = FieldWidth;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The active tool: the drawing field's cursor number.
    int ToolMode() const;

    // The scene, owned by the main window.
    SceneState Scene;

    // The controls keep the form designer's names; each one's caption beside it. There is no
    // Button8 or Button9.
    toolkit::PictureControl *Image1 = nullptr;   // the drawing field
    QFrame *Panel1 = nullptr;                    // the tool panel right of the field
    QLabel *Label1 = nullptr;                    // "Действия:"
    QLabel *Label2 = nullptr;                    // "Координаты:"
    toolkit::ToolButton *SpeedButton1 = nullptr; // "Нарисовать отрезок" (the segment tool)
    toolkit::ToolButton *SpeedButton2 = nullptr; // "Нарисовать окно" (the window tool)
    toolkit::PushButton *Button1 = nullptr;      // "Добавить", under "Координаты:"
    toolkit::PushButton *Button2 = nullptr;      // "Добавить отрезок"
    toolkit::PushButton *Button3 = nullptr;      // "Удалить линию"
    toolkit::PushButton *Button4 = nullptr;      // "Очистить"
    toolkit::PushButton *Button5 = nullptr;      // "Отсечь отрезки"
    toolkit::PushButton *Button6 = nullptr;      // "Удалить", under "Координаты:"
    toolkit::PushButton *Button7 = nullptr;      // "Выход"
    toolkit::PushButton *Button10 = nullptr;     // "О программе"

    void FormCreate();
    void FormClose();

    // Handlers: <control><event>, run by the control of that name.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button10Click();

    void Image1MouseDown(toolkit::MouseButton button, toolkit::ShiftState shift, int X, int Y);
    void Image1MouseMove(toolkit::ShiftState shift, int X, int Y);
    void Image1MouseUp(toolkit::MouseButton button, toolkit::ShiftState shift, int X, int Y);

    // Where "Добавить отрезок" takes its random numbers; tests give one of their own.
    void SetRandomSource(std::unique_ptr<RandomSource> random);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    // Runs the handler on the button's click; an error escaping it is shown and the program goes on.
    void ConnectClick(QAbstractButton *button, void (TForm1::*handler)());
    toolkit::PushButton *CreatePushButton(const QString &caption, const QString &hint, QRect geometry,
                                          void (TForm1::*handler)());

    toolkit::HintController *m_hints = nullptr;
    std::unique_ptr<RandomSource> m_random;
};

// The one main window, set before its creation handler runs.
extern TForm1 *Form1;

// Registers the program's target cursor as the segment tool's cursor number. When the cursor
// cannot be loaded nothing is registered, and the field shows the arrow for that tool.
void RegisterTargetCursor();
