#pragma once
// What a frame asked of SDL's renderer, call by call, so that a benchmark can replay the same drawing
// from a bare SDL loop and compare. Texture handles are only valid while the scene that drew lives.
#include <SDL.h>

#include <vector>

namespace engine {

struct RenderTrace {
    enum class Kind { Clear, Target, Clip, Geometry };
    struct Op {
        Kind kind = Kind::Clear;
        SDL_Texture* texture = nullptr;  ///< Target: the target (null: the window); Geometry: the texture
        SDL_Color color{};               ///< Clear
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;                              ///< Geometry
        bool clipped = false;                                                  ///< Clip: false lifts the clip
        SDL_Rect rect{};                                                       ///< Clip
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  ///< Geometry
    };
    std::vector<Op> ops;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void reset() {
        ops.clear();
        vertices.clear();
        indices.clear();
    }
};

/// Counts for checking that a frame where nothing changed made no texture and laid out no text.
struct RenderCounters {
    static inline long texturesMade = 0;
    static inline long labelsRasterised = 0;
    /// Textures alive now and their pixels' bytes, for finding what a scene change leaves behind.
    static inline long texturesLive = 0;
    static inline long long textureBytesLive = 0;
};

}  // namespace engine
