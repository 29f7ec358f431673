// The game server: accounts and online rooms behind the game's Socket.IO wire.
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include "net/socket_io_server.h"
#include "server/account_store.h"
#include "server/game_server.h"

// The store and the listener report their failures below; anything else escaping is a fault, and it
// aborts with its message.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app{"Tavlomi game server"};
    std::string host = "127.0.0.1";
    uint16_t port = 3003;
    std::string dbPath = "tavlomi-server.db";
    double fillAfter = 15;
    double timeScale = 1;
    // Read from a default-constructed ServerOptions, so the default shown in the help stays equal
    // to the one in the struct.
    float latestVersion = server::ServerOptions{}.latestVersion;
    app.add_option("--host", host, "address to listen on")->capture_default_str();
    app.add_option("--port", port, "port to listen on")->capture_default_str();
    app.add_option("--db", dbPath, "SQLite file of the accounts")->capture_default_str();
    app.add_option("--fill-after", fillAfter, "seconds before computer players complete a room")
        ->check(CLI::Range(0.0, 86400.0))
        ->capture_default_str();
    app.add_option("--time-scale", timeScale, "divides every pause of a match")
        ->check(CLI::Range(0.001, 1000000.0))
        ->capture_default_str();
    app.add_option("--latest-version", latestVersion,
                   "newest app version; older apps are asked to update and kept off the online rooms")
        ->check(CLI::Range(0.0f, 1000.0f))
        ->capture_default_str();
    // On a bad option, a value outside its range or a request for help, the macro returns from
    // main with CLI11's exit code, so no database is opened and no port taken.
    CLI11_PARSE(app, argc, argv);

    try {
        // Declaration order matters from here: the game server keeps references to the context,
        // the wire and the accounts. Locals are destroyed in reverse, so it goes before all three.
        server::AccountStore accounts(dbPath);
        boost::asio::io_context context;
        net::SocketIoServerOptions wireOptions;
        wireOptions.host = host;
        wireOptions.port = port;
        net::SocketIoServer wire(context, wireOptions);
        server::ServerOptions options;
        // Fractions of a second survive down to the millisecond and the rest is cut off: 1.5 gives
        // 1500 ms, 0.0015 gives 1 ms. The range check on the option keeps the product far below
        // overflow.
        options.fillAfter = std::chrono::milliseconds(static_cast<long long>(fillAfter * 1000));
        options.timeScale = timeScale;
        options.latestVersion = latestVersion;
        server::GameServer game(context, wire, accounts, options);

        boost::asio::signal_set stop(context, SIGINT, SIGTERM);
        // The handler runs inside context.run() as an ordinary Asio handler, not in signal
        // context, so it may call stop(). Handlers still queued then are not run.
        stop.async_wait([&context](const auto&, int) { context.stop(); });
        spdlog::info("listening on {}:{}", host, wire.port());
        // Blocks for the server's whole life; a return leads to the normal exit with 0.
        context.run();
    } catch (const server::StoreError& error) {
        std::fprintf(stderr, "tavlomi-server: %s\n", error.what());
        return 1;
    } catch (const net::ListenError& error) {
        std::fprintf(stderr, "tavlomi-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
