// Small geometric services of the second-generation surface-surface
// intersection: a surface's parameter rectangle, corners and boundary
// curves, the points of graph vertices, breaking a curve, testing whether a
// changed parameter names the same surface point, intersecting two curves,
// recognising a curve found already, and walking a curve across its
// intersection points with a surface to find how far it lies on it.
//
// Rectangle: (umin, vmin, umax, vmax). Corner ids: 0 (umin, vmin), 1 (umax,
// vmin), 2 (umin, vmax), 3 (umax, vmax). Boundary ids: 0 v = vmin, 1 v =
// vmax, 2 u = umin, 3 u = umax; taken 0, 3, 1, 2 they run once
// counter-clockwise. Box: (xmin, ymin, zmin, xmax, ymax, zmax).
//
// The KitSsi2Util operations and the vertex points throw KxuRuntimeError
// after a record under their name; ExtractBoundaryCurve and
// IntersectCurveCurve answer 0 or 99. Curves handed out are the caller's
// (nwFreNbs).
#ifndef KIT_SSI2_UTIL_H
#define KIT_SSI2_UTIL_H

#include "vuq_intersect/surface_surface/KitSsi2Graph.h"
#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include "nurbs/it/itIntPntArray.h"
#include "nurbs/zb/zb_types.h"

#include <array>

namespace vuq {

enum : int { GM_NUM_SURF_BOUNDARY_ID = 4 };

namespace KitSsi2Util {

void GetSurfParamRange(const NF_SURFACE* pzSurface, double adRange[4]);
// Corner (u, v) of the surface's rectangle; "invalid value" for an id
// outside 0..3.
std::array<double, 2> GetNbfCornerUv(const NF_SURFACE* pzSurface, int iCorner);
std::array<double, 2> GetNbfCornerUv(const double aadNbfParam[2][2], int iCorner);
// The start (iTerm 0) or end (1) corner of a boundary.
int GetBoundaryCornerId(int iBoundary, int iTerm);
// Whether the surface is closed (or periodic) in u (abClosed[0]) and in v:
// its own flags, and where they are not known yet (-1, as a surface built
// from its control points leaves them) what its borders show within the
// intersection tolerance; the surface is not changed.
void GetNbfClosedFlags(const KitSsi2Option& zOption, const NF_SURFACE* pzSurface, bool abClosed[2]);

// Splits the curve at t. Where the kernel cannot split because t is at an
// end (the piece on that side is short), that side is null and the other a
// copy of the whole curve; "unexpected error" otherwise. Parts not asked
// for (null) are freed.
void BreakNbc(const KitSsi2Option& zOption, NW_CURVE* pzCurve, double t, NW_CURVE** ppzBefore,
              NW_CURVE** ppzAfter);

// Whether (dParam, v) (iDir 0) or (u, dParam) (iDir 1) is the same surface
// point as adGivenUv = (u, v).
bool IsParamNearUv(const KitSsi2Option& zOption, NF_SURFACE* pzSurface, int iDir, double dParam,
                   const double* adGivenUv);
bool IsParamNearUv(const double adTol[3], double dTol, NF_SURFACE* pzSurface, int iDir, double dParam,
                   const double* adGivenUv);

// False when the curve (with its box) lies on one of the n curves found
// before (bDuplicate: they duplicate each other), else true.
bool IsNewNbc(const KitSsi2Option& zOption, int n, NW_CURVE* const* apzCurve, const double (*aadBox)[6],
              NW_CURVE* pzCurve, const double adBox[6], bool bDuplicate);

// Walks along the curve through its n intersection points with the
// surface (in curve order), forward from its start or backward from its
// end, and answers the index where the walk stopped: the first piece that
// leaves the box or the surface, or a point whose stop flag is set after
// the piece before it lay on the surface; n (forward) or -1 (backward) when
// every piece lay on it. *piIndex: the last point reached on the surface
// (-1 forward / n backward for none); *ppzRest: the curve beyond the last
// break, or null.
int FindSegmentEnd(const KitSsi2Option& zOption, NF_SURFACE* pzSurface, const double adBox[6], NW_CURVE* pzCurve,
                   int n, const IT_INT_PNT* azPoint, const unsigned char* abStop, bool bBackward, int* piIndex,
                   NW_CURVE** ppzRest);

} // namespace KitSsi2Util

// The boundary curve iBoundary of the surface; a two-point curve with no
// analytic type is marked a line. 0, or 99 after a record.
int ExtractBoundaryCurve(const NF_SURFACE* pzSurface, int iBoundary, NW_CURVE** ppzCurve);

// The vertex's point on the divided surface (its m_adUvDiv, copied to
// adUv when given) and on the reference surface (m_adUvRef).
std::array<double, 3> CalcVertexCoordOnDivNbf(const KitSsi2VertexPtr& pzVertex, const NF_SURFACE* pzDivSurface,
                                              double* adUv);
std::array<double, 3> CalcVertexCoordOnRefNbf(const KitSsi2VertexPtr& pzVertex, const NF_SURFACE* pzRefSurface);

// Where two curves meet, as parameter pairs (t1, t2) within dTolB: *pnPair
// pairs in *ppdPair (2 doubles each, ax_calloc, the caller's; null when
// none). Where the curves coincide along a stretch only its ends are kept.
// Both outputs are optional and cleared first. 0, or 99 after a record.
int IntersectCurveCurve(const double adTol[3], double dTolA, double dTolB, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
                        int* pnPair, double** ppdPair);

} // namespace vuq

#endif
