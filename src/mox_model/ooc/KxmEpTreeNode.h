// A node of the fixed two-way top tree of a multi-section: it covers the
// leaves index - count + 1 to index (count a power of two). For a leaf,
// section (when 0 or more) names the section to use in place of index.
#ifndef KXM_EP_TREE_NODE_H
#define KXM_EP_TREE_NODE_H

#include <cstdint>

namespace mox {

struct KxmEpTreeNode {
    int64_t index = 0;
    int64_t count = 0;
    int64_t section = -1;
};

// The cached box of an inner node: minimum x, y, z, maximum x, y, z.
struct KxmEpNodeBox {
    float afBox[6];
    int32_t nValid;
};

} // namespace mox

#endif
