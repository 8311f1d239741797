// The desktop renderer on an SDL_Renderer: PNG textures through SDL2_image
// (kept for the renderer's life), text textures through SdlFonts (dropped when
// unused for a few seconds of frames), both packed into atlas pages where they
// fit, draw-list batches through SDL_RenderGeometry (one call for consecutive
// batches on the same page), and the frame read back to a PNG before it is shown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/backend/Renderer.h"
#include "platform/backend/sdl/PictureFile.h"
#include "platform/backend/sdl/TextureAtlas.h"
#include "platform/core/Math.h"

struct SDL_Vertex;
class SdlFonts;
class FrameFences;
class StartupLoader;

class SdlRenderer : public Renderer {
public:
    // `reference`: the canvas size that pictures are authored for.
    SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts, Vec2 reference);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    PixelSize OutputSize() const override;
    TextureInfo LoadTexture(const std::string& file) override;
    TextureInfo TextTexture(std::string_view utf8, int pixelSize, bool bold) override;
    void Draw(const DrawList& list) override;
    // Takes the files the start's loader decoded, decodes the others on a few
    // threads at once, then makes their textures here, in the files' order.
    void Preload(const std::vector<std::string>& files) override;

    // The SDL texture behind an id, or null (for tools that draw a list themselves).
    SDL_Texture* Texture(TextureId id) const;
    // Where the id's picture lies in its texture: a texture coordinate of the
    // picture's own (0 to 1) in the texture behind the id.
    Vec2 TextureUv(TextureId id, Vec2 uv) const;
    SDL_Renderer* Native() const { return mRenderer; }

    // Every batch blended over the clear from a texture of its own, the way
    // frames were drawn before the backdrop became a clear, opaque pictures
    // stopped blending and pictures were packed into atlases; the pixels are the
    // same, which tests compare. Set before any texture is made.
    bool plainDraw = false;
    // Pictures and text on atlas pages where they fit; off (or with plainDraw),
    // each has a texture of its own. Set before any texture is made.
    bool atlas = true;
    // Triangle calls the last Draw made.
    int LastCalls() const { return mCalls; }
    // Pictures taken from the start's loader, and pictures decoded here while
    // it was set (the first screen drew them, and they were not on its list).
    int StartupPictures() const { return mStartupPictures; }
    int LatePictures() const { return mLatePictures; }
    // Large opaque pictures get half-size textures while the window is at most
    // half the reference size (see HalfPicture); off, every texture is whole.
    bool halfPictures = true;
    // Pictures decoded before the window opened, taken as they are asked for
    // (not owned; null once the start is over).
    StartupLoader* startup = nullptr;

    void Clear(Color color);
    // Writes what has been drawn since Clear; call before Present.
    bool SavePng(const std::string& file);
    // Shows the frame; when the driver already holds two frames, waits for
    // the oldest of them to be drawn.
    void Present();
    // Waits until the driver has drawn everything given so far. Frames that follow
    // each other without any pacing would otherwise pile up in the driver's queue.
    void Finish();

private:
    TextureId Keep(SDL_Texture* texture, bool opaque);
    TextureId Keep(const AtlasPiece& piece, bool opaque);
    // A texture of the surface, on an atlas page where it fits (the surface is kept).
    TextureId Make(SDL_Surface& surface, bool opaque);
    // A texture of the picture (decoded from `file`), whose surface it frees; id
    // 0 when there is none. In a window at most half the reference size, large
    // opaque pictures get half-size textures (from the shipped copy, if decoded).
    TextureInfo KeepSurface(DecodedPicture picture, const std::string& file);
    float PictureScale() const;
    bool HalvesPictures() const;
    // The file's picture from the start's loader, if it decoded it for a window like this one.
    bool TakeStartupPicture(const std::string& file, DecodedPicture& picture);
    void RestoreHalvedPictures();
    void Free(TextureId id);
    void DropUnusedText();
    // Draws what has been gathered for one triangle call.
    void Flush();

    struct TextEntry {
        TextureInfo info;
        long long lastFrame = 0;
    };
    SDL_Renderer* mRenderer;
    SdlFonts* mFonts;
    std::vector<AtlasPiece> mPieces;      // by id - 1: the texture (null when free) and the area in it
    std::vector<bool> mOpaque;            // by id - 1: every pixel has full alpha
    Vec2 mReference;
    std::vector<std::pair<TextureId, std::string>> mHalved;  // half-size textures and their files
    std::vector<TextureId> mFreeIds;
    std::map<std::string, TextureInfo> mFiles;
    std::map<std::tuple<std::string, int, bool>, TextEntry> mText;
    long long mFrame = 0;
    int mCalls = 0;
    int mStartupPictures = 0, mLatePictures = 0;
    std::unique_ptr<FrameFences> mFences;
    std::unique_ptr<TextureAtlas> mAtlas;
    // The triangle call being gathered: consecutive batches on one texture.
    struct Call {
        SDL_Texture* texture = nullptr;
        bool opaque = true;
        bool fillsOnly = true;
        bool onPage = false;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    } mCall;
    bool mFinishKnown = false;
    void (*mGlFinish)() = nullptr;
};
