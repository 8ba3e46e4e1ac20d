#pragma once

namespace klondar {

// klondar-tool review FILE: one player's cards of a deal beside the expert's.
int ReviewCommand(int argc, char** argv);

}  // namespace klondar
