// Node types of both BSP trees; dumps write them as "p", "o" and "i". The
// inside of a solid or region is the back side of its polygons or segments.
#ifndef K_BSP_NODE_TYPE_H
#define K_BSP_NODE_TYPE_H

#include <cstdint>

namespace vuq {

enum : int32_t {
    KBSP_NODE_TYPE_PARTITION = 0,
    KBSP_NODE_TYPE_OUTSIDE = 1, // leaf on the front side
    KBSP_NODE_TYPE_INSIDE = -1, // leaf on the back side
};

} // namespace vuq

#endif
