#pragma once

// The one place that includes the GL headers. Only files in render/ include this.

#include <GLES3/gl3.h>

#include <string>

namespace hr::gl {

// Logs any pending GL errors under `where`; returns false if there were any.
bool CheckErrors(const char* where);

} // namespace hr::gl
