#include "gameplay/devices/carrier_block.h"

namespace gameplay {

void CarrierBlock::Describe(engine::TypeInfo<CarrierBlock>& type) { (void)type; }

}  // namespace gameplay
