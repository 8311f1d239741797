// Texture bookkeeping, geometry batches and the PNG read-back.
// Texture ids index one table shared by sprite and text textures, each entry a
// texture of its own or a piece of an atlas page.
#include "platform/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>  // for decoding pictures side by side

#include "platform/backend/sdl/FrameFences.h"
#include "platform/backend/sdl/HalfPicture.h"
#include "platform/backend/sdl/PictureFile.h"
#include "platform/backend/sdl/SdlFonts.h"
#include "platform/backend/sdl/StartupLoader.h"
#include "platform/backend/sdl/SurfaceOpacity.h"

namespace {
// Text textures not drawn for this many frames are freed.
constexpr long long kTextFrames = 180;
// Threads that decode pictures loaded ahead; decoding is most of loading one.
constexpr size_t kPreloadThreads = 4;
// Frames the GL driver may queue before a present waits: two keep the CPU and
// the drawing side by side without letting either run ahead.
constexpr int kMaxFramesInFlight = 2;
// Pictures larger than this keep textures of their own: the meadow, which is
// drawn opaque and may be halved, would fill a page alone.
constexpr int kAtlasPictureArea = 512 * 512;

// A texture coordinate of a picture's own, in the texture it lies in.
Vec2 PieceUv(const AtlasPiece& p, Vec2 uv) { return {p.u0 + uv.x * (p.u1 - p.u0), p.v0 + uv.y * (p.v1 - p.v0)}; }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts, Vec2 reference)
    : mRenderer(renderer),
      mFonts(fonts),
      mReference(reference),
      mFences(std::make_unique<FrameFences>(kMaxFramesInFlight, [this] { Finish(); })),
      mAtlas(std::make_unique<TextureAtlas>(renderer)) {}

SdlRenderer::~SdlRenderer() {
    mFences.reset();
    for (const AtlasPiece& p : mPieces)
        if (p.texture && p.page < 0) SDL_DestroyTexture(p.texture);
}

TextureId SdlRenderer::Keep(const AtlasPiece& piece, bool opaque) {
    if (!mFreeIds.empty()) {
        const TextureId id = mFreeIds.back();
        mFreeIds.pop_back();
        mPieces[id - 1] = piece;
        mOpaque[id - 1] = opaque;
        return id;
    }
    mPieces.push_back(piece);
    mOpaque.push_back(opaque);
    return static_cast<TextureId>(mPieces.size());
}

TextureId SdlRenderer::Keep(SDL_Texture* texture, bool opaque) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    AtlasPiece own;
    own.texture = texture;
    return Keep(own, opaque);
}

TextureId SdlRenderer::Make(SDL_Surface& surface, bool opaque) {
    AtlasPiece piece;
    if (atlas && !plainDraw && surface.w * surface.h <= kAtlasPictureArea && mAtlas->Add(surface, piece))
        return Keep(piece, opaque);
    SDL_Texture* t = SDL_CreateTextureFromSurface(mRenderer, &surface);
    return t ? Keep(t, opaque) : 0;
}

TextureInfo SdlRenderer::KeepSurface(DecodedPicture picture, const std::string& file) {
    TextureInfo info;
    SDL_Surface* surface = picture.surface;
    if (!surface) return info;
    const bool opaque = SurfaceOpacity::Opaque(*surface);
    SDL_Surface* half = !picture.half && HalvesPictures() && HalfPicture::Fits(*surface, opaque)
                            ? HalfPicture::Make(*surface)
                            : nullptr;
    if (SDL_Surface* small = picture.half ? surface : half) {
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(mRenderer, small)) {
            info.id = Keep(t, opaque);
            mHalved.emplace_back(info.id, file);
        }
    } else {
        info.id = Make(*surface, opaque);
    }
    if (info.id != 0) {
        // Layout goes by the picture's own size, whatever size its texture has.
        const int scale = picture.half ? 2 : 1;
        info.width = surface->w * scale;
        info.height = surface->h * scale;
    }
    if (half) SDL_FreeSurface(half);
    SDL_FreeSurface(surface);
    return info;
}

bool SdlRenderer::HalvesPictures() const { return halfPictures && PictureScale() <= 0.5f; }

float SdlRenderer::PictureScale() const {
    const PixelSize out = OutputSize();
    return std::min(static_cast<float>(out.width) / mReference.x, static_cast<float>(out.height) / mReference.y);
}

void SdlRenderer::RestoreHalvedPictures() {
    // The window grew: the pictures drawn from half-size textures get their whole ones back, under the same ids.
    for (const auto& [id, file] : mHalved) {
        SDL_Surface* surface = IMG_Load(file.c_str());
        SDL_Texture* full = surface ? SDL_CreateTextureFromSurface(mRenderer, surface) : nullptr;
        if (surface) SDL_FreeSurface(surface);
        if (!full) continue;
        SDL_SetTextureBlendMode(full, SDL_BLENDMODE_BLEND);
        SDL_DestroyTexture(mPieces[id - 1].texture);
        mPieces[id - 1].texture = full;
    }
    mHalved.clear();
}

