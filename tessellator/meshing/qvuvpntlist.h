// A growable list of uv points, each with the index of its 3D point in the
// body's point store (-1 while it has none).
#ifndef TESSELLATOR_MESHING_QVUVPNTLIST_H
#define TESSELLATOR_MESHING_QVUVPNTLIST_H

#include <array>
#include <cstdint>
#include <vector>

namespace QvTess {

using UvPair = std::array<double, 2>;

struct UvPntList {
    int32_t nCount = 0;
    std::vector<UvPair> uvs;
    std::vector<int32_t> xyzIndex;

    // Appends n points; their indices from aiXyz, or -1 each when it is null.
    // Error 0 for a negative n, error 1 for a count past kMaxFacePoints.
    void Add(int32_t n, const UvPair* azUv, const int32_t* aiXyz);
};

}  // namespace QvTess

#endif
