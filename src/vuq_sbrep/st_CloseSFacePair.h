// The working steps of the close and facing SFace pair checks, shared by
// the files of that family: mid points against planes and face loops,
// sampling points on faces, the ray cast from one sampling point, and the
// close face groups of one face group.
//
// None of these is read-only: they attach analytic forms to surfaces,
// compute UV curves of faces, make face meshes and cache face boxes as face
// properties.
//
// adTol is the calculation tolerance record of the current model
// (ax_GetTol): entry 1 the geometric (direction, plane) tolerance, entry 2
// the projection and corner tolerance.
#ifndef ST_CLOSE_SFACE_PAIR_H
#define ST_CLOSE_SFACE_PAIR_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/face_division/ax_CheckThicknessBetweenFaces.h"

#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

// ---- Shared records ----

// Face meshes are prepared with this pair (distance, angle in degrees) only,
// so that a face meshed once is not meshed again. The distance also bounds
// how far a mesh point lies from its surface (twice it), the angle the
// touching angle of the thickness check.
constexpr double ST_MESH_TOL[2] = {0.05, 15.0};

// A face with its sense in its group: 1 or -1.
struct StFaceGroupEntry {
    AX_ELEMENT* pzFace;
    int iSense;
};
using StFaceGroup = std::vector<StFaceGroupEntry>;
// Face boxes (AxMinMaxBox: minima, then maxima) by face handle.
using StFaceBoxMap = std::map<AX_ELEMENT*, AxMinMaxBox>;
using StUvPoint = std::array<double, 2>;
// Interior sampling points by (face, point count).
using StSamplingCache = std::map<std::pair<AX_ELEMENT*, int>, std::vector<StUvPoint>>;
// A sampling point (x, y, z), then its foot on the opposite face.
using StPointPair = std::array<double, 6>;

// What the rays found in one candidate group: the point pairs and the
// largest and mean taper angles (radians).
struct StPairedFaceGroup {
    std::vector<StPointPair> vPair;
    double dMaxTaper = 0.0;
    double dMeanTaper = 0.0;
};
// By candidate group index.
using StPairedFaceGroupMap = std::map<int, StPairedFaceGroup>;
// From a face of the group to the faces its rays reached.
using StFaceCorrespondence = std::map<AX_ELEMENT*, std::set<AX_ELEMENT*>>;

// pzInto absorbs zFrom: the mean taper weighted by both pair counts, the
// larger maximum, zFrom's pairs appended in their order.
void st_MergePairedFaceGroup(StPairedFaceGroup* pzInto, const StPairedFaceGroup& zFrom);

// ---- Mid points (ax_CalculateMidPointWithDirection.cpp) ----

// The mid point M between P and the surface along d (in: the start
// estimate; out) and its foot F on the surface, from (u, v). Planes and
// infinite planes take the closed form; when it gives no answer the
// iteration of ax_CalculateMidPointBetweenSurfaceAndPointWithDirection
// runs with model tolerance 0. 0; that function's code; 99.
int st_CalculateMidPoint(const double adTol[3], const double adPnt[3], const double adDir[3], NF_SURFACE* pzNbf,
                         const double adUv[2], double adMidPnt[3], double adPntOnNbf[3]);
// The closed form on the surface's plane (infinite plane) record. 0; -1 the
// surface carries no such record; else the closed form's code; 99.
int st_CalculateMidPointForPlane(double dTol, const double adPnt[3], const double adDir[3], const NF_SURFACE* pzNbf,
                                 double adMidPnt[3], double adPntOnNbf[3]);
int st_CalculateMidPointForInfPlane(double dTol, const double adPnt[3], const double adDir[3],
                                    const NF_SURFACE* pzNbf, double adMidPnt[3], double adPntOnNbf[3]);
// The sphere through P with its centre M on the ray P + s d that touches
// the plane (origin O, normal N) at F. 0 (P on the plane: M = F = P); 1
// "invalid plane normal"; 2 "invalid ray vector"; -1 d points straight
// away from the plane. Outputs written on 0 only.
int st_CalculateMidPointFromPlaneData(double dTol, const double adPnt[3], const double adDir[3],
                                      const double adOrigin[3], const double adNormal[3], double adMidPnt[3],
                                      double adPntOnNbf[3]);
// Whether the sphere of centre M that touches the UV curve's edge at curve
// parameter t lies outside the face's loop there: M on the normal line, M
// on the outer side of the boundary, or at a corner M's direction outside
// the face's corner. False on any failure (logged and cleared).
bool st_IsSphereOutsideOfLoop(const double adTol[3], double dVtxTol, const double adCenter[3], AX_ELEMENT* pzUvc,
                              double t);
// At the vertex of B, whether the direction w does not fall inside the
// face's corner between the arriving use A and the leaving use B (in the
// order of the uses about the surface normal). Raises on failure.
bool st_CheckCenterOutsideAtCorner(const double adTol[3], double dVtxTol, NF_SURFACE* pzNbf, AX_ELEMENT* pzVxeA,
                                   AX_ELEMENT* pzVxeB, const double adW[3]);
// The vertex-edge use at the UV curve's start (iEnd 1) or end (2) in loop
// order. Raises on failure.
AX_ELEMENT* st_GetUvcVxe(AX_ELEMENT* pzUvc, int iEnd);

// ---- Sampling points (st_SamplingPointsOnFace.cpp) ----

