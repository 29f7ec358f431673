// The real app without a window, driven line by line from standard input; every command answers one JSON
// line.
#include <SDL.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "app/app_boot.h"
#include "app/command_line.h"
#include "app/native_entries.h"
#include "engine/audio/audio.h"
#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/io/key_value_store.h"
#include "engine/io/log.h"
#include "engine/render/texture.h"
#include "host/scripted_host.h"
#include "inspector.h"
#include "services/game_utils.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The writer escapes quotes, line breaks and null characters, so a message that repeats the
// caller's input still makes one valid JSON line, such as {"error":"empty command"}.
std::string errorLine(const std::string& message) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("error");
    w.String(message.c_str(), static_cast<rapidjson::SizeType>(message.size()));
    w.EndObject();
    return buffer.GetString();
}

// The answer of each command that has nothing to report.
constexpr const char* kOk = R"({"ok":true})";

// Owns the app and carries out one command per call of run(). App time moves only in frame(), so
// between commands the app stands still however long the caller waits. wait, tap, drag, type and
// key run frames themselves; after the others, whatever the app does frame by frame shows once a
// later command runs some.
class Driver {
  public:
    // Keeps a plain pointer to the host before giving the host away with the boot options, so that
    // commands can still reach it. The device id is set before the app is built, because the app
    // may ask for it while starting. `messages` is not owned and must outlive the driver.
    Driver(BootOptions boot, bool realtime, std::vector<std::string>* messages, const std::string& deviceId)
        : realtime_(realtime), messages_(messages) {
        auto scripted = std::make_unique<host::ScriptedHost>();
        host_ = scripted.get();
        if (!deviceId.empty()) host_->answer("getUniqueID", deviceId);
        boot.host = std::move(scripted);
        app_ = std::make_unique<BootedApp>(std::move(boot));
    }

