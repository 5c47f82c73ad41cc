// Builds the triangle data of an empty multi-triangle from plain vertex and
// triangle lists with 32-bit counters: the vertices are cut into 2^k
// sections by median splits, each triangle goes to the section of its first
// corner, and the attribute values follow. Either append (AddVertex,
// AddTriangle) or size first and write by index (SetCounts, SetVertex,
// SetTriangle); then Create once. Announced maxima are limits here: Create
// refuses more vertices or triangles than were announced.
#ifndef KXM_EP_MULTI_TRIANGLE_CREATOR32_H
#define KXM_EP_MULTI_TRIANGLE_CREATOR32_H

#include "mox_model/ooc/KxmEpMultiTriangleCreatorCore.h"

#include <cstdint>

namespace mox {

class KxmEpMultiTriangleCreator32 : public KxmEpMultiTriangleCreatorCore<int32_t> {
public:
    // A negative maximum sets no maximum.
    KxmEpMultiTriangleCreator32(bool bCompactId, int64_t nMaxTriangle, int64_t nMaxVertex)
        : KxmEpMultiTriangleCreatorCore<int32_t>(bCompactId, nMaxTriangle, nMaxVertex)
    {
    }
};

} // namespace mox

#endif
