// Recognition of surfaces of revolution: profile, axis and sweep.
#include "tessellator/meshing/qvface.h"

namespace QvTess {

int16_t CQvFace::GetRevolutionSur(const EvSurface*, double, EvCurve**, EvPoint3*, EvPoint3*, double*, int32_t*,
                                  EvBlockPool*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::GetRevolutionSur", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
