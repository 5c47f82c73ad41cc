// One use of an edge in a loop: its uv curve, side, seam and mate, its tessellation points.
#ifndef TESSELLATOR_MESHING_QVUVEDGE_H
#define TESSELLATOR_MESHING_QVUVEDGE_H

#include "tessellator/meshing/qvcommon.h"
#include "tessellator/meshing/qvsubdivide.h"

namespace QvTess {

class CQvUvEdge {
    // ---- Uv edge: binding, tessellation points, driver ----
public:

    // ---- Subdivision, mate points, uv curve creation ----
public:
    // Adaptive march along the uv curve: uv points into the result (indices
    // -1), their 3D points into *ppzPnt, an array from pzPool.
    void Subdivide(EvCurve* pzCurve, bool bClosed, const QvTessCrit* pzCrit, int32_t* pnPnt, EvPoint3** ppzPnt,
                   struct UvPntList* pzResult, EvBlockPool* pzPool);
    // Deviation of the segment [t0, t1] from its chord; above dChord (or
    // negative) when the segment must be split.
    double GetMaxChord(const EvCurve* pzCurve, double t0, double t1, double dChord, double adSegEnds[4],
                       EvPoint3 azEnds[2], EvPoint3 azBezier[4]);
    // The cubic Bezier through four points of [t0, t1]; without a surface
    // the curve is a 3D curve.
    static void FitBezier(const EvCurve* pzCurve, const EvSurface* pzSurface, double t0, double t1,
                          double adSegEnds[4], EvPoint3 azBezier[4]);
    // Shortens the step until the end tangents of the segment lie within
    // the cosine limit; the cosine reached, 1 when the step hit its minimum.
    static double AdjustForAngle(const EvCurve* pzCurve, const EvSurface* pzSurface, double dCosLimit,
                                 double dMinStep, double t0, double* pdT1, double* pdStep, EvPoint3 azBezier[4],
                                 double adSegEnds[4], EvPoint3 azEnds[2]);

    // Takes the mate use's points over; the number of temp points made, 0
    // when the use must be subdivided on its own.
    int32_t TessellateUsingMateTessPoints(const QvTessOption* pzOption, const QvTessCrit* pzCrit);

    // A copy of the own uv curve (made when missing) into pzOut, or pzOut
    // left empty.
    void CreateUv(EvCurve* pzOut, EvBlockPool* pzPool);
    // The own uv curve, fitted through projections of the edge; null
    // without an edge or when none could be made.
    EvCurve* CreateUv(const QvTessCrit* pzCrit, double dTolU, double dTolV);
    // A line through two uv points, else a local cubic through all; 0 on
    // success.
    static EvStatus FitUv(const EvPoint3* pzUv, int32_t nPnt, double dTol, EvCurve* pzOut, EvBlockPool* pzPool);
    // The same into a new own curve from the body's pool.
    EvStatus FitUv(const EvPoint3* pzUv, int32_t nPnt, double dTol);

    // ---- Poles, gaps and snapping ----
public:

};

}  // namespace QvTess

#endif