// Appends nPoint interior UV points of the face (from the cache when it
// holds (face, nPoint): the interior list then becomes the cached one) and
// UV points every dSpacing along the UV curves whose edges are in
// setBoundaryEdge. pmapCache may be null. 0; 99 (also for nPoint < 1 and a
// spacing that is not above 0). Points appended before a failure stay.
int st_GenerateSamplingPointsOnFace(const double adTol[3], AX_ELEMENT* pzFace, int nPoint, double dSpacing,
                                    const std::set<AX_ELEMENT*>& setBoundaryEdge, StSamplingCache* pmapCache,
                                    std::vector<StUvPoint>* pvInterior, std::vector<StUvPoint>* pvBoundary);
// The UV curve's 2D curve (not a copy), the face's UV curves computed first
// when it has none; null when there is none even then. 0; 99.
int st_PrepareUvcGeometry(const double adTol[3], AX_ELEMENT* pzUvc, NW_CURVE** ppzUvCurve);

// ---- Ray casting (st_RayCastingFaceGroup.cpp) ----

// The face's box, cached as its property: computed and stored when missing
// or stale (the face edited since). 0; 99.
int st_GetFaceMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, AxMinMaxBox* pzBox);
// The first triangle of the face's mesh, in mesh order, that the segment
// S-E crosses facing the face (its normal by the face's sense, reversed
// with bFlip) and whose mid-point sphere along the segment is shorter than
// dLength: M, F and the taper angle (half the angle between the segment
// and the normal). 0 found; -1 none; 99.
int st_GetIntersectionOfSegmentAndFace(const double adTol[3], const double adMeshTol[2], double dLength, int bFlip,
                                       const double adStart[3], const double adEnd[3], AX_ELEMENT* pzFace,
                                       int iSense, double adMidPnt[3], double adPntOnFace[3], double* pdTaperAngle);
// The index of the candidate group whose face gives the smallest sphere
// along S-E (-1 none), with F, the taper angle and the face (ppzNearestFace
// may be null). Every candidate face must be in the box map. Raises on
// failure.
int st_GetNearestFaceGroupByRayCasting(const double adTol[3], const double adMeshTol[2], double dLength, int bFlip,
                                       const std::vector<StFaceGroup>& vCandidate, const StFaceBoxMap& mapMinMaxBox,
                                       const double adStart[3], const double adEnd[3], double adPntOnFace[3],
                                       double* pdTaperAngle, AX_ELEMENT** ppzNearestFace);
// Casts the ray of length dRayLength from the sampling point (u, v) of the
// entry's face along its normal (into the face's material unless bFlip)
// and records the point pair and taper angle under the group hit. With
// piConfirmedGroup, also the group that the thickness check finds opposite
// the point (-1 none). *ppzNearestFace the face hit, null for none.
// Single failures are logged and end the point quietly; others raise.
void st_GetNearestFaceGroupFromOneSamplePoint(
    const double adTol[3], double dRayLength, double dRadiusBound, int bFlip, const StFaceGroupEntry& zEntry,
    const double adUv[2], const std::vector<StFaceGroup>& vCandidate, const std::vector<AX_ELEMENT*>& vCandFace,
    const std::vector<AxMinMaxBox>& vCandBox, const std::map<AX_ELEMENT*, int>& mapFace2GroupId,
    const AxMinMaxBox& zTotalBox, const StFaceBoxMap& mapMinMaxBox, StPairedFaceGroupMap* pmapPairedFaceGroup,
    int* piConfirmedGroup, AX_ELEMENT** ppzNearestFace);
// The direction (1 or -1) of the face's first face use. Raises on failure.
int st_GetFaceDir(AX_ELEMENT* pzFace);

// ---- Close face groups (st_CloseFaceGroups.cpp) ----

// Spreads sampling points over the faces of the group (nPoint per face,
// negative: 100; boundary points every dSpacing, negative: computed), casts
// a ray from each and collects the candidate groups reached in
// pmapPairedFaceGroup. bMutual keeps only groups confirmed by the thickness
// check from interior points and fills pmapCorrespondence (may be null);
// bKeepBoundary keeps what only boundary points found. 0; 99 (also for a
// point count of 0 and a spacing of 0 or NaN). What was recorded before a
// failure stays.
int st_GetAllCloseFaceGroupFromOneFaceGroup(const double adTol[3], double dRayLength, int nPoint, double dSpacing,
                                            double dRadiusBound, int bMutual, int bKeepBoundary, int bFlip,
                                            const StFaceGroup& vFaceGroup, const std::vector<StFaceGroup>& vCandidate,
                                            const StFaceBoxMap& mapMinMaxBox, StSamplingCache* pmapCache,
                                            StPairedFaceGroupMap* pmapPairedFaceGroup,
                                            StFaceCorrespondence* pmapCorrespondence);

// ---- Angle between two SFaces (ax_GetMaxAngleBetweenSFaces.cpp) ----

// The largest signed angle (ax_GetMaxAngleBetweenSFaces) over the SEdges
// that the two SFaces share. 0, *pdAngle written; -1 no common SEdge gave
// an angle; 99 a failed step (logged), so that a failure is never taken
// for the absence of a common SEdge.
int st_GetAngleBetweenSFaces(const double adTol[3], AX_ELEMENT* pzSFaceA, AX_ELEMENT* pzSFaceB, double* pdAngle);

#endif
