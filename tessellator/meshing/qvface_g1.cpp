// A face's surface cut at its creases into G1-continuous patches.
#include "tessellator/meshing/qvface.h"

namespace QvTess {

void CQvFace::GetG1ContPatches(const EvSurface*, const QvTessCrit*, int32_t*, EvSurface***, EvBlockPool*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::GetG1ContPatches", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
