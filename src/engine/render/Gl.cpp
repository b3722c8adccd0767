/*
 * Drains GL's pending errors into the log; reading an error clears it, so the loop ends at
 * GL_NO_ERROR.
 */
#include "engine/render/Gl.h"

#include <spdlog/spdlog.h>

namespace hr {

namespace gl {
bool CheckErrors(const char* where) {
    bool clean = true;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        spdlog::error("GL error 0x{:x} in {}", e, where);
        clean = false;
    }
    return clean;
}
} // namespace gl

} // namespace hr
