// Program entry: registers the target cursor, builds the main window and runs the event loop.
#include "Unit1.h"

#include "toolkit/Application.h"
#include "toolkit/DisplayStart.h"

#include <QIcon>

#include <optional>

int main(int argc, char **argv)
{
    std::optional<toolkit::DisplayStart> opening(std::in_place, "cyrusbeck");
    toolkit::Application app(argc, argv);
    opening.reset();
    app.setWindowIcon(QIcon(QStringLiteral(":/resources/icons/cyrusbeck-48.png")));

    RegisterTargetCursor();

    TForm1 form;
    form.show();
    return app.exec();
}
