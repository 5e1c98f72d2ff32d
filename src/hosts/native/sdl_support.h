#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets.h"

namespace boots {

/// Frees an object of a C library with the function that the library gives for it.
template <auto Free>
struct FreedBy {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreedBy<SDL_FreeSurface>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreedBy<SDL_DestroyRenderer>>;

/// Passes on what SDL has made, or throws "cannot <what>: <SDL's reason>".
template <class T>
T* made(T* object, const std::string& what) {
    if (object == nullptr) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
    return object;
}

/// The assets that belong to this program: share/boots/assets beside its bin/, in a build folder or
/// installed, whatever the working directory. Throws AssetError when one of them is missing.
inline Assets installedAssets() {
    const std::unique_ptr<char, FreedBy<SDL_free>> folder(
        made(SDL_GetBasePath(), "find the program's folder"));
    Assets assets(std::string(folder.get()) + "../share/boots/assets");
    assets.checkAllThere();
    return assets;
}

}  // namespace boots
