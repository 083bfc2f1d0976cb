// The about window: a borderless modal picture of the program's task with a web address; a
// left click on the picture, or any press on it with the right button held, closes it.
#pragma once

#include "toolkit/MouseInput.h"

#include <QDialog>

class QLabel;
namespace toolkit {
class PictureBox;
}

class Tavt : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 500;
    static constexpr int kClientHeight = 300;

    // Builds the controls and decodes the picture. Without a readable picture the window still
    // works, blank, and the reason goes to the log.
    explicit Tavt(QWidget *owner);
    ~Tavt() override;

    // Bottom to top: Label1 lies under the picture and never shows; Label2 lies over it.
    QLabel *Label1 = nullptr;
    toolkit::PictureBox *Image1 = nullptr;
    QLabel *Label2 = nullptr;

    void Image1Click();
    void Image1MouseDown(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y);

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void CreateControls();
    void PressOverPicture(QMouseEvent *event, toolkit::ShiftState extra);

    bool m_placed = false; // the first showing has set the position
};

// The one about window: null until the first "О программе" press creates it.
extern Tavt *avt;
