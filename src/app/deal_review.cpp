/*
 * Turns a printed trace of one deal back into a full deck and the bid and card decisions of each
 * seat, then replays that deal and judges one seat's cards. ParseRecordedDeal reads the text line
 * by line into a RecordedDeal and rebuilds the 32-card deck from the hands, the bought cards, the
 * freza and the turned-up card. ReviewDeal stacks that deck on a one-deal self-play game. There
 * each seat is a RecordedSeat repeating its record, except the reviewed seat, a ReviewingSeat.
 * That seat plays the recorded cards but also feeds an expert, and it stores a review point before
 * each card. The points are then handed to ReviewCards, whose lines line up one to one with them.
 */
#include "deal_review.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/engine.h"
#include "engine/hand.h"
#include "opponent/deal_solver.h"
#include "opponent/expert_opponent.h"
#include "opponent/expert_review.h"
#include "self_play.h"

namespace klondar {

namespace {

// Leading spaces only are dropped, while trailing spaces and a carriage return are both dropped,
// so traces saved with Windows line ends still match the prefixes below; an all-space line becomes
// "".
std::string Trim(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(" \r") - first + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Cards are separated by any whitespace; a single unreadable word makes the whole list nothing,
// while an empty text gives an empty list, which callers reject by its size.
std::optional<std::vector<CardCode>> ParseCards(const std::string& text) {
  std::istringstream in(text);
  std::vector<CardCode> cards;
  std::string word;
  while (in >> word) {
    const std::optional<CardCode> card = CardFromAscii(word);
    if (!card) return std::nullopt;
    cards.push_back(*card);
  }
  return cards;
}

// Only the exact lower-case names match; anything else, including trailing text after the suit
// name, gives kNoSuit, which the contract check later refuses.
char SuitNamed(const std::string& name) {
  static const char* kNames[] = {"", "hearts", "diamonds", "clubs", "spades"};
  for (int s = 1; s <= 4; ++s) {
    if (name == kNames[s]) return kSuits[s];
  }
  return kNoSuit;
}

// A seat that takes the decisions of the record, in order.
class RecordedSeat : public Opponent {
 public:
  // Keeps a reference to the deal, so the RecordedDeal must outlive the seat.
  RecordedSeat(const RecordedDeal& deal, int seat) : deal_(deal), seat_(seat) {}

  // Both bid questions take the next recorded bid, so the record must list every bid this seat
  // made in the order the engine asks; once the list runs out the seat passes.
  bool AcceptProposedTrump(const GameState&) override { return NextBid() == "To Play"; }
  char ChooseTrumpSuit(const GameState&) override {
    return NextBid() == "To Play" ? deal_.trumpSuit : kNoSuit;
  }
  // True only for the seat named on the "trump seven exchanged by" line; with no such line
  // exchangedBy is 0 and neither seat exchanges.
  bool WantsSevenExchange(const GameState&) override { return deal_.exchangedBy == seat_; }
  int ChooseCard(const GameState& state, TableView&) override { return RecordedSlot(state); }
  void ResetKnowledge() override {}
  void NoteExchange(int, CardCode) override {}
  void NoteShownCards(const GameState&, int) override {}
  void NoteVisibleCards(const GameState&) override {}
  void NoteCardPlayed(const GameState&, int) override {}

 protected:
  // The recorded card's slot in the own hand (player 1 of the state the seat is given).
  int RecordedSlot(const GameState& state) {
    const std::vector<CardCode>& cards = deal_.cards[seat_];
    // With the recorded cards used up the slot is 0, which ReviewingSeat treats as no card to
    // judge.
    if (nextCard_ >= cards.size()) return 0;
    return HandCardSlot(state.hand[1], cards[nextCard_++]);
  }

 private:
  // Returns by value because the index has already moved on when the caller compares the text.
  std::string NextBid() {
    const std::vector<std::string>& bids = deal_.bids[seat_];
    return nextBid_ < bids.size() ? bids[nextBid_++] : "Pass";
  }

  const RecordedDeal& deal_;
  const int seat_;
  std::size_t nextBid_ = 0;
  std::size_t nextCard_ = 0;
};

// The reviewed seat: its recorded cards, each set beside the expert's from the same
// knowledge and judged with every card known.
class ReviewingSeat : public RecordedSeat {
 public:
  // random_ is declared before expert_, so it is seeded before the expert is built on it;
  // reordering the members would hand the expert an unseeded source.
  ReviewingSeat(const RecordedDeal& deal, int seat, std::uint64_t seed,
                const ExpertSettings& settings)
      : RecordedSeat(deal, seat), random_(seed), expert_(random_, settings) {}

  // The expert never decides here: it only receives the same notes the player got. Its knowledge
  // and record at this moment are stored beside the recorded card, so ReviewCards can later ask
  // what it would have played.
  int ChooseCard(const GameState& state, TableView&) override {
    const int played = RecordedSlot(state);
    if (played == 0) return 0;
    // The card is read from the hand before the slot is returned, because once played it leaves
    // the hand.
    points_.push_back({state, expert_.Knowledge(), expert_.Record(), state.hand[1][played]});
    return played;
  }
  void ResetKnowledge() override { expert_.ResetKnowledge(); }
  void NoteExchange(int p, CardCode c) override { expert_.NoteExchange(p, c); }
  void NoteShownCards(const GameState& s, int w) override { expert_.NoteShownCards(s, w); }
  void NoteVisibleCards(const GameState& s) override { expert_.NoteVisibleCards(s); }
  void NoteCardPlayed(const GameState& s, int p) override { expert_.NoteCardPlayed(s, p); }

  const std::vector<ReviewPoint>& Points() const { return points_; }

 private:
  RandomSource random_;
  ExpertOpponent expert_;
  std::vector<ReviewPoint> points_;
};

}  // namespace

// Lines before the first "deal " line are skipped and a second "deal " line ends the reading, so
// only the first deal counts. A malformed line also ends the reading; whatever was read by then is
// judged by the checks after the loop.
std::optional<RecordedDeal> ParseRecordedDeal(const std::string& text, std::string& error) {
  RecordedDeal deal;
  std::istringstream in(text);
  std::string raw;
  bool started = false;
  bool contract = false;
  int hands = 0;
  int bought = 0;
  std::array<std::vector<CardCode>, 3> dealt;
  std::array<std::vector<CardCode>, 3> afterBuying;
  CardCode freza = kEmptyCard;
  // Names are compared exactly; an unknown name gives 0, and if both hands carry the same name
  // every line goes to seat 1.
  const auto seatOf = [&](const std::string& name) {
    return name == deal.names[1] ? 1 : name == deal.names[2] ? 2 : 0;
  };
  while (std::getline(in, raw)) {
    const std::string line = Trim(raw);
    if (StartsWith(line, "deal ")) {
      if (started) break;
      started = true;
      const std::size_t colon = line.find(": ");
      const std::size_t speaks = line.find(" speaks first, turned-up card ");
      if (colon == std::string::npos || speaks == std::string::npos) break;
      deal.names[0] = line.substr(colon + 2, speaks - colon - 2);
      // The turned-up card starts 30 characters after the start of " speaks first, turned-up card
      // ", that is, right after its last space, and is read as two characters.
      const std::optional<CardCode> turned = CardFromAscii(line.substr(speaks + 30, 2));
      if (!turned) break;
      deal.deck[32] = *turned;
      continue;
    }
    if (!started) continue;
    const std::size_t colon = line.find(": ");
    if (StartsWith(line, "freza card: ")) {
      freza = CardFromAscii(line.substr(12)).value_or(kEmptyCard);
    } else if (StartsWith(line, "hand of ") && colon != std::string::npos && hands < 2) {
      ++hands;
      deal.names[hands] = line.substr(8, colon - 8);
      const auto cards = ParseCards(line.substr(colon + 2));
      if (!cards || cards->size() != 6) break;
      dealt[hands] = *cards;
    } else if (StartsWith(line, "contract: ")) {
      contract = true;
      const std::size_t trump = line.find(", trump ");
      if (trump == std::string::npos) break;
      deal.trumpSuit = SuitNamed(line.substr(trump + 8));
    } else if (StartsWith(line, "after buying, hand of ") && colon != std::string::npos) {
      const int seat = seatOf(line.substr(22, colon - 22));
      const auto cards = ParseCards(line.substr(colon + 2));
      if (seat == 0 || !cards || cards->size() != 9) break;
      afterBuying[seat] = *cards;
      ++bought;
    } else if (StartsWith(line, "trump seven exchanged by ")) {
      deal.exchangedBy = seatOf(line.substr(25));
    } else if (StartsWith(line, "trick ") && colon != std::string::npos) {
      // The card is the last word and the name is everything before it, so a player name may
      // contain spaces.
      const std::string rest = line.substr(colon + 2);
      const std::size_t space = rest.rfind(' ');
      const int seat = space == std::string::npos ? 0 : seatOf(rest.substr(0, space));
      const std::optional<CardCode> card =
          space == std::string::npos ? std::nullopt : CardFromAscii(rest.substr(space + 1));
      if (seat == 0 || !card) break;
      deal.cards[seat].push_back(*card);
    } else if (!contract && colon != std::string::npos && seatOf(line.substr(0, colon)) != 0) {
      const std::string said = line.substr(colon + 2);
      if (said == "Pass" || said == "To Play")
        deal.bids[seatOf(line.substr(0, colon))].push_back(said);
    }
  }
  // Each check below reports one reason and stops at the first that fails.
  if (!started || hands != 2) {
    error = "no deal with both hands in the text";
    return std::nullopt;
  }
  deal.firstBidder = seatOf(deal.names[0]);
  if (deal.firstBidder == 0) {
    error = "the player who speaks first is not one of the two hands";
    return std::nullopt;
  }
  if (!contract || !IsSuit(deal.trumpSuit) || bought != 2) {
    error = "the deal has no contract with the hands after buying";
    return std::nullopt;
  }
  if (deal.cards[1].size() != 9 || deal.cards[2].size() != 9) {
    error = "the deal does not have nine tricks";
    return std::nullopt;
  }
  // The deck: the dealt hands, the bought cards, the freza card when given and the
  // turned-up card; the rest of the stock in card order.
  std::vector<CardCode> placed;
  // put both fills a deck position and remembers the card, so the stock fill below skips it.
  const auto put = [&](int position, CardCode card) {
    deal.deck[position] = card;
    placed.push_back(card);
  };
  // Deck positions: seat 1's dealt cards at 1–6 and seat 2's at 7–12, seat 1's bought cards at
  // 13–15 and seat 2's at 16–18. A bought card is any card of the nine-card hand that is not among
  // its six dealt cards; a fourth such card is refused.
  for (int seat = 1; seat <= 2; ++seat) {
    for (int i = 0; i < 6; ++i) put(1 + 6 * (seat - 1) + i, dealt[seat][i]);
    int next = seat == 1 ? 13 : 16;
    for (const CardCode card : afterBuying[seat]) {
      if (std::find(dealt[seat].begin(), dealt[seat].end(), card) == dealt[seat].end()) {
        if (next > (seat == 1 ? 15 : 18)) {
          error = "a hand after buying does not hold its dealt cards";
          return std::nullopt;
        }
        put(next++, card);
      }
    }
  }
  // The turned-up card is already at 32 and only needs to be marked as placed.
  placed.push_back(deal.deck[32]);
  if (!freza.IsEmpty()) put(31, freza);
  // Unplaced cards go in card-number order from 19, skipping 31 when it holds the freza. With a
  // freza, 20 cards are placed and 12 fill 19–30; without one, 19 are placed and 13 fill 19–31. A
  // repeated card leaves fewer distinct cards placed, so more remain than there are places.
  int position = 19;
  for (int number = 1; number <= 32; ++number) {
    const CardCode card = CardFromNumber(number);
    if (std::find(placed.begin(), placed.end(), card) != placed.end()) continue;
    while (position == 31 && !freza.IsEmpty()) ++position;
    if (position > 31) {
      error = "a card is given twice";
      return std::nullopt;
    }
    deal.deck[position++] = card;
  }
  // A final check that positions 1–32 hold each card exactly once: once sorted by number they must
  // read 1, 2, …, 32, so a duplicate or an unfilled position fails.
  std::vector<CardCode> all(deal.deck.begin() + 1, deal.deck.end());
  std::sort(all.begin(), all.end(),
            [](CardCode a, CardCode b) { return CardNumber(a) < CardNumber(b); });
  for (int i = 0; i < 32; ++i) {
    if (all[static_cast<std::size_t>(i)] != CardFromNumber(i + 1)) {
      error = "a card is given twice";
      return std::nullopt;
    }
  }
  return deal;
}

// A player other than 1 or 2 gets no reviewing seat, so the review has no cards. The same seed
// drives the game, the expert's samples and ReviewCards, so a repeated call gives the same review.
DealReview ReviewDeal(const RecordedDeal& deal, int player, const RuleOptions& rules,
                      std::uint64_t seed, const ExpertSettings& settings) {
  ReviewingSeat* reviewed = nullptr;
  SelfPlayConfig config;
  config.rules = rules;
  config.seed = seed;
  config.dealLimit = 1;
  config.name1 = deal.names[1];
  config.name2 = deal.names[2];
  // The seat is handed over as a unique_ptr; the raw pointer is read only while game is still in
  // scope below.
  config.players = [&](RandomSource&, int seat) -> std::unique_ptr<Opponent> {
    if (seat != player) return std::make_unique<RecordedSeat>(deal, seat);
    auto seatReviewed = std::make_unique<ReviewingSeat>(deal, seat, seed, settings);
    reviewed = seatReviewed.get();
    return seatReviewed;
  };
  SelfPlayGame game(config, nullptr);
  // The next deal is dealt from the rebuilt deck, so the hands, stock and turned-up card match the
  // record.
  game.TableEngine().StackNextDeck(deal.deck);
  // The first deal of a player's second game is spoken first by player 2.
  game.TableEngine().SetPlayerRecord({deal.firstBidder == 2 ? 1 : 0, 0});
  const GameReport report = game.Play();
  DealReview review;
  if (reviewed != nullptr) {
    // ReviewCards returns one line per stored point, so lines[i] and Points()[i] refer to the same
    // card.
    const std::vector<ReviewLine> lines = ReviewCards(reviewed->Points(), seed, settings.play);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The position is the full-knowledge state at that card, with pruning off so a later search
      // over it matches the exact search without shortcuts.
      ReviewedCard card{lines[i].trick, lines[i].played, lines[i].expert, lines[i].lost, {}};
      card.position = KnownPosition(reviewed->Points()[i].state);
      card.position.pruning = false;
      review.cards.push_back(card);
      review.totalLost += card.lost;
    }
  }
  // The cards are reviewed even when an error is set, so callers must check error before trusting
  // them. A mismatched trump means the recorded bids led the engine to another contract.
  if (!report.failures.empty() || report.deals != 1) {
    review.error = "the deal cannot be replayed under these rules";
    if (!report.failures.empty()) review.error += ": " + report.failures.front();
  } else if (game.TableEngine().State().trumpSuit != deal.trumpSuit) {
    review.error = "the bids do not give the recorded contract";
  }
  return review;
}

}  // namespace klondar
