// The one place where the rules are compiled: once for each host.
#include "engine/GameEngine.h"

#include "engine/rules/Charges.h"
#include "engine/rules/LevelStart.h"
#include "engine/rules/Moons.h"
#include "engine/rules/Moves.h"
#include "engine/rules/SoundPriority.h"

namespace quorbel {

template class BasicGameEngine<GameHost>;
template class BasicGameEngine<QuietHost>;

}  // namespace quorbel
