#include "gameplay/devices/gravity_block.h"

namespace gameplay {

void GravityBlock::Describe(engine::TypeInfo<GravityBlock>& type) { (void)type; }

}  // namespace gameplay
