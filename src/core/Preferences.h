#pragma once

// The one preference store of the run, bound by the game when it starts. The persistent variables and
// the named preference keys reach it through here; while nothing is bound, reads give their fallbacks
// and writes are dropped with an error.

namespace hr {

class PreferenceStore;

namespace Preferences {
void Bind(PreferenceStore* store);
PreferenceStore* Store();
} // namespace Preferences

} // namespace hr