void SdlRenderer::Free(TextureId id) {
    if (id < 1 || id > static_cast<TextureId>(mPieces.size()) || !mPieces[id - 1].texture) return;
    AtlasPiece& piece = mPieces[id - 1];
    if (piece.page >= 0) mAtlas->Remove(piece);
    else SDL_DestroyTexture(piece.texture);
    piece = {};
    mFreeIds.push_back(id);
}

SDL_Texture* SdlRenderer::Texture(TextureId id) const {
    return id >= 1 && id <= static_cast<TextureId>(mPieces.size()) ? mPieces[id - 1].texture : nullptr;
}

Vec2 SdlRenderer::TextureUv(TextureId id, Vec2 uv) const {
    if (id < 1 || id > static_cast<TextureId>(mPieces.size())) return uv;
    return PieceUv(mPieces[id - 1], uv);
}

PixelSize SdlRenderer::OutputSize() const {
    PixelSize s;
    SDL_GetRendererOutputSize(mRenderer, &s.width, &s.height);
    return s;
}

bool SdlRenderer::TakeStartupPicture(const std::string& file, DecodedPicture& picture) {
    if (!startup) return false;
    if (!startup->TakePicture(file, picture)) {
        ++mLatePictures;
        return false;
    }
    // Decoded for a window of the size asked for; this one may draw it otherwise.
    if (picture.surface && (!picture.half || HalvesPictures())) {
        ++mStartupPictures;
        return true;
    }
    if (picture.surface) SDL_FreeSurface(picture.surface);
    picture = {};
    return false;
}

TextureInfo SdlRenderer::LoadTexture(const std::string& file) {
    if (auto it = mFiles.find(file); it != mFiles.end()) return it->second;
    DecodedPicture picture;
    if (!TakeStartupPicture(file, picture)) picture = PictureFile::Decode(file, HalvesPictures());
    const TextureInfo info = KeepSurface(picture, file);
    mFiles.emplace(file, info);
    return info;
}

void SdlRenderer::Preload(const std::vector<std::string>& files) {
    std::vector<std::string> todo;
    for (const std::string& f : files)
        if (!mFiles.count(f) && std::find(todo.begin(), todo.end(), f) == todo.end()) todo.push_back(f);
    if (todo.size() < 2) return;  // one file gains nothing from a thread
    std::vector<DecodedPicture> pictures(todo.size());
    std::vector<size_t> left;  // those the start's loader did not decode
    for (size_t i = 0; i < todo.size(); ++i)
        if (!TakeStartupPicture(todo[i], pictures[i])) left.push_back(i);
    std::atomic<size_t> next{0};
    const bool halfSize = HalvesPictures();
    auto work = [&] {
        for (size_t i = next++; i < left.size(); i = next++) pictures[left[i]] = PictureFile::Decode(todo[left[i]], halfSize);
    };
    const size_t threads = std::min<size_t>({left.size(), kPreloadThreads, std::max(1u, std::thread::hardware_concurrency())});
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back([&work] {
            work();
            SDL_TLSCleanup();  // the error text a failed decode left in this thread
        });
    work();
    for (std::thread& t : pool) t.join();
    // Textures are made on this thread, the renderer's, in the files' order.
    for (size_t i = 0; i < todo.size(); ++i) mFiles.emplace(todo[i], KeepSurface(pictures[i], todo[i]));
}

TextureInfo SdlRenderer::TextTexture(std::string_view utf8, int pixelSize, bool bold) {
    auto key = std::make_tuple(std::string(utf8), pixelSize, bold);
    if (auto it = mText.find(key); it != mText.end()) {
        it->second.lastFrame = mFrame;
        return it->second.info;
    }
    TextureInfo info;
    if (SDL_Surface* s = mFonts ? mFonts->Render(utf8, pixelSize, bold) : nullptr) {
        if (const TextureId id = Make(*s, false)) info = {id, s->w, s->h};
        SDL_FreeSurface(s);
    }
    mText.emplace(std::move(key), TextEntry{info, mFrame});
    return info;
}

