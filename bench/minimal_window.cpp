// The yardstick for tools/startup_bench: a Qt Widgets program that only opens an empty window of
// the main window's size (785 × 540) and runs the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.setFixedSize(785, 540);
    window.show();
    return app.exec();
}
