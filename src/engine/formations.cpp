/*
 * Holds the table of formations, giving eleven roles and a number of defenders for each. Every
 * role has one anchor for defending and one for attacking, in a frame where the side's own goal
 * lies at negative x. lineUp multiplies the defending anchor by the side's direction to get a
 * place on the pitch.
 */
#include "engine/formations.h"

namespace boots {
namespace {

// The L and R anchors are mirror images that differ only in the sign of y. With direction -1,
// tactDL's defence of (-350, -140) becomes (350, 140).
constexpr FormationAnchor tactGK{{-445, 0}, {-270, 0}};
constexpr FormationAnchor tactDCL{{-350, -35}, {-20, -80}};
constexpr FormationAnchor tactDC{{-340, 0}, {0, 0}};
constexpr FormationAnchor tactDCR{{-350, 35}, {-20, 80}};
constexpr FormationAnchor tactDL{{-350, -140}, {30, -270}};
constexpr FormationAnchor tactDR{{-350, 140}, {30, 270}};
constexpr FormationAnchor tactMCL{{-250, -120}, {150, -100}};
constexpr FormationAnchor tactMC{{-270, 0}, {130, 0}};
constexpr FormationAnchor tactMCR{{-250, 120}, {150, 100}};
constexpr FormationAnchor tactML{{-220, -302}, {200, -260}};
constexpr FormationAnchor tactMR{{-220, 302}, {200, 260}};
constexpr FormationAnchor tactFCL{{-110, -180}, {240, -40}};
constexpr FormationAnchor tactFC{{-120, 0}, {240, 0}};
constexpr FormationAnchor tactFCR{{-110, 180}, {240, 40}};
constexpr FormationAnchor tactFL{{-160, -280}, {230, -150}};
constexpr FormationAnchor tactFR{{-160, 280}, {230, 150}};

// clang-format off
constexpr PerFormation<FormationRoles> kFormations{{{
    {{{tactGK, tactDCL, tactDCR, tactDL,  tactDR,  tactMCL, tactMCR, tactML, tactMR, tactFCL, tactFCR}}, 4},
    {{{tactGK, tactDCL, tactDCR, tactDL,  tactDR,  tactMC,  tactFC,  tactML, tactMR, tactFL,  tactFR}},  4},
    {{{tactGK, tactDCL, tactDCR, tactDL,  tactDR,  tactMCL, tactMCR, tactML, tactMR, tactMC,  tactFC}},  4},
    {{{tactGK, tactDC,  tactMC,  tactDCL, tactDCR, tactMCL, tactMCR, tactML, tactMR, tactFCL, tactFCR}}, 3},
    {{{tactGK, tactDC,  tactMCL, tactDCL, tactDCR, tactMCR, tactFC,  tactML, tactMR, tactFL,  tactFR}},  3},
    {{{tactGK, tactDCL, tactDCR, tactDL,  tactDR,  tactDC,  tactMC,  tactML, tactMR, tactFCL, tactFCR}}, 5},
    {{{tactGK, tactDCL, tactDCR, tactDL,  tactDR,  tactDC,  tactMCL, tactML, tactMR, tactMCR, tactFC}},  5},
}}};
// clang-format on

}  // namespace

// The rows must keep the order of Formation. The reference stays valid, as the table is constant
// and lives as long as the program.
const FormationRoles& tacticsPosition(Formation formation) {
    return kFormations[formation];
}

}  // namespace boots