namespace {
bool AllOpaque(const DrawBatch& batch) {
    return std::all_of(batch.vertices.begin(), batch.vertices.end(), [](const DrawVertex& v) { return v.color.a == 255; });
}

// The batch's first quad fills the whole output with one opaque colour: the
// screen's backdrop, drawn cheaper as a clear.
bool StartsWithBackdrop(const DrawBatch& batch, PixelSize out) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (batch.texture != 0 || batch.vertices.size() < 4 || batch.indices.size() < 6) return false;
    if (!std::equal(kQuad, kQuad + 6, batch.indices.begin())) return false;
    const DrawVertex* v = batch.vertices.data();
    const Color c = v[0].color;
    for (int i = 0; i < 4; ++i)
        if (v[i].color.r != c.r || v[i].color.g != c.g || v[i].color.b != c.b || v[i].color.a != 255) return false;
    const float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    const bool rect = v[1].position.x == x1 && v[1].position.y == y0 && v[3].position.x == x0 && v[3].position.y == y1;
    return rect && x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(out.width) && y1 >= static_cast<float>(out.height);
}
}  // namespace

void SdlRenderer::Draw(const DrawList& list) {
    const PixelSize out = OutputSize();
    if (!mHalved.empty() && PictureScale() > 0.5f) RestoreHalvedPictures();
    const Vec2 white{TextureAtlas::WhiteU(), TextureAtlas::WhiteV()};
    mCalls = 0;
    for (size_t b = 0; b < list.Batches().size(); ++b) {
        const DrawBatch& batch = list.Batches()[b];
        const AtlasPiece* piece = batch.texture > 0 && batch.texture <= static_cast<TextureId>(mPieces.size())
                                      ? &mPieces[batch.texture - 1]
                                      : nullptr;
        if (batch.texture != 0 && (!piece || !piece->texture)) continue;
        const int* indices = batch.indices.data();
        int count = static_cast<int>(batch.indices.size());
        if (!plainDraw && b == 0 && StartsWithBackdrop(batch, out)) {
            const Color c = batch.vertices[0].color;
            SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, 255);
            SDL_RenderClear(mRenderer);
            indices += 6;
            count -= 6;
            if (count == 0) continue;
        }
        // Opaque pixels over anything are themselves: blending them only costs.
        const bool opaque = !plainDraw && AllOpaque(batch) && (!piece || mOpaque[batch.texture - 1]);
        // A fill joins the pictures of a page around it, drawn from the page's white spot.
        SDL_Texture* texture = piece ? piece->texture : nullptr;
        const bool onPage = piece && piece->page >= 0;
        const bool joins = !plainDraw && !mCall.indices.empty() &&
                           (texture == mCall.texture || (!piece && mCall.texture && mCall.onPage) ||
                            (onPage && mCall.fillsOnly));
        if (!joins) Flush();
        if (piece) {
            if (mCall.fillsOnly) mCall.texture = texture;
            mCall.fillsOnly = false;
            mCall.onPage = onPage;
        }
        mCall.opaque = mCall.opaque && opaque;
        const int base = static_cast<int>(mCall.vertices.size());
        for (const DrawVertex& v : batch.vertices) {
            const Vec2 uv = piece ? PieceUv(*piece, v.uv) : white;
            mCall.vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {uv.x, uv.y}});
        }
        for (int i = 0; i < count; ++i) mCall.indices.push_back(base + indices[i]);
    }
    Flush();
    DropUnusedText();
    ++mFrame;
}

void SdlRenderer::Flush() {
    if (!mCall.indices.empty()) {
        const SDL_BlendMode mode = mCall.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (mCall.texture) SDL_SetTextureBlendMode(mCall.texture, mode);
        else SDL_SetRenderDrawBlendMode(mRenderer, mode);
        ++mCalls;
        SDL_RenderGeometry(mRenderer, mCall.texture, mCall.vertices.data(), static_cast<int>(mCall.vertices.size()),
                           mCall.indices.data(), static_cast<int>(mCall.indices.size()));
    }
    mCall.texture = nullptr;
    mCall.opaque = true;
    mCall.fillsOnly = true;
    mCall.onPage = false;
    mCall.vertices.clear();
    mCall.indices.clear();
}

void SdlRenderer::DropUnusedText() {
    for (auto it = mText.begin(); it != mText.end();) {
        if (mFrame - it->second.lastFrame > kTextFrames) {
            Free(it->second.info.id);
            it = mText.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::Clear(Color color) {
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(mRenderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(mRenderer);
}

bool SdlRenderer::SavePng(const std::string& file) {
    const PixelSize size = OutputSize();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return false;
    bool ok = SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
              IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(mRenderer);
    mFences->FramePresented();
}

void SdlRenderer::Finish() {
    if (!mFinishKnown) {
        mFinishKnown = true;
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(mRenderer, &info) == 0 && info.name && SDL_strncmp(info.name, "opengl", 6) == 0)
            mGlFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    if (mGlFinish) {
        mGlFinish();
        return;
    }
    // Other renderers: reading a pixel back waits for the drawing before it.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(mRenderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}
