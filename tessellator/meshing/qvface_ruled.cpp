// Strips across four-sided faces that are straight in one direction.
#include "tessellator/meshing/qvface.h"

namespace QvTess {

int16_t CQvFace::SubdivideRuled(const EvSurface*, int32_t, GridParamSets*, EvBlockPool*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::SubdivideRuled", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
