// Node types of the BSP trees; dumps write them as "p", "o" and "i". The
// inside of a region is the back side of its polygons or segments. The
// three-dimensional tree declares the same values under the same guard, so
// either header may come first.
#ifndef K_BSP_NODE_TYPE_H
#define K_BSP_NODE_TYPE_H

#include <cstdint>

namespace vuq {

enum : int32_t { KBSP_NODE_TYPE_PARTITION = 0, KBSP_NODE_TYPE_OUTSIDE = 1, KBSP_NODE_TYPE_INSIDE = -1 };

} // namespace vuq

#endif
