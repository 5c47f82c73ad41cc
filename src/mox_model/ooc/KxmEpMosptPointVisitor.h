// The callback of the point-tree prefix readers: (user value, point count,
// coordinates x y z per point, normals or null, colours 4 bytes per point or
// null); it returns its success.
#ifndef KXM_EP_MOSPT_POINT_VISITOR_H
#define KXM_EP_MOSPT_POINT_VISITOR_H

#include <cstdint>

namespace mox {

typedef bool (*KxmEpMosptPointVisitor)(uint64_t nUser, uint32_t nCount, const float* afCoords,
                                       const float* afNormals, const unsigned char* abColours);

} // namespace mox

#endif
