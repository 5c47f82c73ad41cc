// One level of a level-of-detail order: the spacing of its points and the
// number of points in this level and all coarser ones.
#ifndef KXM_EP_MOSPT_LEVEL_H
#define KXM_EP_MOSPT_LEVEL_H

#include <cstdint>

namespace mox {

struct KxmEpMosptLevel {
    float fRadius = 0.0f;
    uint32_t nEnd = 0;
};

// Seven levels: a work cell of the order is at most 7 deep.
constexpr int KXM_EP_MOSPT_LEVEL_COUNT = 7;

} // namespace mox

#endif
