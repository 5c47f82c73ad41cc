// Shared pieces of the uv-edge subdivision and the reuse of mate points.
// The march itself works on a uv curve and a surface alone; the uv edge
// adds what it knows of its loop and its edge.
#ifndef TESSELLATOR_MESHING_QVSUBDIVIDE_H
#define TESSELLATOR_MESHING_QVSUBDIVIDE_H

#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvtessellator.h"

#include <cstdint>
#include <vector>

namespace QvTess {

// The error for a failed evaluation routine: 1 when it ran out of memory,
// else 12.
inline _eTessError EvFailure()
{
    return (EvGetError() == EV_ERR_MEMORY) ? QV_ERR_MEMORY : QV_ERR_EVALUATION;
}

// True when the straight uv segment a-b maps within dLimit of the 3D chord
// A-B at the fractions 1/6, 1/2 and 5/6.
bool st_IsUvLineApproximated(double dTol, double dLimit, const EvSurface* pzSurface, const double adA[2],
                             const double adB[2], const EvPoint3* pzA, const EvPoint3* pzB);
bool st_IsUvLineApproximated(double dTol, double dLimit, const EvSurface* pzSurface, const double adA[2],
                             const double adB[2], const EvPoint3& zA, const EvPoint3& zB);

// The uv curve and the surface at the ends of the last fits of a march:
// a segment starts where the last one ended, and a pass that shortens or
// lengthens a segment keeps its start.
struct UvEndCache {
    double adT[2] = {0.0, 0.0};
    double aadUv[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    EvPoint3 azPnt[2] = {};
    int nFilled = 0;
    int iNext = 0;
};

// What the march needs of its use.
struct UvMarchContext {
    const EvSurface* pzSurface;  // the face surface
    double dTolZero;             // the body's zero tolerance
    int32_t nEdgeCpt;            // control points of the edge's 3D curve; 0 without an edge
    UvEndCache* pzCache = nullptr;  // the march's own, when it has one
};

double st_GetMaxChord(const UvMarchContext& zCtx, const EvCurve* pzCurve, double t0, double t1, double dChord,
                      double adSegEnds[4], EvPoint3 azEnds[2], EvPoint3 azBezier[4]);
double st_AdjustForAngle(double dTolZero, const EvCurve* pzCurve, const EvSurface* pzSurface, double dCosLimit,
                         double dMinStep, double t0, double* pdT1, double* pdStep, EvPoint3 azBezier[4],
                         double adSegEnds[4], EvPoint3 azEnds[2], UvEndCache* pzCache = nullptr);

// The march over the whole uv curve: uv pairs appended to vdUv, one 3D
// point per uv point in vzPnt; the number of points added.
int32_t st_MarchUvCurve(const UvMarchContext& zCtx, const EvCurve* pzCurve, bool bClosed, const QvTessCrit& zCrit,
                        std::vector<double>& vdUv, std::vector<EvPoint3>& vzPnt);

}  // namespace QvTess

#endif
