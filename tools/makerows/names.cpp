#include <iterator>
#include <set>
#include <sstream>

#include "deck.h"
#include "steps.h"
#include "tongues.h"

namespace boots {
namespace {

using Words = std::vector<std::string>;

constexpr double kShareAbroad = 0.22;  ///< of a club's players, those from another homeland
constexpr int kOpeningLetters = 2;     ///< names that share this many are easily mistaken for each other
constexpr int kPatience = 50;          ///< draws

Words wordsOf(std::string_view list) {
    std::istringstream stream{std::string(list)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Keeps the names within each club apart.
class ClubOpenings {
public:
    /// Takes a name out of `names`: one that begins like no other at the club, if such a one can be found.
    std::string take(Words& names, ClubNumber club, Random& random) {
        for (int tries = 0;; ++tries) {
            const auto drawn = names.begin() + random.below(static_cast<double>(names.size()));
            if (!taken.emplace(club, drawn->substr(0, kOpeningLetters)).second && tries < kPatience) continue;
            std::string name = *drawn;
            names.erase(drawn);
            return name;
        }
    }

private:
    std::set<std::pair<ClubNumber, std::string>> taken;
};

/// No surname is given twice in the world.
class NameRegister {
public:
    NameRegister() {
        for (int land = 0; land < kHomelandCount; ++land) {
            const auto homeland = static_cast<Homeland>(land);
            unusedSurnames[homeland] = wordsOf(kTongues[homeland].surnames);
        }
    }

    void christen(Recruit& recruit, Random& random) {
        const Homeland homeland = homelandOf(recruit.club, random);
        Words givenNames = wordsOf(kTongues[homeland].givenNames);
        PlayerProfile& profile = recruit.row.profile;
        profile.surname = framed(surnameOpenings.take(unusedSurnames[homeland], recruit.club, random));
        profile.givenName = framed(givenOpenings.take(givenNames, recruit.club, random));
    }

private:
    /// Once a homeland's surnames have run out, its clubs sign from abroad.
    Homeland homelandOf(ClubNumber club, Random& random) const {
        const Homeland own = kClubPlans[club].homeland;
        if (random.fraction() >= kShareAbroad && !unusedSurnames[own].empty()) return own;
        for (int tries = 0; tries < kPatience; ++tries) {
            const auto abroad = static_cast<Homeland>(random.below(kHomelandCount));
            if (!unusedSurnames[abroad].empty()) return abroad;
        }
        throw std::logic_error("there are too few surnames");
    }

    EnumArray<Homeland, Words, kHomelandCount> unusedSurnames;
    ClubOpenings surnameOpenings;
    ClubOpenings givenOpenings;
};

/// Some go by their surname alone, though none of the user's first squad.
void dropGivenNames(Recruits& recruits, Random& random) {
    const std::vector<std::string> blanks = deckOf<std::string>({{" ", 178}, {" \u3000 ", 12}});
    Seats seats =
        shuffled(seatsWhere(recruits, [](const Recruit& r) { return r.club != kUserClub; }), random);
    seats.resize(blanks.size());
    deal(blanks, seats,
         [](Recruit& recruit, const std::string& blank) { recruit.row.profile.givenName = blank; });
}

}  // namespace

void dealNames(Recruits& recruits, Random& random) {
    NameRegister names;
    for (Recruit* recruit : shuffled(everyone(recruits), random)) names.christen(*recruit, random);
    dropGivenNames(recruits, random);
}

}  // namespace boots
