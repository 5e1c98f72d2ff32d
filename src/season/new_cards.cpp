/*
 * Rewards a result with cards from the opponent's squad. Last match's new cards are first filed as
 * collected and the list is emptied, so that numCards() counts this match alone when the squad is
 * searched.
 */
#include "season/new_cards.h"

namespace boots {
namespace {

int cardsEarned(const Game& game) {
    const Verdict verdict = game.matchDay.outcome.verdict();
    if (verdict == Verdict::Win) return kMostCards;
    // A draw earns one card in a friendly and none elsewhere.
    return verdict == Verdict::Draw && game.career.isFriendly ? 1 : 0;
}

void fileLastCards(Game& game) {
    game.career.AddtoScout.clear();
    for (ClubNumber club = 0; club <= maxTm; ++club) {
        for (int slot = 0; slot < kClubSlots; ++slot) {
            ScoutState& state = game.playerAt(game.tm[club], slot).profile.scoutState;
            if (state == ScoutState::NewCard) state = ScoutState::Collected;
        }
    }
}

}  // namespace

void collectNewCards(Game& game) {
    fileLastCards(game);

    // From the end of the bench upwards, so a club gives up its starters last.
    const int earned = cardsEarned(game);
    for (int slot = maxPly; slot >= 0 && game.career.numCards() < earned; --slot) {
        const PlayerCode code = game.btm().squad[slot];
        PlayerRecord& player = game.ply[code];
        // A player passed over uses up none of the allowance; the search goes on to the next slot,
        // and may end with fewer cards than earned.
        if (!isCollectable(code, player) || isCollected(player.profile.scoutState)) continue;

        player.profile.scoutState = ScoutState::NewCard;
        game.career.AddtoScout.push_back(code);
    }
}

}  // namespace boots
