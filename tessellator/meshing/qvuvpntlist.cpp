/*
 * Appends uv points to a face's list, testing the arguments and the limit before either array is
 * touched.
 */
#include "tessellator/meshing/qvuvpntlist.h"

#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvtessellator.h"

#include <limits>

namespace QvTess {

void UvPntList::Add(int32_t n, const UvPair* azUv, const int32_t* aiXyz)
{
    // Testing n < 0 first keeps the subtraction in range, and the subtraction keeps nCount + n
    // below from overflowing.
    if (n < 0 || nCount > std::numeric_limits<int32_t>::max() - n || (n > 0 && azUv == nullptr)) {
        throw QV_ERR_INTERNAL;
    }
    if (n == 0) {
        return;
    }
    if (nCount + n > kMaxFacePoints) {
        throw QV_ERR_MEMORY;
    }
    const int32_t nNew = nCount + n;
    uvs.insert(uvs.end(), azUv, azUv + n);
    if (aiXyz != nullptr) {
        xyzIndex.insert(xyzIndex.end(), aiXyz, aiXyz + n);
    } else {
        xyzIndex.resize(static_cast<size_t>(nNew), -1);
    }
    nCount = nNew;
}

}  // namespace QvTess
