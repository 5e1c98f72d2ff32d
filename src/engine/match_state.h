#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "base/random.h"
#include "engine/event_banner.h"
#include "engine/situation.h"
#include "platform/audio.h"
#include "state/tactics.h"

namespace boots {

inline constexpr int tmpClokSpd = 33;  ///< running ticks to a minute of the match

/// The hand-over. The engine reads all of it in place, so a substitution or a new tactic counts from the
/// next tick, and it writes the players' `matchStats`.
struct MatchInputs {
    const TeamRecord& atm;
    const TeamRecord& btm;
    PlayerTable& ply;
    const Tactics& tactics;  ///< side A's
    bool homeaway;           ///< side A is at home
    Random& random;
};

enum class Period { FirstHalf, SecondHalf, SecondHalfOver, ExtraTimeOver };

enum class OpponentTactic { Balanced, Defend, Attack, Counter, Wings, Middle, BoxToBox };

/// What a passing style does to the pass box and to clearances, for whichever side is acting.
struct PassingVector {
    int length = 0;
    int lateral = 0;
    int longBall = 0;
};

/// The mark beside a player, numbered as its pictures are.
enum class NameBadge { Spent = 1, Star, Boost, None };

/// The bubble that goes up with a shot, numbered as its pictures are.
enum class ShotKind { Shot = 1, LongShot, Lob, Header, Volley };

struct ShotBubble {
    ShotKind kind;
    Point place;

    bool operator==(const ShotBubble&) const = default;
};

/// Play stands still while the user aims his own player's kick.
struct BallPlayPause {
    Rect userarea;     ///< the aim zone
    double timeLimit;  ///< frames
    int userTimer = 0;
    double timerWidth = 0;             ///< the frames left, as of the last one without a tap
    std::optional<Point> userareaTar;  ///< the last tap, which missed the zone
};

enum class MatchPage { HalfTime, FullTime };

/// What a frame asks of the world outside the engine.
struct Cues {
    EnumArray<Sound, bool, kSoundCount> sounds;
    std::optional<MatchPage> page;

    void play(Sound sound) { sounds[sound] = true; }
};

/// Someone who may yet be credited with a goal or an assist.
struct Credit {
    Side side;
    PlayerCode code;

    bool operator==(const Credit&) const = default;
};

/// The kick that the ball is on. If it goes in for the kicker's side, it is his shot, counted once, and his
/// goal.
struct Flight {
    std::optional<Credit> kicker;        ///< none until the kick-off is taken
    bool isShot = false;                 ///< counted among his shots
    bool isPass = false;                 ///< counted among his passes
    std::optional<Credit> passerBefore;  ///< the last passer as he kicked, whose pass may have reached him

    bool isCounted() const { return isShot || isPass; }
};

struct TeamState {
    Eleven<Point> figures;
    Eleven<Point> tactRand;  ///< offsets from the anchors in the side's own frame; never reset
    Eleven<NameBadge> NameAby;

    int chaser = kKeeper;        ///< the number of the player nearest the ball
    double pace = 0;             ///< his speed in the attacking direction, which the next chaser takes over
    bool isFreezed = false;      ///< he must wait for a restart to be taken
    bool posHelp = false;        ///< the side drops back to support the ball
    std::optional<int> stander;  ///< who is held back after a long kick
    PlayerCode lastOnBall = emptyCode;

    int score = 0;
    int ownGoals = 0;  ///< of the score, the goals that the other side's kicks put in
    int shtboard = 0;  ///< shots
    int offsidecount = 0;
    std::string textScoreboard;  ///< "J.Marlow(64'), " for each goal, the name isolated

    Point& chaserPlace() { return figures[chaser]; }
    const Point& chaserPlace() const { return figures[chaser]; }
};

struct MatchState : MatchInputs {
    PerSide<TeamState> teams;
    EventBanner anim;
    Cues cues;

    // Time.
    bool isLive = false;      ///< the live screen is showing
    bool isTimetick = false;  ///< play is running
    int clock = 0;            ///< running ticks, set back to the full minute when a half ends
    int clok = 0;             ///< the minute
    int numRand = 0;          ///< the minute's last digit, which spreads kicks as a die would
    bool isAddedTime = false;
    bool isClockRed = false;
    Period is2ndhalf = Period::FirstHalf;
    int quietTicks = 0;  ///< running ticks since the last touch
    double avgSpd = 1;   ///< the pace of the match: weaker clubs play faster

