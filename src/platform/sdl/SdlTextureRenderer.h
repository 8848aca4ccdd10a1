#pragma once
#include <vector>

#include "platform/sdl/SdlRenderer.h"

// Draws everything through SDL's renderer: the GPU's when there is one. The owned
// frame builds on it for whatever it does not draw itself.
class SdlTextureRenderer : public SdlRenderer {
public:
    // Takes `renderer`; `presents`: show() presents it (a window's renderer, not a surface's).
    SdlTextureRenderer(SDL_Renderer* renderer, bool presents);
    ~SdlTextureRenderer() override;
    SdlTextureRenderer(const SdlTextureRenderer&) = delete;
    SdlTextureRenderer& operator=(const SdlTextureRenderer&) = delete;

    SDL_Renderer* sdl() const override { return renderer; }
    bool addImage(SDL_Surface* loaded, SDL_Surface* argb, bool translucent, SdlImage& image) override;

    void setBlendMode(int mode, int strength) override;
    void clear() override;
    void drawImagePart(const SdlImage& image, const SDL_Rect& part, int x, int y, bool transparent) override;
    void drawImageScaled(const SdlImage& image, const SDL_FRect& to, double angle, bool transparent) override;
    void drawBox(const SDL_Rect& box, unsigned colour, bool filled) override;
    void drawEllipse(int cx, int cy, int rx, int ry, unsigned colour, bool filled) override;
    void drawText(SDL_Texture* text, const SDL_Rect& to) override;

    void finishFrame() override;
    void show() override;
    void windowResized() override;
    void toGame(int&, int&) const override {}  // SDL maps events to the logical size

protected:
    // Frees the textures and the renderer (before a surface it draws on goes).
    void release();
    // The file's texture; null when it cannot be made.
    virtual SDL_Texture* textureOf(const SdlImage& image);
    // Takes `texture` (null: made later by textureOf) as the next file's; its number.
    int addFile(SDL_Texture* texture);
    void applyImageBlend(SDL_Texture* texture, bool transparent);
    void applyDrawBlend(unsigned colour);

    SDL_Renderer* renderer;
    bool presents;
    std::vector<SDL_Texture*> textures;  // by file number
    int blendMode = 0;
    int blendStrength = 255;
};
