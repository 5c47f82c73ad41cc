#include "tessellator/meshing/qvface.h"

namespace QvTess {

bool CQvFace::IsCriteriaReached(const EvSurface* /*pzPatch*/, int32_t /*iKind*/, const QvTessOption* /*pzOption*/,
                                const QvTessCrit* /*pzCrit*/, int16_t* /*piHint*/, bool* /*pbDistance*/, bool* /*pbRowAngle*/,
                                bool* /*pbColAngle*/, bool* /*pbLength*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::IsCriteriaReached", __FILE__, __LINE__);
    }
}

void CQvFace::IsCNetAngleGood(const EvSurface* /*pzPatch*/, const QvTessCrit* /*pzCrit*/, double /*dTol*/, bool* /*pbRowAngle*/,
                              bool* /*pbColAngle*/, int16_t* /*piHint*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::IsCNetAngleGood", __FILE__, __LINE__);
    }
}

double st_GetMinCos(int32_t /*nRows*/, int32_t /*nCols*/, const EvWeightedPoint* const* /*ppzRows*/, int /*iDir*/, double /*dLimit*/,
                    double /*dTiny*/, double /*dStop*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("st_GetMinCos", __FILE__, __LINE__);
    }
}

void CQvFace::IsPlanePatchLengthGood(const EvSurface* /*pzPatch*/, const QvTessCrit* /*pzCrit*/, bool* /*pbLength*/,
                                     int16_t* /*piHint*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::IsPlanePatchLengthGood", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
