/*
 * Runs the development server from start to stop. Options are parsed first, then settings are
 * loaded and the server is started; the main thread then polls a flag until a signal sets it.
 * Unusable options exit with 2, a failed start with its own status, other exceptions with 1.
 */
#include "apps/brickyard-server/DevServer.h"
#include "apps/brickyard-server/ServerOptions.h"
#include "apps/brickyard-server/ServerSettings.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fstream>
#include <thread>

namespace {

// Exit status when the port is taken, so that ./run knows another server answers there.
constexpr int kPortInUse = 3;

// The one thing the handler shares with the main loop; volatile makes the loop read it afresh on
// each turn.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<server::ServerOptions> options = server::ServerOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "brickyard-server: %s\n%s", error.c_str(), server::ServerOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(server::ServerOptions::Usage(), stdout);
        return 0;
    }
    try {
        const server::ServerSettings settings =
            server::ServerSettings::Load(options->settingsFile, options->serverSettingsFile);
        server::DevServer devServer(*options, settings);
        // A port on the command line wins over the one in the settings.
        const int wanted = options->port.value_or(settings.port);
        int port = 0;
        try {
            port = devServer.Start(wanted);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "brickyard-server: %s (is a server already running there?)\n", failure.what());
            return kPortInUse;
        }
        // Written only once Start has returned, so whoever waits for the file finds the port the
        // server reported.
        if (!options->readyFile.empty()) std::ofstream(options->readyFile) << port << '\n';
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        std::printf("brickyard-server listening on http://127.0.0.1:%d, data folder %s\n", port,
                    options->dataDir.c_str());
        // Output to a pipe or file is buffered, so without this the line could stay unseen while
        // the server runs.
        std::fflush(stdout);
        while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        devServer.Stop();
        std::puts("brickyard-server stopped");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "brickyard-server: %s\n", failure.what());
        return 1;
    }
    return 0;
}
