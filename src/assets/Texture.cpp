/*
 * Loads a scene's picture and takes its size from the platform; width and height stay 0 when
 * imageSize fails.
 */
#include "assets/Texture.h"

#include "assets/PictureWords.h"
#include "platform/Platform.h"

Texture::Texture(double x, double y, const std::string& path) : x(x), y(y) {
    handle = platform().loadImage(path);
    int w = 0, h = 0;
    if (platform().imageSize(handle, w, h)) {
        width = w;
        height = h;
    }
    if (hasPictureWords(path)) words = path;
}
