#include "tessellator/meshing/qvface.h"

namespace QvTess {

double st_GetNearestValue(double /*dValue*/, const std::set<double>& /*sValues*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("st_GetNearestValue", __FILE__, __LINE__);
    }
}

int st_CheckSurfPatchMeshGap(double /*dTol*/, const EvSurface* /*pzPatch*/, bool* /*pbGap*/, int16_t* /*piHint*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("st_CheckSurfPatchMeshGap", __FILE__, __LINE__);
    }
}

void CQvFace::Subdivide(const EvSurface* /*pzPatch*/, int32_t /*iKind*/, int32_t /*iClass*/, const QvTessOption* /*pzOption*/,
                        const QvTessCrit* /*pzCrit*/, const std::set<double>& /*sUCoord*/, const std::set<double>& /*sVCoord*/,
                        GridParamSets* /*pzSets*/, bool* /*pbDistance*/, bool* /*pbRowAngle*/, bool* /*pbColAngle*/,
                        bool* /*pbLength*/, EvBlockPool* /*pzPool*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::Subdivide", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
