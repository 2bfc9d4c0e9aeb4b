/*
 * Opens one SDL window, hands it to the renderer and turns SDL's event queue into calls on Input,
 * Engine and the renderer. Open must succeed first: until then window_ is null, and the frame,
 * wait, icon and close methods return at once. BeginFrame drains the queue without blocking, while
 * WaitWhilePaused sleeps for a first event and then drains the rest; both pass each event to
 * Handle. Handle flips pointer positions and routes minimise and restore events through SetPaused,
 * which tells the engine only about real changes.
 */
#include "render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string_view>

#include "core/Input.h"
#include "core/Log.h"
#include "render/RenderSystem.h"
#include "render/WindowSize.h"

namespace platform {

Window::~Window() {
    Close();
}

bool Window::Open(const std::string& title, int width, int height, RenderSystem& render,
                  bool growToScreen) {
    // The window's picture goes to the window system as it is (shared memory on X11), not
    // through an OpenGL texture, which on a machine without a graphics card means a software
    // GL driver redrawing the whole window each frame. A hint set from outside wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // SDL counts the starts of a subsystem, so a successful one here is paired with one quit: in
    // the failure branch below, or later in Close.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("no display: ") + SDL_GetError());
        return false;
    }
    SDL_Rect usable{0, 0, 0, 0};
    // An unknown screen area is passed on as 0 by 0, which makes FirstWindowSize return the
    // requested size unchanged.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const WindowSize size = FirstWindowSize({width, height}, {usable.w, usable.h}, growToScreen);
    width = size.width;
    height = size.height;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
        Log::Warning(std::string("the window cannot be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 270, 480);
    render_ = &render;
    // The window manager may grant another size than the one requested, so the renderer is started
    // with the size read back from the window; the requested values stand in only if SDL writes
    // nothing.
    int w = width, h = height;
    SDL_GetWindowSize(window_, &w, &h);
    render.Init(w, h, window_);
    // SDL sends SDL_TEXTINPUT only while text input is on, and Handle needs those events for typed
    // text and for the question mark.
    SDL_StartTextInput();
    return true;
}

bool Window::SetIcon(const std::filesystem::path& png) {
    if (!window_) return false;
    SDL_Surface* icon = IMG_Load(png.string().c_str());
    if (!icon) {
        Log::Warning("the window's icon cannot be read from " + png.string() + ": " +
                     IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon's pixels, so the surface loaded here is still ours to
    // free.
    SDL_FreeSurface(icon);
    return true;
}

// Can be called repeatedly, and the destructor calls it too: the null window_ stops a second call
// from quitting the video subsystem more often than Open started it. The window goes before the
// subsystem it belongs to.
void Window::Close() {
    if (!window_) return;
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Restoring a window can bring several events in a row (restored, shown, exposed), each asking to
// resume; comparing with the current state turns them into one notification.
void Window::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Engine::Get().NotifyPause(paused);
}

namespace {
// Several SDL keys may share one code: the back key acts as Escape, and keypad digits 1 to 5 act
// like the main row. Unlisted keys become None, which Handle drops.
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_QUESTION:
            return KeyCode::Question;
        case SDLK_1:
        case SDLK_KP_1:
            return KeyCode::Alpha1;
        case SDLK_2:
        case SDLK_KP_2:
            return KeyCode::Alpha2;
        case SDLK_3:
        case SDLK_KP_3:
            return KeyCode::Alpha3;
        case SDLK_4:
        case SDLK_KP_4:
            return KeyCode::Alpha4;
        case SDLK_5:
        case SDLK_KP_5:
            return KeyCode::Alpha5;
        case SDLK_b:
            return KeyCode::B;
        case SDLK_m:
            return KeyCode::M;
        default:
            return KeyCode::None;
    }
}
}  // namespace

void Window::BeginFrame() {
    if (!window_) return;
    // The height is read once for the whole batch of events; Handle needs it to flip pointer
    // positions.
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(e, h);
}

void Window::WaitWhilePaused(int timeoutMs) {
    if (!window_) return;
    SDL_Event e;
    // A zero result means that the time ran out or the wait failed, and e holds no event to
    // handle.
    if (!SDL_WaitEventTimeout(&e, timeoutMs)) return;
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    // The wait has already taken this event off the queue, so the polling loop below would not see
    // it again.
    Handle(e, h);
    while (SDL_PollEvent(&e))
        Handle(e, h);
}

void Window::Handle(const SDL_Event& e, int h) {
    // SDL counts y downwards from the top edge, Input gets it counted upwards from the bottom. In
    // a window 800 high, a pointer at y 100 is passed on as 700.
    auto toScreen = [&](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(h - y)};
    };
    switch (e.type) {
        case SDL_QUIT:
            Engine::Get().Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    // Uncovered: the window system has lost what it showed.
                    if (render_) render_->PresentWhole();
                    SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Engine::Get().NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Engine::Get().NotifyFocus(false);
                    break;
                // SDL sends this for every change of size, also one made by the program itself,
                // whereas SDL_WINDOWEVENT_RESIZED covers only changes from outside. data1 and
                // data2 are the new width and height.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (render_) render_->Resize(e.window.data1, e.window.data2);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Engine::Get().Quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEMOTION:
            Input::PointerMove(toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                Input::PointerDown(toScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(toScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::Scroll(static_cast<float>(e.wheel.y));
            break;
        case SDL_KEYDOWN:
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::KeyDown(k);
            break;
        case SDL_TEXTINPUT:
            // "?" sits on a different key on each layout: it is known by what it types.
            if (std::string_view(e.text.text) == "?") Input::KeyDown(KeyCode::Question);
            Input::TextTyped(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace platform
