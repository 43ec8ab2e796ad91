/*
 * Gives checked access to a collision's points; a negative index, or any index into an empty list,
 * throws.
 */
#include "engine/physics2d/collision_2d.h"

#include <fmt/format.h>

namespace engine {

const ContactPoint2D& Collision2D::GetContact(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= contacts.size())
    throw IndexOutOfRangeError(fmt::format("contact {} is out of range ({} contacts)", index, contacts.size()));
  return contacts[static_cast<size_t>(index)];
}

}  // namespace engine
