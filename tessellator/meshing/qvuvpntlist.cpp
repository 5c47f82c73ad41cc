#include "tessellator/meshing/qvuvpntlist.h"

#include "tessellator/meshing/qvtessellator.h"

#include <limits>

namespace QvTess {

void UvPntList::Add(int32_t n, const UvPair* azUv, const int32_t* aiXyz)
{
    if (n < 0 || nCount > std::numeric_limits<int32_t>::max() - n || (n > 0 && azUv == nullptr)) {
        throw QV_ERR_INTERNAL;
    }
    if (n == 0) {
        return;
    }
    const int32_t nNew = nCount + n;
    uvs.reserve(static_cast<size_t>(nNew));
    xyzIndex.reserve(static_cast<size_t>(nNew));
    uvs.insert(uvs.end(), azUv, azUv + n);
    if (aiXyz != nullptr) {
        xyzIndex.insert(xyzIndex.end(), aiXyz, aiXyz + n);
    } else {
        xyzIndex.resize(static_cast<size_t>(nNew), -1);
    }
    nCount = nNew;
}

}  // namespace QvTess
