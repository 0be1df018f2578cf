// Vanto: the desktop program.
#include <QApplication>
#include <cstdio>

#include "app/ui/app_paths.h"
#include "app/ui/app_settings.h"
#include "shell/desktop_registration.h"
#include "shell/app_window.h"
#include "shell/main_window.h"
#include "app/command_line.h"
#include "app/library_seed.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(vanto::kOrganisation);
    QApplication::setApplicationName(vanto::kApplication);
    QApplication::setApplicationVersion(VANTO_VERSION);

    // The arguments as bytes (Qt has taken its own options out of argv): a
    // file name need not be UTF-8.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const vanto::StartRequest request = vanto::parseCommandLine(arguments);

    using Action = vanto::StartRequest::Action;
    if (request.action == Action::Register) {
        const vanto::Status registered = vanto::shell::registerDesktopIntegration();
        if (!registered) {
            std::fprintf(stderr, "Vanto: %s\n", registered.reason().c_str());
            return 1;
        }
        return 0;
    }
    if (request.action == Action::Unregister) {
        vanto::shell::unregisterDesktopIntegration();
        return 0;
    }

    // Seed libraries on the first run (their own code reports later problems).
    vanto::prepareLibraryFiles(vanto::app_ui::resourceDir().toStdString(),
                               vanto::app_ui::dataDir().toStdString());

    vanto::shell::AppWindow window;
    window.window().showMaximized();
    window.startUp(request);
    return app.exec();
}
