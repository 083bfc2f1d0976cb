// Program entry: registers the target cursor, builds the main window and runs the event loop.
#include "Unit1.h"

#include "scene/ToolMode.h"
#include "toolkit/Application.h"
#include "toolkit/CursorTable.h"

#include <QIcon>

int main(int argc, char **argv)
{
    toolkit::Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/resources/icon.png")));

    // Without its picture the segment tool still works: it is told by the number, not the look.
    if (const auto target = toolkit::loadCursor(QStringLiteral(":/resources/crworadtarget.xpm")))
        toolkit::CursorTable::registerCursor(crSegment, *target);

    TForm1 form;
    form.show();
    return app.exec();
}
