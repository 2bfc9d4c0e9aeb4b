/*
 * Loads pictures as RGBA surfaces and builds mip chains from them, putting off the decoding of
 * PNGs. LoadFile takes a PNG's size from its header, so the size is known at once, while the
 * pixels come from a pool thread when decoding ahead is on, or else at the first surface() or
 * Mips() call. Both calls go through Decoded, which collects the pool's result or decodes on the
 * spot, then clears file_ to mark the matter settled. Files without a usable PNG header are
 * decoded in LoadFile. Pool threads take jobs from one locked queue and hand results back through
 * Pending.
 */
#include "render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Log.h"
#include "resources/Resources.h"

namespace platform {

namespace {

// The size in a PNG file's header: the signature, then the IHDR chunk's width and height.
bool PngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // Just enough to reach the end of the height: the chunk name sits at bytes 12 to 15, the width
    // at 16 and the height at 20. A shorter file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin()) ||
        !std::equal(head.begin() + 12, head.begin() + 16, "IHDR"))
        return false;
    // Most significant byte first: 0, 0, 2, 28 gives 2 * 256 + 28 = 540. The top byte is made
    // unsigned before the shift, as shifting it by 24 could overflow an int.
    auto be32 = [&](int at) {
        return (static_cast<std::uint32_t>(head[at]) << 24) | (head[at + 1] << 16) |
               (head[at + 2] << 8) | head[at + 3];
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // A refusal here is not an error: LoadFile then decodes the file at once.
    if (w == 0 || h == 0 || w > 32768 || h > 32768) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Takes ownership of `s`: it is either returned or freed, and a failed conversion gives null with
// `s` already gone.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return conv;
}

// Read when a texture is constructed, so changing it does not affect textures that already exist.
bool g_decodeAhead = false;

// A few threads that decode pictures; the queue is dropped and the threads are joined when the
// program ends.
class DecodePool {
  public:
    static DecodePool& Get() {
        static DecodePool pool;
        return pool;
    }
    void Run(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Threads start with the first job, so a program that never decodes ahead has none.
            // They wait for the lock held here before looking at the queue.
            if (workers_.empty()) Start();
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    ~DecodePool() {
        {
            // The flag changes under the lock so that no worker can miss it between testing the
            // condition and going to sleep. A job already running finishes before its thread is
            // joined.
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        for (std::thread& t : workers_)
            t.join();
    }

  private:
    void Start() {
        // The pictures' decoders are set up once, before two threads could race to.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // hardware_concurrency may return 0 when the count is unknown, which gives one thread; 16
        // gives four.
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (unsigned i = 0; i < n; ++i)
            workers_.emplace_back([this] { Work(); });
    }
    void Work() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) {
                    // A failed decode left SDL's error text in this thread's storage, which
                    // SDL frees by itself only for threads it started.
                    SDL_TLSCleanup();
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Run without the lock, so other threads can queue and take jobs during a long decode.
            job();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace

// A decode under way on a pool thread: what it made, once done.
struct Texture2D::Pending {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    SDL_Surface* surface = nullptr;
    std::unique_ptr<MipChain> mips;
    // Frees a picture nobody collected, as when the texture was destroyed before its decode ended.
    ~Pending() {
        if (surface) SDL_FreeSurface(surface);
    }
};

Texture2D::Texture2D(SDL_Surface* surface) {
    surface_ = ToRgba(surface);
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture2D::Texture2D(std::string file, int width, int height)
    : file_(std::move(file)), width_(width), height_(height) {
    if (!g_decodeAhead) return;
    pending_ = std::make_shared<Pending>();
    // The job captures the shared Pending and a copy of the path, not the texture, so the texture
    // may be destroyed while the decode is still running.
    DecodePool::Get().Run([pending = pending_, file = file_] {
        SDL_Surface* s = ToRgba(IMG_Load(file.c_str()));
        std::unique_ptr<MipChain> mips;
        if (s) mips = std::make_unique<MipChain>(MipChain::FromSurface(s, false));
        // Locked only for handing over the result; the slow decoding and mip building are done by
        // now.
        std::lock_guard<std::mutex> lock(pending->mutex);
        pending->surface = s;
        pending->mips = std::move(mips);
        pending->finished = true;
        pending->done.notify_all();
    });
}

Texture2D::~Texture2D() {
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture2D::DecodeAhead(bool ahead) {
    g_decodeAhead = ahead;
}

// For a PNG a non-null result means only that the header was readable; pixels that fail to decode
// are reported later, by Decoded.
std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& file) {
    int w = 0, h = 0;
    if (PngSize(file, w, h)) return std::shared_ptr<Texture2D>(new Texture2D(file, w, h));
    // Not a PNG (or one whose header cannot be read): decoded now, as SDL_image can.
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        Log::Error("image cannot be read: " + file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return std::make_shared<Texture2D>(s);
}

// The colour has red in the top byte and alpha in the lowest: 0xFF8000FF is red 255, green 128,
// blue 0, opaque.
std::shared_ptr<Texture2D> Texture2D::Solid(int w, int h, std::uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::uint8_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    return std::make_shared<Texture2D>(s);
}

void Texture2D::Decoded() {
    // Empty for a texture made from a surface and for one already decoded, so repeated calls cost
    // nothing.
    if (file_.empty()) return;
    if (pending_) {
        std::unique_lock<std::mutex> lock(pending_->mutex);
        // Blocks the caller until the pool thread is done; if it already is, the test passes at
        // once.
        pending_->done.wait(lock, [this] { return pending_->finished; });
        surface_ = pending_->surface;
        // The texture owns the surface now; left in place, the pointer would be freed again by
        // Pending's destructor.
        pending_->surface = nullptr;
        mips_ = std::move(pending_->mips);
        // Unlocked before the reset, which may destroy the mutex along with Pending.
        lock.unlock();
        pending_.reset();
    } else {
        surface_ = ToRgba(IMG_Load(file_.c_str()));
    }
    if (!surface_)
        Log::Error("image cannot be decoded: " + file_ + " (" + IMG_GetError() +
                   "); it is not drawn");
    else if (surface_->w != width_ || surface_->h != height_)
        Log::Error("image " + file_ + " is not the size its header says; drawn as decoded");
    // Cleared after a failure too, so a broken picture is tried and reported once, not at each
    // use.
    file_.clear();
}

SDL_Surface* Texture2D::surface() {
    Decoded();
    return surface_;
}

// Colour and grey chains are built on first use and kept separately; the colour one may already
// have come from the pool. The reference is into the texture, so it must not outlive it.
const MipChain& Texture2D::Mips(bool grey) {
    Decoded();
    auto& slot = grey ? greyMips_ : mips_;
    if (!slot) slot = std::make_unique<MipChain>(MipChain::FromSurface(surface_, grey));
    return *slot;
}

void Texture2D::RegisterLoader() {
    Resources::RegisterLoader<Texture2D>([](std::string_view path) -> std::shared_ptr<Asset> {
        auto file = Resources::Resolve(path, {".png", ".jpg"});
        if (!file) {
            Log::Error("image not found: " + std::string(path));
            return nullptr;
        }
        auto t = LoadFile(file->string());
        if (t) t->set_name(file->stem().string());
        return t;
    });
}

}  // namespace platform
