// klondar-tool tournament: a member's tournament game without a window, the computer on the
// member's seat: signs in, takes the table's free seat, plays through the relay.
#pragma once

namespace klondar {

int TournamentCommand(int argc, char** argv);

}  // namespace klondar
