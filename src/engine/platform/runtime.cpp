/*
 * Starts the engine on SDL, feeds it events and frames, and takes it down again. The constructor
 * builds from the bottom up: files, settings, SDL, window, SDL renderer, then the engine's own
 * services and last the Director, which gets plain pointers to them. runLoop() passes events to
 * handleEvent(), which turns mouse positions into design points through windowToDesign(), and then
 * calls frame(). Quitting only sets quit_, which the loop tests between turns. The destructor
 * takes the Director down first, while what it points to still exists.
 */
#include "engine/platform/runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "engine/io/key_value_store.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
Size fitPortrait(Size wanted) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return wanted;
    // Leave room for the window's frame, and keep the window's shape.
    const float limit = static_cast<float>(usable.h) * 0.92f;
    // With 1000 usable pixels the limit is 920, so a 768x1024 window becomes 690x920.
    if (wanted.height <= limit) return wanted;
    const float s = limit / wanted.height;
    return {wanted.width * s, wanted.height * s};
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
#if defined(__GLIBC__)
    // The software renderer's threads would each take a malloc arena and keep what they freed in it.
    mallopt(M_ARENA_MAX, 2);
    // Decoded pictures (megabytes each, decoded on worker threads and freed once uploaded) go straight
    // back to the system; left to glibc's sliding threshold they come to sit in an arena that keeps them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    // The data directory first: a bad one is the user's to fix, and needs no window to say so.
    files_ = std::make_unique<Files>(options_.assetDirs, options_.dataDir);
    // A returned value is the problem's text; nothing returned means the directory can be used.
    // The settings file below lives in it, so this check comes first.
    if (auto problem = files_->ensureWritableDir()) {
        throw RuntimeError(
            fmt::format("cannot use the data directory {}: {}", options_.dataDir.string(), *problem));
    }
    try {
        store_ = std::make_unique<KeyValueStore>(options_.dataDir / "settings.db");
    } catch (const KeyValueStoreError& e) {
        // Store errors are turned into RuntimeError, so a caller sees them as the same type as the
        // other start failures here.
        throw RuntimeError(fmt::format("cannot open the settings: {}", e.what()));
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw RuntimeError(fmt::format("SDL: {}", SDL_GetError()));
    }
    // Without a display SDL falls back to a driver that shows nothing: a window that nobody sees would
    // look like a game that hangs.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver named in SDL_VIDEODRIVER was chosen on purpose, so it is let through even when it
    // shows nothing.
    if (options_.onScreen && (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run for a constructor that throws, so SDL is closed here.
        SDL_Quit();
        throw RuntimeError(
            "no display to open a window on (DISPLAY and WAYLAND_DISPLAY name none that answers)");
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // The context is made with the window's pixel format, so it is asked for before the window exists.
    askContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    Size size = options_.windowSize;
    if (options_.onScreen) {
        flags |= SDL_WINDOW_RESIZABLE;
        size = fitPortrait(size);
    } else {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window_) throw RuntimeError(fmt::format("cannot open a window: {}", SDL_GetError()));
    setWindowIcon();
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // The software renderer is the fallback when no accelerated one can be made. Both are asked
    // for target textures, since drawing into a picture depends on them.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) throw RuntimeError(fmt::format("cannot draw: {}", SDL_GetError()));
    readDrawingContext();
    // SDL may start with text input switched on; from here on it is the textInput hook that
    // switches it.
    SDL_StopTextInput();

    renderer_ = std::make_unique<Renderer>(sdl_);
    textures_ = std::make_unique<TextureCache>(sdl_, *files_);
    audio_ = std::make_unique<Audio>(*files_, options_.sound);

    // The defaults go into a copy, and only where the caller left a hook empty, so a caller's own
    // hook wins.
    PlatformHooks hooks = options_.hooks;
    if (!hooks.messageBox) {
        hooks.messageBox = [this](const std::string& title, const std::string& text) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
        };
    }
    if (!hooks.openUrl) hooks.openUrl = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    if (!hooks.clipboardText) {
        hooks.clipboardText = [] {
            char* text = SDL_GetClipboardText();
            std::string out = text ? text : "";
            // SDL allocates the clipboard text, so it goes back through SDL_free once it is copied
            // into the string.
            SDL_free(text);
            return out;
        };
    }
    if (!hooks.textInput) hooks.textInput = [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); };
    if (!hooks.quit) hooks.quit = [this] { quit_ = true; };
    // The Director does not own these objects; they have to outlive it. Some hooks also capture
    // this, which ties them to the runtime's life.
    Director::create(renderer_.get(), textures_.get(), files_.get(), audio_.get(), std::move(hooks));
    // Settings changed during a frame are committed together at its end.
    Director::instance().addEndOfFrameHook([this] { store_->commit(); });
    // Needs both the Director and the texture cache, so it can't run earlier.
    updateView();
}

