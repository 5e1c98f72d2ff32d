#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/random.h"
#include "plan.h"

// Values are dealt from decks, not drawn one by one, so that every count comes out exactly.
namespace boots {

template <class T>
struct Cards {
    T value;
    int count;
};

template <class T>
std::vector<T> deckOf(const std::vector<Cards<T>>& kinds) {
    std::vector<T> deck;
    for (const Cards<T>& kind : kinds) deck.insert(deck.end(), kind.count, kind.value);
    return deck;
}

/// Those at the table.
using Seats = std::vector<Recruit*>;

template <class Test>
Seats seatsWhere(Recruits& recruits, Test test) {
    Seats seats;
    for (Recruit& recruit : recruits) {
        if (test(recruit)) seats.push_back(&recruit);
    }
    return seats;
}

inline Seats everyone(Recruits& recruits) {
    return seatsWhere(recruits, [](const Recruit&) { return true; });
}

/// Lowest key first. The key is asked once for each, so it may draw.
template <class Key>
Seats sortedBy(Seats seats, Key key) {
    std::vector<std::pair<double, Recruit*>> keyed;
    for (Recruit* recruit : seats) keyed.emplace_back(key(*recruit), recruit);
    std::sort(keyed.begin(), keyed.end());
    std::transform(keyed.begin(), keyed.end(), seats.begin(), [](const auto& pair) { return pair.second; });
    return seats;
}

inline Seats shuffled(Seats seats, Random& random) {
    return sortedBy(std::move(seats), [&random](const Recruit&) { return random.fraction(); });
}

/// Calls `give(Recruit&, card)` with the first card for the first seat, and so on.
template <class T, class Give>
void deal(const std::vector<T>& deck, const Seats& seats, Give give) {
    if (deck.size() != seats.size()) throw std::logic_error("a deck does not match its players");
    for (std::size_t i = 0; i < deck.size(); ++i) give(*seats[i], deck[i]);
}

/// From -1 to 1, most often near 0.
inline double wobble(Random& random) {
    const double up = random.fraction();
    return up - random.fraction();
}

}  // namespace boots
