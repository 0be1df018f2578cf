// Vanto: the desktop program.
#include <QApplication>

#include "shell/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Go");
    // These names also become the defaults of any QSettings object constructed without explicit
    // names.
    QApplication::setApplicationName("VanteloKifuStudio 8.74");
    QApplication::setApplicationVersion(VANTO_VERSION);

    vanto::shell::MainWindow window;
    window.showMaximized();
    return app.exec();
}
