// The level-of-detail order of a point set, shared by the leaf sets and the
// representative points of inner nodes.
#ifndef KXM_EP_MOSPT_LOD_ORDER_H
#define KXM_EP_MOSPT_LOD_ORDER_H

#include "mox_model/ooc/KxmEpMosptLevel.h"

#include <cstdint>
#include <vector>

namespace mox {

// The order over the cube afCube (6 floats, its x extent taken as the
// edge): vnOrder[i] is the old position of the point that goes to position
// i. azLevels gets the seven levels. False when the points cannot all be
// placed; then azLevels is unchanged.
bool MogEpMosptLodOrder(const float* afCube, const float* afCoords, uint32_t nPoints, std::vector<uint32_t>& vnOrder,
                        KxmEpMosptLevel* azLevels);

} // namespace mox

#endif