void Runtime::askContextAttributes() const {
    if (!options_.contextAttributes) return;
    const ContextAttributes& a = *options_.contextAttributes;
    // Multisampling takes two attributes: 4 samples ask for one buffer and 4 samples, 0 asks for
    // none of either.
    const std::pair<SDL_GLattr, int> asked[] = {
        {SDL_GL_RED_SIZE, a.red},
        {SDL_GL_GREEN_SIZE, a.green},
        {SDL_GL_BLUE_SIZE, a.blue},
        {SDL_GL_ALPHA_SIZE, a.alpha},
        {SDL_GL_DEPTH_SIZE, a.depth},
        {SDL_GL_STENCIL_SIZE, a.stencil},
        {SDL_GL_MULTISAMPLEBUFFERS, a.samples > 0 ? 1 : 0},
        {SDL_GL_MULTISAMPLESAMPLES, a.samples},
    };
    for (const auto& [attribute, value] : asked) {
        // A refusal is only logged and the start goes on; readDrawingContext() later tells what
        // was really given.
        if (SDL_GL_SetAttribute(attribute, value) != 0) {
            spdlog::debug("drawing context attribute {} = {} refused: {}", static_cast<int>(attribute), value,
                          SDL_GetError());
        }
    }
}

void Runtime::readDrawingContext() {
    // The OpenGL renderer leaves its context current; the software one has none.
    if (!SDL_GL_GetCurrentContext()) return;
    const auto read = [](SDL_GLattr attribute) {
        int value = 0;
        // An attribute that can't be read counts as 0.
        return SDL_GL_GetAttribute(attribute, &value) == 0 ? value : 0;
    };
    // The values are matched by position to red, green, blue, alpha, depth, stencil and samples,
    // so a new order of the fields has to be followed here.
    drawingContext_ =
        ContextAttributes{read(SDL_GL_RED_SIZE),          read(SDL_GL_GREEN_SIZE), read(SDL_GL_BLUE_SIZE),
                          read(SDL_GL_ALPHA_SIZE),        read(SDL_GL_DEPTH_SIZE), read(SDL_GL_STENCIL_SIZE),
                          read(SDL_GL_MULTISAMPLESAMPLES)};
}

void Runtime::setWindowIcon() {
    const auto path = files_->fullPath(options_.iconPicture);
    if (!path) return;
    if (SDL_Surface* icon = IMG_Load(path->c_str())) {
        SDL_SetWindowIcon(window_, icon);
        // SDL keeps its own copy of the icon, so the surface can be freed at once.
        SDL_FreeSurface(icon);
    }
}

Runtime::~Runtime() {
    // First, because the Director holds plain pointers to the services released below, and its
    // end-of-frame hook uses the store.
    Director::destroy();
    // Saves what changed since the last frame's commit. The store is missing if it was never
    // opened.
    if (store_) store_->commit();
    audio_.reset();
    // SDL textures belong to the SDL renderer that made them, so the cache goes before
    // SDL_DestroyRenderer().
    textures_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
}

std::optional<std::string> Runtime::takeStoreWarning() {
    return store_->takeOpenWarning();
}

void Runtime::updateView() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    // Without an output area there is nothing to lay out, so the last view stays in force.
    if (w <= 0 || h <= 0) return;
    Director& director = Director::instance();
    director.setDesign(768, {static_cast<float>(w), static_cast<float>(h)});
    if (director.visibleSize().width > 0) {
        // Output pixels per design unit: a viewport 1536 pixels wide showing 768 units gives 2.
        textures_->setScreenDensity(director.viewportPixels().size.width / director.visibleSize().width);
    }
}

