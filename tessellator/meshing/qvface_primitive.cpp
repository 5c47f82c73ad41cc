// Lattices of parameter lists for planes, bilinear patches, tabulated
// cylinders, surfaces of revolution, cylinders, cones, spheres and tori.
#include "tessellator/meshing/qvface.h"

namespace QvTess {

int32_t st_CalcTessPointNumOnBoundaryIsoLine(double, const EvSurface*, int32_t)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("st_CalcTessPointNumOnBoundaryIsoLine", __FILE__, __LINE__);
    }
}

double* st_CalcTessPointParamOnBoundaryIsoLine(const EvSurface*, int32_t, int32_t)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("st_CalcTessPointParamOnBoundaryIsoLine", __FILE__, __LINE__);
    }
}

int16_t CQvFace::SubdividePrimitive(const EvSurface*, int32_t, const QvTessOption*, const QvTessCrit*,
                                    GridParamSets*, EvBlockPool*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::SubdividePrimitive", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
