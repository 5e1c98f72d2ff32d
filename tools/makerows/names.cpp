#include <set>
#include <sstream>

#include "base/text.h"
#include "deck.h"
#include "steps.h"

namespace boots {
namespace {

/// Words between blanks. A surname is a stem and an ending, which makes names that ring true but are made up.
struct Tongue {
    std::string_view givenNames;
    std::string_view stems;
    std::string_view endings;
};

constexpr EnumArray<Homeland, Tongue, kHomelandCount> kTongues{{{
    {"Alfie Archie Barney Callum Colin Dexter Dougie Eddie Ellis Finn Fraser Gus Harvey Hugh Idris Jasper "
     "Kit "
     "Laurie Lenny Mack Monty Ned Noel Ollie Otis Percy Quinn Reggie Rory Rufus Seth Sid Toby Vince Wilf "
     "Zack",
     "Alder Amber Bram Brindle Cald Cobble Cress Dimble Dun Elm Fallow Fenn Garr Gorse Hask Hazel Ink Jess "
     "Kettle Lark Mell Nettle Osier Penn Quill Rush Sedge Tad Thistle Umber Vell Wren Yarr Pick Tansy Holly",
     "wick by combe ford holme more ridge shaw stow thorpe ton well worth croft den gate hurst lake mere"},
    {"Aksel Bjarne Eskil Espen Frode Halvar Ivar Jesper Kasper Leif Mikkel Nils Rasmus Sindre Torben Vidar",
     "Alm Bjerk Brann Eld Fjell Gran Hav Isk Kvist Lyng Myr Rav Skar Snor Tind Ulv Varg",
     "dal gaard holt mark nes rud stad vik heim tun"},
    {"Alvaro Beto Caio Dario Eloy Fabian Gaspar Hector Inigo Joel Lucas Mateo Nuno Octavio Ramiro Tiago Ximo",
     "Alcor Barr Cald Dorn Esp Ferm Galv Jarr Lum Mont Nov Olm Pel Quint Ros Tord Vald Zarz",
     "ales anda edo eira ejo illo osa uela anes ieta ondo"},
    {"Aldo Bruno Ciro Dante Elio Ettore Fausto Gianni Italo Lapo Massimo Nico Orazio Renzo Sandro Tullio "
     "Vito",
     "Bald Brum Cast Corv Dand Falc Gherl Lanz Malv Nerv Orm Pand Sarn Torv Vesp Zaff",
     "accio aldi ardo esco etto ieri oli ucci ava ozzi"},
    {"Anton Benno Claas Dirk Emmerich Falk Gero Hannes Jannik Konrad Lorenz Moritz Otto Rudi Till Ulf Veit",
     "Adler Birk Dorn Eich Falk Grau Hasel Kessel Lerch Mohn Nebel Raben Tann Wolken",
     "bach eck feld hain horst mund rath stett wald brunn"},
    {"Bojan Dragan Emil Goran Ilya Jarek Kamil Lubor Maxim Milos Ondrej Pavel Radek Stanko Tibor Vasil Zoran",
     "Brez Cherv Dobr Grom Hlad Jast Kremen Lisk Morv Oresh Plav Strel Tesh Vran Zelm",
     "anek enko ovic insky ulin arov acek ishin osz ota"},
    {"Armand Bastien Corentin Etienne Fabrice Gaspard Honore Jules Loic Mathis Noe Pascal Remy Thibault Yann",
     "Aub Brul Chant Dorv Esp Font Grev Jonq Lamb Merl Noir Perv Roch Sabl Vern",
     "ac aire anne eron ignac iot ouet euil elot ency"},
    {"Abeo Bakari Chidi Dayo Ekow Femi Issa Jabari Kojo Lamine Moussa Nnamdi Obi Sekou Tunde Yaw Zuberi",
     "Aba Dumi Eke Fola Gwa Kele Lumo Mba Nde Oko Sefu Tamba Uzo Wala",
     "dele fio kwe mbo nde nga reh shi tey wuru"},
    {"Akio Daichi Eita Fumio Goro Haruki Isamu Jiro Kenta Minoru Naoki Osamu Riku Sota Taiga Yuto",
     "Ao Fuyu Hoshi Kaze Kumo Mizu Nagi Sora Tsuki Umi Yuki Hato Kiri Suna",
     "bara gane hama mine saka tani zono kado"},
}}};

constexpr double kShareAbroad = 0.22;  ///< of a club's players, those from another homeland
constexpr int kLongestSurname = 10;    ///< letters, to fit under a token on the line-up board

std::string anyOf(std::string_view list, Random& random) {
    std::istringstream stream{std::string(list)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words[random.below(static_cast<double>(words.size()))];
}

class NameRegister {
public:
    /// No surname twice in the world, and no doubled letter at the join.
    std::string surname(const Tongue& tongue, ClubNumber club, Random& random) {
        for (;;) {
            const std::string stem = newTo(club, tongue.stems, random);
            const std::string ending = anyOf(tongue.endings, random);
            std::string name = stem + ending;
            if (stem.back() == ending.front() || characterCount(name) > kLongestSurname) continue;
            if (surnames.insert(name).second) return name;
        }
    }

    /// A word that the club has not had yet, unless it has had nearly all.
    std::string newTo(ClubNumber club, std::string_view list, Random& random) {
        for (int tries = 0;; ++tries) {
            std::string word = anyOf(list, random);
            if (clubWords.emplace(club, word).second || tries == kPatience) return word;
        }
    }

private:
    static constexpr int kPatience = 50;

    std::set<std::string> surnames;
    std::set<std::pair<ClubNumber, std::string>> clubWords;
};

Homeland homelandOf(const Recruit& recruit, Random& random) {
    if (random.fraction() >= kShareAbroad) return kClubPlans[recruit.club].homeland;
    return static_cast<Homeland>(random.below(kHomelandCount));
}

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
    for (Recruit& recruit : recruits) {
        const Tongue& tongue = kTongues[homelandOf(recruit, random)];
        recruit.row.profile.surname = framed(names.surname(tongue, recruit.club, random));
        recruit.row.profile.givenName = framed(names.newTo(recruit.club, tongue.givenNames, random));
    }
    dropGivenNames(recruits, random);
}

}  // namespace boots
