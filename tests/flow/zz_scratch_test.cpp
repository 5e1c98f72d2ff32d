/*
 * Plays a career from creation through kick-off, live play and a forced late second-half state,
 * saving four screenshots as it goes. It asserts nothing, so the pictures are its only result.
 */
#include <gtest/gtest.h>
#include "playthrough/creation.h"
#include "playthrough/live_match.h"
using namespace boots;
TEST(Scratch, Look) {
    MemoryStorage storage;
    Driver d(storage);
    createCareer(d, true);
    int n = 0;
    // Counting from 10 keeps the names in order: t10.png to t13.png.
    auto shot = [&] { d.shot("/tmp/eng_png/t" + std::to_string(10 + n++) + ".png"); };
    {
        Squad& q = d.game().atm().squad;
        std::swap(*std::find(q.begin(), q.end(), userCode), q[9]);
    }
    reachKickOff(d);
    d.tick(15);
    shot();
    d.tap("btnStarter");
    MatchState& m = d.app.matchScene().match01().state();
    // The bound ends the wait even if no ball play starts.
    for (int i = 0; i < 1500 && !m.ballPlay; ++i) d.tick();
    d.tick(66);
    shot();
    playLiveTick(d);
    d.tick(6);
    shot();
    d.tap("btnOption");
    d.tap("btnZoom");
    m.ballPlay.reset();
    m.isTimetick = true;
    m.clock = 2260;
    m.is2ndhalf = Period::SecondHalf;
    for (int k = 1; k < 12; k += 2) {
        m.record(Side::A, k).abilities[Ability::Mentality] = 10;
        m.record(Side::B, k).profile.overall = 70;
    }
    for (int i = 0; i < 60; ++i) playLiveTick(d);
    m.bal = m.tar = {-100, -290};
    d.tick(14);
    shot();
}
