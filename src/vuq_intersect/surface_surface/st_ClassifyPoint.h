// Where points and curves of the divided surface lie against the reference
// surface: a point class from the point's projection, a curve class from
// sample points along the curve, and runs of equal classes around a
// patch's four boundaries. The patch tree cuts the divided surface by
// these answers; its graph vertices carry the point class.
//
// Failed checks and kernel calls throw KxuRuntimeError after a record under
// the function's name (the callee's name as message).
#ifndef ST_CLASSIFY_POINT_H
#define ST_CLASSIFY_POINT_H

#include "vuq_intersect/surface_surface/KitSsi2Graph.h"
#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include "nurbs/zb/zb_types.h"

#include <vector>

namespace vuq {

// Point classes are KitSsi2Vertex::PointClass (PC_ON ... PC_UNDETERMINED).
enum CurveClass : int {
    CC_ON = 0,
    CC_POSITIVE = 1,
    CC_NEGATIVE = 2,
    CC_UNDETERMINED = 3,
    // The class changes more than once along the curve: cut it first.
    CC_NEED_SUBDIVIDE = 4
};

// One run of consecutive patch boundaries of one curve class, in loop order.
struct BoundaryGroup {
    int m_eClass;
    std::vector<int> m_viBoundary;
};

// The point class of P: on within dTol (dScale > 0 scales it), else the
// side of the reference surface's normal at the foot point, undetermined
// when the offset lies within 60 degrees of the tangent plane or the
// normal cannot be had. adStartUv (optional) seeds the projection of a
// general surface; a foot on the seam of a closed direction is sought
// again from the seam's other side, and the nearer one kept. adFootUv and
// piBoundaryPos (optional) get the foot's (u, v) and its position code on
// the rectangle.
int st_ClassifyPoint(const KitSsi2Option& zOption, double dScale, const double adP[3], const double* adStartUv,
                     NF_SURFACE* pzRefNbf, bool bIsSpiral, double* adFootUv, int* piBoundaryPos);
// The point class of the surface point at adUv.
int st_ClassifyPointOnSrf(const KitSsi2Option& zOption, const NF_SURFACE* pzNbf, const double adUv[2],
                          NF_SURFACE* pzRefNbf, bool bIsSpiral, double* adFootUv, int* piBoundaryPos);
// A graph vertex at adUv of the divided surface with its class and foot.
KitSsi2VertexPtr st_CreateSsi2Vertex(const KitSsi2Option& zOption, const NF_SURFACE* pzDivNbf, const double adUv[2],
                                     NF_SURFACE* pzRefNbf, bool bIsSpiral);
// (in u) + 3 (in v), each 0 inside, 1 at the minimum, 2 at the maximum.
int st_CalcUvSurfBoundaryPos(const KitSsi2Option& zOption, const double adUv[2], NF_SURFACE* pzNbf);
// The curve class from sample points (the order per knot span, three times
// it for a rational curve that is not a line). *pbFoundInterfere: a sample
// is on the surface; *pbMayIntRefSrf: the curve may cross it. pzStartVtx
// (optional): the vertex made at the curve's start point, whose class and
// foot are those of the first sample.
int st_ClassifyNbcBySamplePoints(const KitSsi2Option& zOption, NW_CURVE* pzCurve, NF_SURFACE* pzRefNbf,
                                 bool bIsSpiral, bool* pbFoundInterfere, bool* pbMayIntRefSrf,
                                 const KitSsi2Vertex* pzStartVtx = nullptr);
// Groups the classes of boundaries 0..3 into runs around the patch (loop
// order 0, 3, 1, 2, joined across the start). bDropUndetermined drops one
// undetermined run between runs of a single off-surface side.
void st_ClassifyPatchBoundaries(const int aeClass[4], bool bDropUndetermined, std::vector<BoundaryGroup>* pvzGroup);

} // namespace vuq

#endif
