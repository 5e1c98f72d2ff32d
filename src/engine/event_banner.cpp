/*
 * Ties stoppages to the banner's frames. stopPlay halts the clock and starts a section,
 * runBannerFrame then does what is due on the current frame, and handOver restarts the clock or
 * changes the page. Frames are matched by equality, so runBannerFrame must run once for each
 * advance: a skipped frame loses its event and a repeated one doubles it.
 */
#include "engine/event_banner.h"

#include "engine/steps.h"

namespace boots {
namespace {

constexpr int kKickOffLead = 2;  ///< frames between the kick-off placement and the restart

void runGoalFrame(MatchState& match) {
    const Side scorers = match.anim.scoringSide();
    const int frame = match.anim.currentFrame();
    if (frame == kGoalCountedFrame[scorers]) ++match.teams[scorers].score;
    // For goalA this is frame 127 - 2 = 125, well after the score went up on 104.
    if (frame == match.anim.frames().handOver - kKickOffLead) startupPos(match);
}

void handOver(MatchState& match) {
    switch (match.anim.section()) {
        case BannerSection::halfTime: match.cues.page = MatchPage::HalfTime; break;
        case BannerSection::fullTime: match.cues.page = MatchPage::FullTime; break;
        default: match.isTimetick = true;
    }
    if (match.cues.page) match.isLive = false;
}

}  // namespace

/// Shoot waits for the restart to be taken, or a press could send the ball out again from the spot.
void stopPlay(MatchState& match, BannerSection section) {
    match.isTimetick = false;
    match.isShootSpent = true;
    match.ballPlay.reset();
    match.anim.start(section);
    if (match.anim.showsGoal()) match.cues.play(Sound::sndGoal);
    if (section == BannerSection::halfTime) match.cues.play(Sound::sndWhistle2);
    if (section == BannerSection::fullTime) match.cues.play(Sound::sndWhistle);
}

void runBannerFrame(MatchState& match) {
    if (match.anim.showsGoal()) runGoalFrame(match);
    if (match.anim.currentFrame() == match.anim.frames().handOver) handOver(match);
}

void cancelBanner(MatchState& match) {
    const Side scorers = match.anim.scoringSide();
    // From frame 104 or 192 onwards runGoalFrame has counted the goal, so adding it here again
    // would score it twice.
    if (match.anim.showsGoal() && match.anim.currentFrame() < kGoalCountedFrame[scorers]) {
        ++match.teams[scorers].score;
    }
    match.anim.cancel();
}

}  // namespace boots
