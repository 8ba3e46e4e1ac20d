// klondar-tool duel: a duel without a window, the computer on the local seat.
#pragma once

namespace klondar {

int DuelCommand(int argc, char** argv);

}  // namespace klondar