Vec2 Runtime::windowToDesign(float px, float py) const {
    // Mouse positions come in window points; the view is in output pixels, which differ on dense screens.
    int ww = 1;
    int wh = 1;
    int ow = 1;
    int oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    // The window size is held to at least 1 so that the division can't be by zero.
    const float x = px * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    const float y = py * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
    const Director& d = Director::instance();
    const Rect vp = d.viewportPixels();
    const Size vis = d.visibleSize();
    // Window y grows downwards and design y upwards, hence the subtraction. In a 384x512 window
    // with 768x1024 output, all of it showing 768x1024 units, the point (100, 100) is output pixel
    // (200, 200) and design point (200, 824).
    return {(x - vp.origin.x) * vis.width / vp.size.width,
            vis.height - (y - vp.origin.y) * vis.height / vp.size.height};
}

void Runtime::setBackground(bool inBackground) {
    // Repeated reports of the same state stop here, so when a window is both shown and restored
    // the callback runs once.
    if (inBackground == background_) return;
    background_ = inBackground;
    if (inBackground && onBackground) onBackground();
    if (!inBackground && onForeground) onForeground();
}

void Runtime::handleEvent(const SDL_Event& e) {
    Director& d = Director::instance();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                d.touchBegan(windowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement counts as a touch only while the left button is held, so touchMoved() and
            // touchEnded() follow a touchBegan().
            if (mouseDown_) {
                d.touchMoved(windowToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                d.touchEnded(windowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0;
            int my = 0;
            // The pointer's position is asked for separately, so the scroll goes to what lies
            // under the mouse.
            SDL_GetMouseState(&mx, &my);
            d.mouseWheel(windowToDesign(static_cast<float>(mx), static_cast<float>(my)),
                         e.wheel.preciseY * 40.0f);
            break;
        }
        case SDL_TEXTINPUT:
            d.textTyped(e.text.text);
            break;
        // These keys act on release, so holding one down does not repeat it.
        case SDL_KEYUP:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    d.keyReleased(Key::Back);
                    break;
                case SDLK_BACKSPACE:
                    d.keyReleased(Key::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    d.keyReleased(Key::Enter);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Pasting arrives as typed text and takes the same way as the keyboard's own input;
            // either Ctrl key will do.
            if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) != 0 &&
                d.platform().clipboardText) {
                d.textTyped(d.platform().clipboardText());
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateView();
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                setBackground(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN) {
                setBackground(false);
            }
            break;
        default:
            break;
    }
}

void Runtime::frame(double dt, bool draw) {
    Director& d = Director::instance();
    d.step(dt);
    // Time moves on even when nothing is drawn; while the Director is not animating, no new
    // picture is presented.
    if (draw && d.isAnimating()) {
        d.render();
        renderer_->present();
    }
}

void Runtime::runLoop() {
    using Clock = std::chrono::steady_clock;
    // next is the time the coming frame is due. It moves on by whole intervals and not from the
    // moment a frame finished, so a slightly late frame shortens the following sleep and the
    // average rate holds.
    auto next = Clock::now();
    while (!quit_) {
        SDL_Event e;
        if (background_) {
            // Asleep until the app comes back.
            if (SDL_WaitEventTimeout(&e, 200) != 0) handleEvent(e);
            // Time spent in the background is not owed as frames. The wait above ends after 200 ms
            // at the latest, so quit_ is still looked at.
            next = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&e) != 0) handleEvent(e);
        // Read again for each frame, so a changed rate takes effect at once. The same value is the
        // time step, whatever the frame really took.
        const double interval = Director::instance().frameInterval();
        frame(interval, true);
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        const auto now = Clock::now();
        // A frame that is late by 250 ms or less skips the sleep, and the ones after it catch up.
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else if (now - next > std::chrono::milliseconds(250)) {
            next = now;  // don't race to catch up after a stall
        }
    }
}

bool Runtime::screenshot(const std::filesystem::path& file) {
    Director& d = Director::instance();
    // Draws the scene as it stands, without moving time on.
    d.render();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    // Pixels are read before present(), because the contents of the back buffer can't be relied on
    // afterwards. A row is w * 4 bytes with no padding, matching the buffer's size.
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) return false;
    // RGBA32 is red, green, blue, alpha in byte order, so alpha sits at 3, 7, 11 and so on.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window has no transparency
    renderer_->present();
    return savePng(file.string(), w, h, pixels);
}

}  // namespace engine
