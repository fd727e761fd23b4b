// The headless host: installs a fake of every platform service, so the game runs
// without SDL, a display or a sound card. Tests, the bot and the build-time tools use it.
#pragma once

namespace fakes {

// Installs every fake into plat::S(). Safe to call again: the fakes are reset.
void InstalarHeadless();

}  // namespace fakes