    // The first word chooses the handler, and the stream goes on to it with that word already
    // read. Handlers check their own arguments and answer with an error line.
    std::string run(const std::string& line) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        // A line of nothing but spaces ends up here as well, since reading a word skips them.
        if (command.empty()) return errorLine("empty command");
        if (command == "wait") return wait(in);
        if (command == "tap") return tap(in);
        if (command == "drag") return drag(in);
        // The text is the whole remainder of the line, so it may contain spaces.
        if (command == "type") return type(rest(in));
        if (command == "key") return key(in);
        if (command == "background") return lifecycle(true);
        if (command == "foreground") return lifecycle(false);
        if (command == "answer") return answer(in);
        if (command == "host") return hostEntry(in);
        if (command == "get") return get(in);
        if (command == "set") return set(in);
        if (command == "shot") return shot(rest(in));
        if (command == "state") return state(rest(in));
        return errorLine("unknown command: " + command);
    }

  private:
    // Drops the spaces in front and keeps those inside and at the end. With nothing left to read,
    // the result is empty, which the callers test for.
    static std::string rest(std::istringstream& in) {
        std::string r;
        std::getline(in >> std::ws, r);
        return r;
    }

    engine::Runtime& rt() { return app_->runtime(); }

    // Each frame advances the app by exactly a sixtieth of a second, whatever the clock says, so a
    // run does not depend on the machine's speed. In real time the sleep of 16667 microseconds,
    // about a sixtieth, comes on top of the work of the frame.
    void frame() {
        rt().frame(1.0 / 60, false);
        if (realtime_) std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }

    std::string wait(std::istringstream& in) {
        double seconds = 0;
        // The upper limit is one day, which is 5184000 frames.
        if (!(in >> seconds) || seconds < 0 || seconds > 86400) return errorLine("wait wants SECONDS");
        // Rounds to the nearest frame: 0.5 gives 30 and 0.01 gives 1, but 0.005 gives 0 and runs
        // nothing.
        const long frames = std::lround(seconds * 60);
        for (long i = 0; i < frames; ++i) frame();
        return kOk;
    }

    // Hands the runtime a mouse event directly, without SDL's queue, so it has been handled when
    // the call returns. The position comes in design units and is cut down to whole pixels.
    void mouse(Uint32 type, engine::Vec2 design) {
        const engine::Vec2 px = designToWindow(design);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(px.x);
            e.motion.y = static_cast<Sint32>(px.y);
            // Marks the left button as held, which makes the motion a drag and not a mere hover.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(px.x);
            e.button.y = static_cast<Sint32>(px.y);
        }
        rt().handleEvent(e);
    }

    /// The window pixel that the mouse would be at for a design point (the inverse of the runtime's mapping).
    engine::Vec2 designToWindow(engine::Vec2 d) {
        const auto& director = engine::Director::instance();
        const engine::Rect vp = director.viewportPixels();
        const engine::Size vis = director.visibleSize();
        // Design y grows upwards and window y downwards, hence the subtraction. With a visible
        // size of 768x1024 and a viewport of the same size at 0,0, the point (100, 1000) becomes
        // the pixel (100, 24).
        return {vp.origin.x + d.x * vp.size.width / vis.width,
                vp.origin.y + (vis.height - d.y) * vp.size.height / vis.height};
    }

    std::string tap(std::istringstream& in) {
        float x = 0;
        float y = 0;
        if (!(in >> x >> y)) return errorLine("tap wants X Y");
        mouse(SDL_MOUSEBUTTONDOWN, {x, y});
        // The frame between press and release lets the app see the button down before it comes up.
        frame();
        mouse(SDL_MOUSEBUTTONUP, {x, y});
        frame();
        return kOk;
    }

    std::string drag(std::istringstream& in) {
        float x1 = 0;
        float y1 = 0;
        float x2 = 0;
        float y2 = 0;
        float seconds = 0;
        if (!(in >> x1 >> y1 >> x2 >> y2 >> seconds) || seconds < 0 || seconds > 60) {
            return errorLine("drag wants X1 Y1 X2 Y2 SECONDS");
        }
        mouse(SDL_MOUSEBUTTONDOWN, {x1, y1});
        frame();
        // At least one step, so that a drag of 0 seconds still moves to its end before the
        // release. Half a second gives 30 steps.
        const int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        for (int i = 1; i <= steps; ++i) {
            // Starts from step 1, because the press has already been made at the starting point;
            // the last step has t = 1 and lands on the end point.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            mouse(SDL_MOUSEMOTION, {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t});
            frame();
        }
        mouse(SDL_MOUSEBUTTONUP, {x2, y2});
        frame();
        return kOk;
    }

    std::string type(const std::string& text) {
        // The text goes to the director in one piece, not as single key presses.
        engine::Director::instance().textTyped(text);
        frame();
        return kOk;
    }

    std::string key(std::istringstream& in) {
        std::string which;
        in >> which;
        SDL_Keycode code = 0;
        if (which == "back") {
            // The back key is sent as Escape.
            code = SDLK_ESCAPE;
        } else if (which == "backspace") {
            code = SDLK_BACKSPACE;
        } else if (which == "enter") {
            code = SDLK_RETURN;
        } else {
            // Returns before any event is made, so an unknown name leaves the app untouched.
            return errorLine("key wants back, backspace or enter");
        }
        SDL_Event e{};
        // Only the release is sent, with no key press before it.
        e.type = SDL_KEYUP;
        e.key.keysym.sym = code;
        rt().handleEvent(e);
        frame();
        return kOk;
    }

    // Switches the state at once and runs no frame.
    std::string lifecycle(bool background) {
        rt().setBackground(background);
        return kOk;
    }

    std::string answer(std::istringstream& in) {
        std::string method;
        in >> method;
        // All that follows the method name is one JSON value, so a text needs its quotes: answer
        // METHOD "some text".
        const std::string json = rest(in);
        rapidjson::Document doc;
        doc.Parse(json.c_str(), json.size());
        if (method.empty() || doc.HasParseError()) return errorLine("answer wants METHOD JSON");
        // The type of the JSON value decides the type of the answer. Null, arrays, objects,
        // fractions and numbers that do not fit an int are refused below.
        if (doc.IsBool()) {
            host_->answer(method, doc.GetBool());
        } else if (doc.IsInt()) {
            host_->answer(method, doc.GetInt());
        } else if (doc.IsString()) {
            // Built with its length, so a null character inside the text does not cut it short.
            host_->answer(method, std::string(doc.GetString(), doc.GetStringLength()));
        } else {
            return errorLine("answer takes a boolean, an integer or a string");
        }
        return kOk;
    }

    /// `host ENTRY JSON-ARRAY`: the host calls a native entry point, as its Java side would.
    std::string hostEntry(std::istringstream& in) {
        std::string entry;
        in >> entry;
        const std::string json = rest(in);
        rapidjson::Document doc;
        // The flag makes the parser refuse text that is not valid UTF-8. An array is needed even
        // for an entry without arguments: host ENTRY [].
        doc.Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str(), json.size());
        if (entry.empty() || doc.HasParseError() || !doc.IsArray()) {
            return errorLine("host wants ENTRY JSON-ARRAY");
        }
        // All arguments are converted before the call, so one of a wrong type means that the entry
        // is not called at all.
        std::vector<host::Value> args;
        for (const auto& v : doc.GetArray()) {
            if (v.IsBool()) {
                args.emplace_back(v.GetBool());
            } else if (v.IsInt()) {
                args.emplace_back(v.GetInt());
            } else if (v.IsString()) {
                args.emplace_back(std::string(v.GetString(), v.GetStringLength()));
            } else {
                return errorLine("host arguments are booleans, integers or strings");
            }
        }
        // The call gives back an error text, or nothing when it went well.
        if (auto error = callNativeEntry(entry, args)) return errorLine(*error);
        return kOk;
    }

    std::string get(std::istringstream& in) {
        std::string k;
        in >> k;
        if (k.empty()) return errorLine("get wants KEY");
        const auto value = rt().store().get(k);
        rapidjson::StringBuffer buffer;
        Writer w(buffer);
        w.StartObject();
        w.Key("value");
        // A key that is not stored answers null, which keeps it apart from a key stored with an
        // empty text.
        if (value) {
            w.String(value->c_str(), static_cast<rapidjson::SizeType>(value->size()));
        } else {
            w.Null();
        }
        w.EndObject();
        return buffer.GetString();
    }

    std::string set(std::istringstream& in) {
        std::string k;
        in >> k;
        if (k.empty()) return errorLine("set wants KEY TEXT");
        // The text may hold spaces, and may be empty: "set KEY" alone stores an empty value.
        rt().store().set(k, rest(in));
        // Commits at once, without waiting for the app to do it.
        rt().store().commit();
        return kOk;
    }

    std::string shot(const std::string& file) {
        if (file.empty()) return errorLine("shot wants FILE");
        // The name is the rest of the line, so a path with spaces works without quotes.
        return rt().screenshot(file) ? kOk : errorLine("could not save " + file);
    }

    // Adds one named array to an object that the caller has opened and has to close.
    static void strings(Writer& w, const char* name, const std::vector<std::string>& list) {
        w.Key(name);
        w.StartArray();
        for (const auto& s : list) w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
        w.EndArray();
    }

    std::string state(const std::string& filter) {
        std::vector<InspectedNode> nodes;
        // The filter is a regular expression from the caller. A bad one is answered here, before
        // the pending messages are taken, so they are still there for the next state.
        try {
            nodes = inspect(engine::Director::instance().runningScene(), filter);
        } catch (const std::regex_error&) {
            return errorLine("bad REGEX: " + filter);
        }
        const auto& director = engine::Director::instance();
        rapidjson::StringBuffer buffer;
        Writer w(buffer);
        w.StartObject();
        w.Key("scene");
        w.Int(GameUtils::get()->curScene);
        w.Key("width");
        w.Double(director.visibleSize().width);
        w.Key("height");
        w.Double(director.visibleSize().height);
        w.Key("nodes");
        w.StartArray();
        for (const auto& n : nodes) {
            w.StartObject();
            w.Key("picture");
            w.String(n.picture.c_str());
            w.Key("text");
            w.String(n.text.c_str(), static_cast<rapidjson::SizeType>(n.text.size()));
            // The position given is the centre of the node's box, not a corner, and is rounded to
            // a tenth: 383.96 becomes 384.
            const engine::Vec2 c = n.box.center();
            w.Key("x");
            w.Double(std::round(c.x * 10) / 10);
            w.Key("y");
            w.Double(std::round(c.y * 10) / 10);
            w.Key("w");
            w.Double(std::round(n.box.size.width * 10) / 10);
            w.Key("h");
            w.Double(std::round(n.box.size.height * 10) / 10);
            w.Key("opacity");
            w.Int(n.opacity);
            w.Key("tag");
            w.Int(n.tag);
            w.Key("name");
            w.String(n.name.c_str());
            w.EndObject();
        }
        w.EndArray();
        strings(w, "sounds", rt().audio().takePlayed());
        strings(w, "host", host_->takeCalls());
        // The exchange leaves an empty list behind, so a message is reported by one state command
        // only.
        strings(w, "messages", std::exchange(*messages_, {}));
        // Pictures and other files are merged into one set, so a name missing in both appears
        // once, and the list is sorted.
        std::set<std::string> missing = rt().textures().missing();
        missing.insert(rt().files().missing().begin(), rt().files().missing().end());
        strings(w, "missing", {missing.begin(), missing.end()});
        w.EndObject();
        return buffer.GetString();
    }

    bool realtime_;
    // Belongs to main, whose message and link hooks add to it while the app runs.
    std::vector<std::string>* messages_;
    // Not owned: the host was passed on with the boot options, and this pointer is only for
    // commands that script it or read its calls.
    host::ScriptedHost* host_ = nullptr;
    std::unique_ptr<BootedApp> app_;
};

}  // namespace

