#pragma once

// The connectivity watch of the gameplay scene and the blocking panel it puts up when the school has
// lost its connection; `probeUrl` (from the settings) replaces the watch's own address when given.

#include <string>

namespace hr {

class Object;

void StageConnectivityWatch(Object& parent, std::string probeUrl);

} // namespace hr