    // The ball.
    Point bal;
    Point tar;              ///< where it is going
    double balSpd = 1;      ///< it covers 1/balSpd of the way to its target each frame
    double ballHeight = 1;  ///< the scale of its picture: 1 on the ground .. 2
    double DDDstart = 0;    ///< x + y where its flight began,
    double DDDmid = 0;      ///< where it peaks
    double DDDend = 0;      ///< and where it ends
    bool shting = false;    ///< a shot is travelling
    bool isCrossing = false;
    bool clearing = false;
    int curvedirection = 0;  ///< a cross's curl
    int kepjump = 0;         ///< counts down from a shot; the keepers dive while it is 50 or more

    // Who is on it.
    Side facing = Side::A;       ///< the acting side, whose chaser is the nearer
    int clos = kKeeper;          ///< the acting player: that chaser, or on a tie whoever was acting before
    int ops = kKeeper;           ///< his nearest opponent
    std::optional<Side> contol;  ///< who controls the ball; nobody when it is loose
    std::optional<Side> cornerLstTouch;  ///< who last played it
    Situation situation;
    Flight flight;
    Credit shter{};               ///< the last shooter
    std::optional<Credit> paser;  ///< the last passer, until a tackle
    int standerTime = 0;          ///< the minute at which both standers are let go

    // Restarts.
    Side kickoffSide = Side::A;
    int kickOffReceiver = kStarters;  ///< the same number for both sides, all match
    bool isOffside = false;           ///< the slow restart after an offside or a goal kick
    std::optional<Side> isCorner;     ///< until the next cross
    std::optional<Side> isGoalKick;
    std::optional<Side> isFreeKick;

    // Tactics.
    PassingVector aTacticNumArray;
    OpponentTactic bTactic = OpponentTactic::Balanced;
    int fieldDirection = 1;  ///< its picture
    RunArrows btactArow{};

    // The user.
    bool userOnField = false;
    bool isUserControl = false;  ///< his player is the acting player
    bool isCallOffside = false;  ///< he has called the offside trap
    bool isShootSpent = true;    ///< Shoot may not push this flight on: see markFlight()
    bool mayGiveUp = false;
    std::optional<BallPlayPause> ballPlay;
    std::optional<Point> userTap;
    int managerPoint = 0;

    // Shown, and read by no rule.
    bool iconUserStar = false;
    std::optional<ShotBubble> animShouting;
    std::optional<double> animOffside;  ///< the x of the offside line

    const TeamRecord& club(Side side) const { return side == Side::A ? atm : btm; }
    int strength(Side side) const { return club(side).teamInfo.strength; }
    Formation formation(Side side) const { return club(side).teamInfo.formation; }
    const RunArrows& arrows(Side side) const { return side == Side::A ? tactics.atactArow() : btactArow; }

    PlayerCode code(Side side, int number) const { return club(side).squad[number - 1]; }
    /// Among the side's eleven, lineup slots 0 .. 10.
    bool isOnPitch(Side side, PlayerCode player) const {
        const auto* eleven = club(side).squad.data();
        return std::count(eleven, eleven + kStarters, player) > 0;
    }
    PlayerRecord& record(Side side, int number) const { return ply[code(side, number)]; }
    PlayerRecord& chaserRecord(Side side) const { return record(side, teams[side].chaser); }
    PlayerRecord& toucher() const { return record(facing, clos); }
    Credit actingPlayer() const { return {facing, code(facing, clos)}; }

    Point& acting() { return teams[facing].figures[clos]; }
    Point& opponent() { return teams[other(facing)].figures[ops]; }
    bool isChaserActing(Side side) const { return facing == side && clos == teams[side].chaser; }

    Rect ballBox() const { return box::ball.moved(bal); }
    Rect ballPicture() const { return placed(box::ballPicture, bal, ballHeight, ballHeight); }
    Rect targetBox() const { return box::target.moved(tar); }
    bool isOverGoalLine() const { return std::abs(bal.x) > kGoalLine; }

    /// The `balSpd` of a kick at this match's pace. The greater the slowness, the longer the ball takes.
    double divisor(double slowness) const { return slowness / avgSpd; }

    bool bothFrozen() const { return teams[Side::A].isFreezed && teams[Side::B].isFreezed; }
    void freezeBoth(bool frozen) { teams[Side::A].isFreezed = teams[Side::B].isFreezed = frozen; }

    /// The offside trap can be called only while the ball is short of here.
    bool isTrapInRange() const { return bal.x < 200; }
    bool isRout() const { return teams[Side::B].score - 2 > teams[Side::A].score; }
};

}  // namespace boots
