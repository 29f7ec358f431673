#pragma once
// A game server in the test's own process for the lobbies' online panels: it takes the app's connection,
// records every request and sends what a test tells it. Both ends are turned with the app's frames.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "net/socket_io_server.h"
#include "online/socket_utils.h"
#include "services/config.h"
#include "services/user_data.h"

class LobbyServer {
  public:
    LobbyServer() {
        net::SocketIoServerOptions options;
        options.host = "127.0.0.1";
        options.port = 0;
        server_ = std::make_unique<net::SocketIoServer>(context_, options);
        server_->onConnect([this](net::ConnectionId id) { peer_ = id; });
        server_->onEvent([this](net::ConnectionId, const std::string& name, const std::string& data) {
            requests.emplace_back(name, data);
        });
    }
    ~LobbyServer() {
        SocketUtils::get()->client.reset();
        AppConfig::instance().serverUrl.clear();
        AppConfig::instance().probeUrl.clear();
    }
    // The server's handlers hold this object's address.
    LobbyServer(const LobbyServer&) = delete;
    LobbyServer& operator=(const LobbyServer&) = delete;

    /// Connects the app's client, as a probe that found the network would; `frames` turns the app.
    void connect(const std::function<void()>& frames) {
        AppConfig::instance().serverUrl = "http://127.0.0.1:" + std::to_string(server_->port());
        UserData::get()->setBoolForKey("isOnline", true);
        SocketUtils::get()->connect();
        ASSERT_TRUE(turnUntil(frames, [this] { return peer_ != 0 && SocketUtils::get()->isConnected(); }));
    }
    /// Sends an event whose one argument is the JSON value `json`, and turns until the client has had time
    /// for it.
    void send(const std::string& name, const std::string& json, const std::function<void()>& frames) {
        ASSERT_TRUE(server_->emit(peer_, name, json));
        for (int i = 0; i < 60; ++i) turn(frames);
    }
    /// The payload text of the last request named `name`, once it has come; empty when it does not.
    std::string request(const std::string& name, const std::function<void()>& frames) {
        std::string found;
        turnUntil(frames, [&] {
            for (const auto& [n, data] : requests) {
                rapidjson::Document argument;
                argument.Parse(data.c_str());
                if (n == name && !argument.HasParseError() && argument.IsString()) {
                    found = argument.GetString();
                }
            }
            return !found.empty();
        });
        return found;
    }

    std::vector<std::pair<std::string, std::string>> requests;  ///< name, raw argument

  private:
    void turn(const std::function<void()>& frames) {
        context_.poll();
        SocketUtils::get()->poll();
        frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    /// A bound for broken code, far beyond what a working one needs.
    bool turnUntil(const std::function<void()>& frames, const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) turn(frames);
        return done();
    }

    boost::asio::io_context context_;
    std::unique_ptr<net::SocketIoServer> server_;
    net::ConnectionId peer_ = 0;
};
