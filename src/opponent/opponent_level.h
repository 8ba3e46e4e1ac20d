// How strongly the computer plays: the standard play, or the expert's deeper search.
#pragma once

#include <memory>

#include "engine/opponent.h"
#include "engine/random_source.h"

namespace klondar {

enum class OpponentLevel { kStandard, kExpert };

// The computer of the level; its samples are drawn from the shared generator.
std::unique_ptr<Opponent> MakeComputerOpponent(OpponentLevel level, RandomSource& random);

}  // namespace klondar
