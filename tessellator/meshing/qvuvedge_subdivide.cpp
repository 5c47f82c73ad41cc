// Adaptive subdivision of a use's uv curve under the chord height, the
// angle and the maximum segment length.
#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

bool st_IsUvLineApproximated(double, double, const EvSurface*, const double[2], const double[2], const EvPoint3*,
                             const EvPoint3*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("st_IsUvLineApproximated", __FILE__, __LINE__);
    }
}

bool st_IsUvLineApproximated(double dTol, double dLimit, const EvSurface* pzSurface, const double adA[2],
                             const double adB[2], const EvPoint3& zA, const EvPoint3& zB)
{
    return st_IsUvLineApproximated(dTol, dLimit, pzSurface, adA, adB, &zA, &zB);
}

void CQvUvEdge::FitBezier(const EvCurve*, const EvSurface*, double, double, double[4], EvPoint3[4])
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::FitBezier", __FILE__, __LINE__);
    }
}

double CQvUvEdge::AdjustForAngle(const EvCurve*, const EvSurface*, double, double, double, double*, double*,
                                 EvPoint3[4], double[4], EvPoint3[2])
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::AdjustForAngle", __FILE__, __LINE__);
    }
}

double CQvUvEdge::GetMaxChord(const EvCurve*, double, double, double, double[4], EvPoint3[2], EvPoint3[4])
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::GetMaxChord", __FILE__, __LINE__);
    }
}

void CQvUvEdge::Subdivide(EvCurve*, bool, const QvTessCrit*, int32_t*, EvPoint3**, UvPntList*, EvBlockPool*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::Subdivide", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
