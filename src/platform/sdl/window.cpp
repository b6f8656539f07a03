/*
 * Owns the window, its renderer and everything drawn through it, and turns SDL's events into game
 * input. pollEvents() starts the input frame, passes each event through Impl::handle() and reports
 * whether to quit. draw() paints the world into a small target, scales it up, lays the interface
 * and an open ad panel over it and presents the result. The state lives in an Impl that open()
 * replaces, so an ad panel or a fullscreen key has to be given after open(). The stage exists only
 * while the window is usable, and isOpen() goes by that.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/assets/png_writer.h"
#include "platform/canvas.h"
#include "platform/game.h"
#include "platform/input_router.h"
#include "platform/local/ad_panel.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/sdl/pixel_stage.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/ui_painter.h"
#include "platform/sdl/world_painter.h"

namespace sr {

namespace {

// Pairs with finger 0 to name the mouse as a pointer beside the touches. Touch events made up from
// the mouse are dropped in handle(), so they do not get mixed up with it.
constexpr std::int64_t kMouseDevice = -1;
// How faint the on-screen controls get while a gamepad is in use, and how fast they fade.
constexpr float kFadedControls = 0.2f;
// From 1 down to 0.2 takes 0.8 / 4 = 0.2 seconds.
constexpr float kFadePerSecond = 4;

// Scancodes name places on the keyboard, not letters, so A, D and W stay together on other
// layouts. A key not listed gives nullopt, and handle() ignores it.
std::optional<Key> keyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_J: return Key::J;
        case SDL_SCANCODE_K: return Key::K;
        case SDL_SCANCODE_P: return Key::P;
        case SDL_SCANCODE_X: return Key::X;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_F11: return Key::F11;
        default: return std::nullopt;
    }
}

// SDL names the face buttons by the Xbox layout, where A is the lowest. Buttons not listed here
// have no effect, not even on an open ad.
std::optional<PadButton> padButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        default: return std::nullopt;
    }
}

}  // namespace

struct Window::Impl {
    Log* log = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<PixelStage> stage;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<WorldPainter> world;
    std::unique_ptr<UiPainter> ui;
    std::unique_ptr<AdPanel> adPanel;
    std::vector<SDL_GameController*> pads;
    InputRouter router;
    float controlsAlpha = 1;
    DrawCounts counts;
    bool drawn = false;
    bool quit = false;
    bool screenAwake = false;
    // Where the fullscreen choice is kept, when it is (rememberFullscreenIn).
    PrefsStore* fullscreenPrefs = nullptr;
    std::string fullscreenKey;
    bool fullscreenShown = false;

    // Textures must go before the renderer, which would otherwise free them first and leave the
    // cache destroying them again. The subsystems are quit only when there is a window, because
    // open() undoes its own start when the window cannot be made.
    ~Impl() {
        textures.reset();
        stage.reset();
        for (SDL_GameController* p : pads) SDL_GameControllerClose(p);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        }
    }

    // Events come in window units while the canvas is fitted in output pixels, and the two differ
    // on high-density screens. With a window 800 wide and an output of 1600, x 100 becomes 200
    // before windowToCanvas. A size of zero falls back to a ratio of 1 to avoid dividing by it.
    Vec2 canvasPoint(float windowX, float windowY) const {
        int outW = 0, outH = 0, winW = 0, winH = 0;
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        SDL_GetWindowSize(window, &winW, &winH);
        const float sx = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1,
                    sy = winH > 0 ? static_cast<float>(outH) / static_cast<float>(winH) : 1;
        return windowToCanvas(fitCanvas(outW, outH), {windowX * sx, windowY * sy});
    }
    // SDL gives fingers as fractions of the window, so 0.5 in a window 800 wide is x 400.
    Vec2 fingerPoint(float nx, float ny) const {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(window, &winW, &winH);
        return canvasPoint(nx * static_cast<float>(winW), ny * static_cast<float>(winH));
    }
    bool adOpen() const { return adPanel && adPanel->open(); }

    // The releases of keys and buttons held now may go to another window, so everything is let go
    // at once. The hook may be empty.
    void lostFocus(Game& game, const std::function<void()>& hook) {
        router.releaseAll(game.input());
        if (hook) hook();
    }
    void handle(const SDL_Event& e, Game& game, const std::function<void()>& focusLost);

    // The desktop flag contains the bit of ordinary fullscreen too, so a nonzero result covers
    // both kinds.
    bool fullscreen() const { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    void showFullscreen(bool full) {
        if (window) SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Keeps what was asked for, not what the window reports, so followSavedFullscreen() asks
        // once for each change of the saved value.
        fullscreenShown = full;
    }
    // F11 saves what it chose; a choice saved elsewhere (the options page) is shown.
    void toggleFullscreen() {
        // Starts from the window's real state. The choice is saved at once, or the next
        // followSavedFullscreen() would find the old value and turn the window back.
        showFullscreen(!fullscreen());
        if (fullscreenPrefs) fullscreenPrefs->set(fullscreenKey, fullscreenShown ? 1 : 0);
    }
    void followSavedFullscreen() {
        if (!fullscreenPrefs) return;
        // Any saved value other than 1 means a window.
        const bool wanted = fullscreenPrefs->get(fullscreenKey) == 1;
        if (wanted != fullscreenShown) showFullscreen(wanted);
    }
};

void Window::Impl::handle(const SDL_Event& e, Game& game, const std::function<void()>& focusLost) {
    switch (e.type) {
        case SDL_QUIT:
        // Only sets the flag: the remaining events are still handled, and pollEvents() returns the
        // flag after them.
        case SDL_APP_TERMINATING: quit = true; return;
        case SDL_APP_WILLENTERBACKGROUND: lostFocus(game, focusLost); return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) lostFocus(game, focusLost);
            return;
        case SDL_KEYDOWN: {
            // Drops the repeats of a held key, which would otherwise flip fullscreen over and
            // over.
            if (e.key.repeat) return;
            // Comes before the ad's check, so fullscreen can be switched while an ad is open.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) toggleFullscreen();
            const auto key = keyOf(e.key.keysym.scancode);
            if (!key) return;
            // An open ad takes every key press, and only Escape does anything to it.
            if (adOpen()) {
                if (*key == Key::Escape) adPanel->skip();
                return;
            }
            router.keyDown(*key, game.scene(), game.input());
            return;
        }
        case SDL_KEYUP:
            // Releases go through even under an ad, so a key pressed before it opened does not
            // stay down.
            if (const auto key = keyOf(e.key.keysym.scancode)) router.keyUp(*key, game.input());
            return;
        // Mouse events that SDL makes up from touches, and touches made up from the mouse,
        // are dropped: each real tap arrives once.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (adOpen())
                adPanel->pointerDown(canvasPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            else
                router.pointerDown({kMouseDevice, 0},
                                   canvasPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                   game.scene());
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            router.pointerMove({kMouseDevice, 0},
                               canvasPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            router.pointerUp({kMouseDevice, 0});
            return;
        case SDL_FINGERDOWN:
            // The counterpart of the mouse check above: touches that SDL makes from the mouse
            // carry this id. Touch and finger ids together name the pointer, which keeps several
            // fingers apart.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            if (adOpen())
                adPanel->pointerDown(fingerPoint(e.tfinger.x, e.tfinger.y));
            else
                router.pointerDown({e.tfinger.touchId, e.tfinger.fingerId}, fingerPoint(e.tfinger.x, e.tfinger.y),
                                   game.scene());
            return;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            router.pointerMove({e.tfinger.touchId, e.tfinger.fingerId}, fingerPoint(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            router.pointerUp({e.tfinger.touchId, e.tfinger.fingerId});
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index, while in the removal below it is the
            // joystick's instance id, hence the lookup through the joystick there.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads.push_back(pad);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(pads, [&](SDL_GameController* p) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) != e.cdevice.which) return false;
                SDL_GameControllerClose(p);
                return true;
            });
            // A pad that is gone sends no releases, so whatever it held is let go here, along with
            // the keys and pointers.
            router.releaseAll(game.input());
            return;
        case SDL_CONTROLLERBUTTONDOWN: {
            const auto button = padButtonOf(e.cbutton.button);
            if (!button) return;
            if (adOpen()) {
                if (*button == PadButton::East || *button == PadButton::Start) adPanel->skip();
                return;
            }
            router.padDown(*button, game.scene());
            return;
        }
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = padButtonOf(e.cbutton.button)) router.padUp(*button);
            return;
        case SDL_CONTROLLERAXISMOTION:
            // The axis runs from -32768 to 32767, so full right is exactly 1 and full left a hair
            // beyond -1.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX && !adOpen())
                router.padStick(e.caxis.value / 32767.0f, game.scene());
            return;
        default: return;
    }
}

// There is an Impl from the start, so the methods that read it work before open().
Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() = default;

bool Window::open(const WindowConfig& config, Log& log) {
    // Replacing the Impl closes a window opened earlier and drops its pads, ad panel and
    // fullscreen key.
    impl_ = std::make_unique<Impl>();
    Impl& w = *impl_;
    w.log = &log;
    // The hints come before the video system starts and before any texture is made.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        log.error(std::string("cannot start the video system: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, flags);
    if (!w.window) {
        log.error(std::string("cannot open a window: ") + SDL_GetError());
        // The Impl has no window yet, so its destructor would leave the subsystems running.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    w.renderer = SDL_CreateRenderer(w.window, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // Second choice when there is no accelerated renderer. Both ask for target textures, which the
    // stage and lastFrame() draw into.
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    int outW = 0, outH = 0;
    if (w.renderer) {
        w.stage = std::make_unique<PixelStage>(w.renderer, log);
        SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
    }
    if (!w.stage || !w.stage->prepare(outW, outH, 0)) {
        log.error(std::string("cannot draw into the window: ") + SDL_GetError());
        // The message is logged first, since tearing down may change SDL's error text. The fresh
        // Impl closes the window and makes isOpen() false; `w` must not be used after this.
        impl_ = std::make_unique<Impl>();
        return false;
    }
    // The painters keep references to the cache and to w.counts, so the cache is made first and
    // draw() resets the counts in place.
    w.textures = std::make_unique<TextureCache>(w.renderer, log);
    w.world = std::make_unique<WorldPainter>(w.renderer, *w.textures, w.counts);
    w.ui = std::make_unique<UiPainter>(w.renderer, *w.textures, w.counts);
    return true;
}

bool Window::isOpen() const { return impl_->stage != nullptr; }

void Window::showAdsOf(LocalAds& ads) { impl_->adPanel = std::make_unique<AdPanel>(ads); }

bool Window::pollEvents(Game& game) {
    Impl& w = *impl_;
    game.input().beginFrame();
    // Without a window the answer is to quit, so a loop that waits for it still ends.
    if (!isOpen()) return true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) w.handle(e, game, onFocusLost);
    // After the events, so an F11 press has already saved its choice.
    w.followSavedFullscreen();
    return w.quit;
}

void Window::draw(Game& game, const AssetLibrary& assets) {
    Impl& w = *impl_;
    if (!isOpen()) return;
    // The ad and the fade run on unscaled time, so they keep going when the game's own time is
    // slowed or stopped; the world below gets the scaled delta.
    const float real = game.time().unscaledDelta();
    if (w.adPanel) w.adPanel->advance(real);
    const float target = w.router.gamepadInUse() ? kFadedControls : 1;
    const float step = kFadePerSecond * real;
    // At 60 frames a second a step is 4 / 60, about 0.067. min and max stop it at the target, so
    // the opacity does not swing past it and back.
    w.controlsAlpha =
        w.controlsAlpha < target ? std::min(target, w.controlsAlpha + step) : std::max(target, w.controlsAlpha - step);

    // Before either painter draws, as a change of library destroys every texture.
    w.textures->use(assets);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
    // aim() comes before prepare(), which needs the tilt. When prepare() fails the frame is
    // skipped and the last one stays on screen.
    w.world->aim(game.scene());
    if (!w.stage->prepare(outW, outH, w.world->tilt())) return;
    w.stage->targetWorld();
    w.counts = {};
    w.world->paint(game.scene(), game.time().delta(), w.stage->worldWidth(), w.stage->worldHeight());
    w.stage->upscaleWorld(w.world->shift(), w.world->tilt());
    const int width = w.stage->fit().width;
    // Centres the canvas: a target 40 pixels wider than the narrowest puts it 20 from the left.
    const CanvasGrid grid{(width - kNarrowestTargetWidth) / 2, width, w.stage->scale()};
    w.ui->paint(game.scene(), w.controlsAlpha, grid);
    if (w.adOpen()) w.ui->paintAdPanel(*w.adPanel, grid);
    // Read after painting, because textures are made as they are first drawn.
    w.counts.texturePixels = w.textures->pixels();
    w.counts.unpackedPixels = w.textures->unpackedPixels();
    w.stage->show(nullptr);
    SDL_RenderPresent(w.renderer);
    w.drawn = true;
}

DrawCounts Window::lastDrawCounts() const { return impl_->counts; }

// Draws the stage's finished picture once more into a texture and reads that, because the window's
// own buffer cannot be relied on after SDL_RenderPresent. Gives an empty image before the first
// frame or when a step fails.
PixelImage Window::lastFrame() const {
    const Impl& w = *impl_;
    PixelImage image;
    if (!w.drawn) return image;
    const int outW = w.stage->outputWidth(), outH = w.stage->outputHeight();
    // The last step again, into a picture that can be read back.
    SDL_Texture* shown = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
    if (shown) {
        w.stage->show(shown);
        image.width = outW;
        image.height = outH;
        image.pixels.resize(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH));
        if (SDL_RenderReadPixels(w.renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, image.pixels.data(), outW * 4) != 0)
            image = {};
        // The window becomes the target again before the texture is destroyed, so later drawing
        // does not aim at a dead one.
        SDL_SetRenderTarget(w.renderer, nullptr);
        SDL_DestroyTexture(shown);
    }
    if (image.pixels.empty()) w.log->error(std::string("cannot read the last frame: ") + SDL_GetError());
    return image;
}

bool Window::screenshot(const std::filesystem::path& file) const {
    const PixelImage frame = lastFrame();
    if (frame.pixels.empty()) {
        // The log is null until open() has been called. Further down a frame exists, so the window
        // was opened and the log is set.
        if (impl_->log) impl_->log->error("no frame has been drawn to save in " + file.string());
        return false;
    }
    if (writePng(file, frame)) return true;
    impl_->log->error("cannot write the screenshot " + file.string());
    return false;
}

// The reverse of the scaling in canvasPoint(): an output 1600 wide in a window of 800 halves the
// fitted rectangle.
Rect Window::canvasInWindow() const {
    const Impl& w = *impl_;
    if (!isOpen()) return {};
    int outW = 0, outH = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
    SDL_GetWindowSize(w.window, &winW, &winH);
    const Rect fit = fitCanvas(outW, outH);
    const float sx = outW > 0 ? static_cast<float>(winW) / static_cast<float>(outW) : 1,
                sy = outH > 0 ? static_cast<float>(winH) / static_cast<float>(outH) : 1;
    return {fit.x * sx, fit.y * sy, fit.w * sx, fit.h * sy};
}

float Window::controlsOpacity() const { return impl_->controlsAlpha; }

bool Window::fullscreen() const { return impl_->fullscreen(); }

// Keeps the address of `prefs`, which must live as long as events are polled. The window's present
// state is noted first, so the saved choice changes the window only where it differs.
void Window::rememberFullscreenIn(PrefsStore& prefs, std::string key) {
    Impl& w = *impl_;
    w.fullscreenPrefs = &prefs;
    w.fullscreenKey = std::move(key);
    w.fullscreenShown = w.fullscreen();
    w.followSavedFullscreen();
}

// Asks every pad, even after one has agreed, and returns true when at least one can rumble. Both
// motors get 0xC000 of at most 0xFFFF, about three quarters. The time must not be negative, as the
// cast would make it huge.
bool Window::rumble(int milliseconds) {
    bool any = false;
    for (SDL_GameController* p : impl_->pads)
        if (SDL_GameControllerRumble(p, 0xC000, 0xC000, static_cast<Uint32>(milliseconds)) == 0) any = true;
    return any;
}

// Takes effect when pollEvents() next returns.
void Window::requestQuit() { impl_->quit = true; }

void Window::loseFocus(Game& game) { impl_->lostFocus(game, onFocusLost); }

// Acts only on a change, so it can be called every frame. In a browser the page's Module has to
// provide keepScreenAwake; elsewhere only the flag is kept.
void Window::keepScreenAwake(bool awake) {
    if (awake == impl_->screenAwake) return;
    impl_->screenAwake = awake;
#ifdef __EMSCRIPTEN__
    EM_ASM({ Module.keepScreenAwake($0); }, awake);
#endif
}

}  // namespace sr
