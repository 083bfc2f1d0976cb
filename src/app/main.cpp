// Program entry: registers the target cursor, builds the main window and runs the event loop.
#include "Unit1.h"

#include "toolkit/Application.h"

#include <QIcon>

int main(int argc, char **argv)
{
    toolkit::Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/resources/icons/cyrusbeck-48.png")));

    RegisterTargetCursor();

    TForm1 form;
    form.show();
    return app.exec();
}
