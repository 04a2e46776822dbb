#pragma once

namespace quorbel {

template <class Host>
class BasicGameEngine;
class GameHost;
class QuietHost;

// The rules talking to the GameHost interface: the game window, the headless player, tests.
using GameEngine = BasicGameEngine<GameHost>;
// The rules talking to the QuietHost: no yields, no drawing, no sound, at full speed.
using QuietEngine = BasicGameEngine<QuietHost>;

}  // namespace quorbel
