// A position in a point cloud's octree: the cloud, a node index (-1 for
// none) and the node, looked up lazily and cached.
#ifndef KXM_EP_POINT_CURSOR_H
#define KXM_EP_POINT_CURSOR_H

#include <cstdint>

namespace mox {

class KxmEpMosptNode;
class KxmPointCloud;

struct KxmEpPointCursor {
    KxmPointCloud* pzCloud = nullptr;
    int32_t iNode = -1;
    KxmEpMosptNode* pzNode = nullptr;
};

} // namespace mox

#endif