// A start-up failure is reported below; anything else escaping is a fault, and it aborts with its message.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App cli{"Runs Tavlomi without a window, one command a line", "tavlomi-drive"};
    std::string data;
    std::string size = "768x1024";
    std::string deviceId;
    std::string server;
    std::optional<unsigned> seed;
    bool realtime = false;
    bool verbose = false;
    cli.add_option("--data", data, "Directory for settings (default: a new temporary one)");
    cli.add_option("--size", size, "Screen size WxH");
    cli.add_option("--seed", seed, "Seed of the random numbers");
    cli.add_option("--device-id", deviceId, "Device id that the host reports");
    cli.add_option("--server", server, "Game server; without it the connectivity probe fails at once");
    cli.add_flag("--realtime", realtime, "Wait by the wall clock");
    cli.add_flag("--verbose", verbose, "Log debug lines to standard error");
    // The macro returns from main by itself after --help or a wrong option, before anything has
    // been started or created.
    CLI11_PARSE(cli, argc, argv);
    const auto parsedSize = parseSize(size);
    if (!parsedSize) {
        std::cerr << "tavlomi-drive: --size wants WxH\n";
        // Code 2 stands for a bad size on the command line, code 1 for a failure reported by the
        // runtime.
        return 2;
    }
    engine::log::init(verbose);
    // The last argument 0 keeps a value that the environment already has, so another driver can be
    // chosen from outside. Both must be set before the app starts SDL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::filesystem::path dataDir = data;
    bool temporary = false;
    if (dataDir.empty()) {
        // The process id in the name keeps runs at the same time from sharing their settings.
        dataDir = std::filesystem::temp_directory_path() / ("tavlomi-drive-" + std::to_string(::getpid()));
        temporary = true;
    }
    // Declared outside the try block, so it outlives the driver and the hooks that refer to it.
    std::vector<std::string> messages;
    int code = 0;
    try {
        BootOptions boot;
        boot.dataDir = dataDir;
        boot.windowSize = *parsedSize;
        boot.onScreen = false;
        boot.serverUrl = server;
        boot.seed = seed;
        // Instead of opening a box, its text is kept for the next state command; the title is
        // dropped.
        boot.hooks.messageBox = [&messages](const std::string&, const std::string& text) {
            messages.push_back(text);
        };
        // The prefix tells a link that the app wanted to open from the text of a message box.
        boot.hooks.openUrl = [&messages](const std::string& url) { messages.push_back("open " + url); };
        // The clipboard is always empty, so a run does not depend on what the desktop holds.
        boot.hooks.clipboardText = [] { return std::string(); };
        boot.hooks.textInput = [](bool) {};
        Driver driver(std::move(boot), realtime, &messages, deviceId);
        std::string line;
        // The end of the input stops the loop like "quit", only without an answer line.
        while (std::getline(std::cin, line)) {
            // The line must be exactly this word; with a space after it, it goes to run() and is
            // answered as an unknown command.
            if (line == "quit") {
                std::cout << kOk << std::endl;
                break;
            }
            // std::endl flushes, so a program at the other end of a pipe gets the answer before it
            // has to send its next command.
            std::cout << driver.run(line) << std::endl;
        }
    } catch (const engine::RuntimeError& e) {
        std::cerr << "tavlomi-drive: " << e.what() << "\n";
        code = 1;
    }
    // The driver is gone with the end of the try block, so the app no longer uses the directory.
    // One given with --data is kept.
    if (temporary) std::filesystem::remove_all(dataDir);
    return code;
}
