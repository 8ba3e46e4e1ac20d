// The words and sound names the engine hands to the view. Words are named by their
// English text; the view shows them in the current language.
#pragma once

namespace klondar::words {

// The words are keys for the view rather than final text. The view's language decides what the
// player reads. Keep the English text and the constant's name matching when either changes.
inline constexpr const char* kToBegin = "To Begin";
inline constexpr const char* kExpectationOfServer = "Expectation of the server...";
inline constexpr const char* kToPlay = "To Play";
inline constexpr const char* kPass = "Pass";
inline constexpr const char* kBuyCards = "Buy cards";
inline constexpr const char* kReplaceTheSeven = "Replace the seven";
inline constexpr const char* kIReplaceTheSeven = "I replace the seven";
inline constexpr const char* kExhibitCombinations = "Exhibit combinations";
inline constexpr const char* kOk = "Ok";
inline constexpr const char* kNextRound = "Next Round";
inline constexpr const char* kToSumUpOfGame = "To sum up of game";
inline constexpr const char* kExitToMenu = "Exit to menu";
// From kNoCombinations to kGame, these are words the view can show about a deal's declarations and
// results.
inline constexpr const char* kNoCombinations = "No combinations";
inline constexpr const char* kWeakCombination = "Weak Combination";
inline constexpr const char* kKlondar = "Klondar";
inline constexpr const char* kTertz = "Tertz";
inline constexpr const char* kBella = "Bella";
inline constexpr const char* kGame = "Game";
// This is the same text as the engine's default name for player 1 in names_.
inline constexpr const char* kComputerName = "PC";

}  // namespace klondar::words

namespace klondar::sounds {

// These strings are sound names passed to the view as they stand, not words to translate. Because
// sounds::kPass and words::kPass share a name, code that uses both namespaces must qualify each
// use.
inline constexpr const char* kDing = "WDing_1";
inline constexpr const char* kPass = "WVelPass";
inline constexpr const char* kTableOpens = "WTasoKo";
inline constexpr const char* kMove = "WHodsDo";
inline constexpr const char* kScore = "WPlMore";
inline constexpr const char* kPlayStarts = "WToMenK";
inline constexpr const char* kWrong = "WWrongs";
inline constexpr const char* kDealWon = "WKoGutX";
inline constexpr const char* kDealLost = "WKoBadX";
inline constexpr const char* kGameWon = "WKoGood";
inline constexpr const char* kGameLost = "WKoBads";

}  // namespace klondar::sounds
