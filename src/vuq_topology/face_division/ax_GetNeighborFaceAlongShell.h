// The face that continues a shell across a non-manifold edge: the faces
// around the edge are ordered by the angle at which each leaves the edge in
// its cross-section, and the nearest one in each sense of rotation is the
// answer. The directions come from points a chosen distance inside each
// face, found along its surface and kept in the cross-section.
#ifndef AX_GET_NEIGHBOR_FACE_ALONG_SHELL_H
#define AX_GET_NEIGHBOR_FACE_ALONG_SHELL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <array>
#include <map>
#include <vector>

// Angle in [0, 2 pi) -> UV curve; ties keep insertion order.
using AxUvcAngleMap = std::multimap<double, AX_ELEMENT*>;
using AxUvcAngleGroups = std::vector<std::vector<AxUvcAngleMap::iterator>>;

// tol: the calculation tolerances (ax_GetTol). dAngleLimit in degrees, 0
// or less for none. UV curves of pzStopFaces (may be null) are left out.
// *ppzNext (may be null) gets the UV curve that follows in the positive
// sense of rotation, *ppzPrev (may be null) the one in the negative sense;
// both are cleared first and stay null without an answer, which is always
// the case for an edge of two UV curves or fewer and for a degenerate edge
// (the caller takes the other UV curve itself). A face leaving the edge
// closer than the angle limit to the asking face drops both answers. 0; 99
// when a step failed (logged with its name).
int ax_GetNeighborFaceAlongShell(const double adTol[3], double dAngleLimit, AX_ELEMENT* pzUvc,
                                 const st_ElementIdSet* pzStopFaces, AX_ELEMENT** ppzNext, AX_ELEMENT** ppzPrev);

// ---- Steps, declared for their tests ----

// Inside point of a UV curve at parameter t of its edge's curve: from the
// curve's foot on the face's surface, a step into the face along the
// surface, kept in the plane through the start with unit normal adGuide,
// corrected until its length lies in [dMin, dMax]. adP the start, adQ the
// inside point, adDir unit(Q - P). *pbShortStep 1 when Q stayed nearer
// than dMin; *pbExtrapolated 1 when the extrapolation ended by bisection,
// on a projection held at the surface's boundary, or at its pass limit;
// *pbNotInside 1 when Q's (u, v) is not inside the face, computed only
// when adQ is asked for too. Every output may be null. 0; 99 (logged).
int st_GetUvcInsidePoint(const double adTol[3], double dMin, double dMax, const double adGuide[3], AX_ELEMENT* pzUvc,
                         double t, double adP[3], double adQ[3], double adDir[3], int* pbShortStep,
                         int* pbExtrapolated, int* pbNotInside);

// The step search from adOriginUv along adMoveDirRef (both required);
// outputs as above, adUvQ the (u, v) of Q. 0; 99 (logged).
int st_GetNbfNextPointAlongSurface(const double adTol[3], NF_SURFACE* pzSurface, const double adOriginUv[2],
                                   const double adGuide[3], const double adMoveDirRef[3], double dMin, double dMax,
                                   double adP[3], double adQ[3], double adDir[3], double adUvQ[2],
                                   int* pbShortStep, int* pbExtrapolated);

// Bisection between a lower point L (nearer than dMin to P) and an upper
// point U (farther than dMax), in the plane through P normal to adGuide.
// Stops in the band, on a projection held at the boundary, on convergence
// or after 64 passes; at the pass limit the answer is the last lower
// point. 0; 99 (logged).
int st_FindNbfNextPointByInterpolation(const double adTol[3], NF_SURFACE* pzSurface, const double adP[3],
                                       const double adGuide[3], const double adL[3], const double adUvL[2],
                                       const double adU[3], const double adUvU[2], double dMin, double dMax,
                                       double adQ[3], double adUvQ[2]);

// Steps of doubling length from Q0 (still nearer than dMin) in the plane,
// each along the direction of the step before, at most 64 of them; at the
// limit the answer is the last (lower) point with *pbExtrapolated 1. 0; 99
// (logged).
int st_FindNbfNextPointByExtrapolation(const double adTol[3], NF_SURFACE* pzSurface, const double adP[3],
                                       const double adGuide[3], const double adQ0[3], const double adUvQ0[2],
                                       const double adD[3], double dMin, double dMax, double adQ[3],
                                       double adUvQ[2], int* pbExtrapolated);

// Precise angles of the group's UV curves (measured from frame[0] = R
// towards frame[1] = A in the plane normal to frame[2] = T) into *pzMap; a
// group of one keeps its coarse angle. Logs and raises on failure.
int Ax_AddMapUvcsPreciseAngle(const double adTol[3], const double aadFrame[3][3],
                              const std::vector<AxUvcAngleMap::iterator>& vitGroup, double t, double dReach,
                              int bPrecise, AxUvcAngleMap* pzMap);

// Directions from the edge to inside points as far in as the UV curves of
// the group can be told apart (up to dReach), in group order into *pvOut
// (may be null). 0; 99 (logged).
int st_GetFarInsideDirectionsForNearUvcs(const double adTol[3], const std::vector<AxUvcAngleMap::iterator>& vitGroup,
                                         double t, double dReach, const double adT[3], int bPrecise,
                                         std::vector<std::array<double, 3>>* pvOut);

#endif
