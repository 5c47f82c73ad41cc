// A caller's walk over a point cloud: it tests node boxes and points and
// receives the global indices of the points it takes.
#ifndef KXM_EP_POINT_VISITOR_H
#define KXM_EP_POINT_VISITOR_H

#include <cstdint>

namespace mox {

class KxmPointCloud;

class KxmEpPointVisitor {
public:
    virtual ~KxmEpPointVisitor() = default;

    // Negative: skip the node; 0: test each point; positive: take all.
    virtual int32_t OnTestBox(const float* afBox) = 0;
    // Positive: take the point.
    virtual int32_t OnTestPoint(const float* afPoint) = 0;
    // 0: go on; anything else stops the walk.
    virtual int32_t OnPoint(uint64_t g) = 0;

    // Set by the walk: the cloud, and the same cloud when it may be changed.
    KxmPointCloud* m_pzWritableCloud = nullptr;
    KxmPointCloud* m_pzCloud = nullptr;
};

} // namespace mox

#endif
