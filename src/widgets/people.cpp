/*
 * Draws a person as limbs, torso and head, in that order, with one crown, size and pose so that
 * the layers fit together.
 */
#include "widgets/people.h"

#include <fmt/core.h>

namespace boots {
namespace {

// Indexed by Stance, so the order must match it.
constexpr EnumArray<Stance, std::string_view, 8> kStanceNames{
    {"stand", "run", "strike", "cheer", "despair", "ready", "reach", "scarf"}};

}  // namespace

void paintPerson(const Painter& painter, const Person& person, Point crown, double size, const Pose& pose) {
    const Art limbs(fmt::format("people/{}", kStanceNames[person.stance]));
    painter.picture(withLooksOf(inKit(limbs, person.kit), person.face), crown, size, pose);
    painter.picture(Art(fmt::format("people/torso-{}", person.kit)), crown, size, pose);
    // The back of the head takes its skin and hair from the same face code.
    painter.picture(person.mood ? headArt(person.face, *person.mood)
                                : withLooksOf(Art("people/back-of-head"), person.face),
                    crown, size, pose);
}

}  // namespace boots
