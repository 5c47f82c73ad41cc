// Face queries of the curve projection: the boundary UV curve nearest to a
// point, the inclusion of a UV point in a face or loop, the face a curve
// goes on to at a boundary point or vertex, and the projections between the
// curve and a face's surface. Shared by the files of ax_ProjectCurveOntoFaces.
//
// adTol is the projection's tolerance triple: [0] the length below which a
// piece is nothing, [1] parameter and vector tolerance, [2] distance
// tolerance. Inclusion flags: -1 inside, 0 on the boundary, 1 outside. End
// flag of an edge parameter: 1 at the edge's start vertex, 2 at its end, -1
// inside. Routines that return an int give 0 on success and 99 after
// pushing a record under their own name, unless said otherwise.
#ifndef ST_CURVE_PROJECTION_FACES_H
#define ST_CURVE_PROJECTION_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/wireframe_faces/KxmAutoNwCurvArray.h"

#include <map>

// ---- Nearest boundary UV curve ----

// Zeroed before each search, then filled by the visitors.
struct st_NearestUvcFinder {
    double adTol[3];
    double adPoint[3];  // u, v, 0
    NF_SURFACE* pzSurface;
    AX_ELEMENT* pzNearestUvc;  // best so far, null at the start
    double adNearestUv[2];     // foot on its 2D curve (UV search only)
    double dUvDistance;        // UV distance to that foot (UV search only)
    double dEdgeParam;         // on its edge curve, nearest to the 3D point
    double dDistance;          // 3D distance from the surface point
};

// The search over given loops of one face; mode 0 in UV space, else in 3D.
// The UV distance and the nearest UV point are written in mode 0 only.
// Every output may be null.
int st_FindNearestEdgeInLoops(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], int nLoop,
                              AX_ELEMENT* const* apzLoop, int iMode, AX_ELEMENT** ppzUvc, double* pdEdgeParam,
                              double* pdUvDistance, double adNearestUv[2], double* pdDistance);
// Update the finder with one UV curve (UV search / 3D search).
int st_FindNearestEdgeInUvc(AX_ELEMENT* pzUvc, st_NearestUvcFinder* pzFinder);
int st_FindNearestEdgeIn3D(AX_ELEMENT* pzUvc, st_NearestUvcFinder* pzFinder);

namespace vuq {

// Moves a point of a face to the nearest point of the shell it should be
// taken from; the shell projection takes one from its caller.
class KtpNearestPointSearcherOnShell {
public:
    virtual ~KtpNearestPointSearcherOnShell() = default;
    virtual int Search(void* pContext, AX_ELEMENT* pzFace, const double adUv[2], AX_ELEMENT** ppzFace,
                       double adUvOut[2]) = 0;
};

} // namespace vuq

// Keeps the point where it is.
class DefaultNearestPointSearcherOnShell : public vuq::KtpNearestPointSearcherOnShell {
public:
    int Search(void* pContext, AX_ELEMENT* pzFace, const double adUv[2], AX_ELEMENT** ppzFace,
               double adUvOut[2]) override;
};

// ---- Inclusion of a UV point in a face or loop ----

// The boundary polylines of the faces one target-face search meets, made
// once per face: one polyline per UV curve, in loop order. The curves stay
// the cache's and in place for its whole life.
class UvPolylineCache {
public:
    UvPolylineCache() = default;
    UvPolylineCache(const UvPolylineCache&) = delete;
    UvPolylineCache& operator=(const UvPolylineCache&) = delete;
    ~UvPolylineCache();
    // The face's count and its first curve, each when asked. Throws.
    void GetPolyline(AX_ELEMENT* pzFace, int* pnCount, NW_CURVE*** pppzFirst);

private:
    struct FaceCurves {
        int iOffset;  // of the face's first curve among all stored
        int nCount;
        KxmAutoNwCurvArray zCurves;
    };
    int m_nNbc = 0;
    std::map<AX_ELEMENT*, FaceCurves> m_mapFace;
};

// The inclusion flag of a UV point in a face: 0 within dTol of a loop (the
// finder, when given, then holds the nearest UV curve), else by the
// polygons of the loops. The polylines (count and array, both optional) are
// used when their count is the face's UV-curve total; otherwise a new set
// is made and handed back through them (the caller's to free with
// ac_FreeNbcArray2 when it is not a cache's), or freed when no place is
// given.
int st_CheckFaceIncludeUVPnt(const double adTol[3], double dTol, const double adUv[2], AX_ELEMENT* pzFace,
                             int* piFlag, int* pnPolyline, NW_CURVE*** pppzPolyline, st_NearestUvcFinder* pzFinder);
// The same against one loop, on it within adTol[2].
int st_CheckLoopIncludeUVPnt(const double adTol[3], const double adUv[2], AX_ELEMENT* pzLoop, int* piFlag,
                             int* pnPolyline, NW_CURVE*** pppzPolyline);
// The side of the loop on which the 2D curve's point at t lies, seen from
// the face: -1 the face's side, 1 the other, 0 on the loop. The point is
// clamped into the surface's parameter range first.
int st_CheckLoopFaceIncludeUvcPnt(const double adTol[3], AX_ELEMENT* pzLoop, NW_CURVE* pz2D, double t, int* piFlag);
// Inside (-1) or outside (1) for a point next to the finder's nearest UV
// curve: the side of the loop direction the point lies on.
int st_CheckInOutPreciselyNearBoundary(const double adUv[2], const st_NearestUvcFinder* pzFinder, int* piInOut);

// ---- Small topology and curve helpers ----

// The UV curve's 2D curve, computing the UV curves of its face first when
// it has none; the curve may still be null afterwards.
int st_PrepareUvcGeometry(AX_ELEMENT* pzUvc, NW_CURVE** ppz2D);
// The point of the 2D curve at t clamped to its range (its uv in [0], [1]),
// where a surface projection of the 3D curve's point at t starts. Throws.
void st_UvStartOn2DCurve(const double adTol[3], NW_CURVE* pz2D, double t, double adStart[3]);
// The unit surface normal at (u, v); returns 1, or 0 where the normal
// vanishes (adNormal then unset).
double st_GetUnitSurfaceNormal(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], double adNormal[3]);
// The UV curve's face and, when asked, the face's surface.
int st_GetUvcFaceData(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, NF_SURFACE** ppzSurface);
// The curve point at t and the unit chord over a thousandth of the range
// after t (before t near the range's end).
int st_GetNbcPointAndApproxNormTangentVector(const double adTol[3], NW_CURVE* pzCurve, double t, double adPoint[3],
                                             double adTangent[3]);
// *piFlag 1 (2) when the curve's start (end), whichever lies nearer to t in
// parameter, is within dTol of adPoint (no point: always), else 0. Throws.
int st_IsNbcTerminal(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, const double* adPoint,
                     int* piFlag);
// The end flag of an edge parameter (1, 2 or -1) by the distance adTol[2].
int st_GetEdgeTerminalFlag(const double adTol[3], AX_ELEMENT* pzEdge, double t, int* peTerminal);
// The other use of the UV curve's edge, its face and surface (each
// optional); -1 when the edge has no other use.
int st_GetNextFaceFromUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzPartner, NF_SURFACE** ppzSurface);
// The non-degenerate UV curve next to pzUvc in its loop across the vertex
// at the edge's end (bAtEnd) or start, with its edge parameter there and
// that vertex's end flag on its edge (1 or 2). Throws.
int st_GetNeighborUvc(AX_ELEMENT* pzUvc, bool bAtEnd, AX_ELEMENT** ppzNeighbor, double* pdParam, int* piEndFlag);

// ---- Inside direction at a vertex ----

struct st_InsideDirData {
    struct Score {
        double dScore;
        AX_ELEMENT* pzUvc;  // the face's UV curve arriving at the vertex
        double dEdgeParam;  // its edge's parameter at the vertex
    };
    double adTol[3] = {0, 0, 0};
    double adCurvePoint[3] = {0, 0, 0};
    double adCurveDir[3] = {0, 0, 0};  // unit
    std::map<AX_ELEMENT*, Score, KelCompareIdElementPtr> mapScore;
    double adEdgePoint[3] = {0, 0, 0};
    double adEdgeTangent[3] = {0, 0, 0};  // unit, in the edge's direction
    double dEdgeParam = 0.0;
    int iConnection = 0;  // 1 the vertex is the current edge's start, 2 its end
};

using st_VxeVisitor = int (*)(AX_ELEMENT* pzVxe, void* pData);

// Calls the visitor for each vertex-edge use met turning round the vertex
// at the iConnection end of the first UV curve's edge, face by face.
int st_DoForAllVxeConnectedByFace(AX_ELEMENT* pzFirstUvc, int iConnection, st_VxeVisitor pfnFunc, void* pData);
// The visitor (pData an st_InsideDirData): scores the faces of every UV
// curve of the use's edge. 1 when the use cannot be read.
int st_CheckInsideDirForVxe(AX_ELEMENT* pzVxe, void* pData);
// Scores the face of one UV curve that arrives at the vertex.
int st_CheckInsideDirForUvc(AX_ELEMENT* pzUvc, st_InsideDirData* pzData);
// The unit surface normal at the end of the UV curve at its edge's start
// (iConnection 1) or end (2); 1 when the normal is too short.
int st_CalcSurfaceNormalAtEdgeTerm(const double adTol[3], AX_ELEMENT* pzUvc, int iConnection, double adNormal[3]);

// ---- Choice of the next face ----

// Of the UV curve and its partner across the edge, the one whose face the
// reference direction (may be null) points into more.
int st_FindNextUnderlayingFaceFromUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, const double* adRefDir,
                                      AX_ELEMENT** ppzNextFaceUvc);
// The face the curve goes on to from the boundary point (UV curve, edge
// parameter t), judged by the curve's direction at s. -1 when no face
// takes it (the outputs untouched). Every output is optional.
int st_FindUvcNextUnderlayingFace(const double adTol[3], NW_CURVE* pzCurve, double s, AX_ELEMENT* pzUvc, double t,
                                  AX_ELEMENT** ppzFace, AX_ELEMENT** ppzNextUvc, double* pdNextEdgeParam,
                                  NF_SURFACE** ppzSurface);

// ---- Point projection and boundary crossing ----

// Where the curve began to run along a loop (st_ProjectionBoundaryTests.h).
struct st_BoundaryRun;

// The curve point at t projected onto the surface, from the start UV point
// when given: the curve point, the UV point, the surface point, whether the
// curve point lies on the surface normal there (never where the normal
// vanishes) and the distance; every output optional.
int st_CalculateProjectedPointFromCurveToSurf(const double adTol[3], NW_CURVE* pzCurve, double t,
                                              NF_SURFACE* pzSurface, const double* adStartUv, double adCurvePoint[3],
                                              double adUv[2], double adSurfPoint[3], bool* pbPerpendicular,
                                              double* pdDistance);
// The point where the surface normal at the UV point meets the curve after
// t0, and its curve parameter; each output optional.
int st_CalculateProjectedPointFromSurfToCurve(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2],
                                              NW_CURVE* pzCurve, double t0, double* pdParam, double adPoint[3]);
// (u, v) on the surface of the UV curve's edge point at t, searched from
// its 2D curve.
int st_CalculateNbfParamFromUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, NF_SURFACE* pzSurface,
                                double adUv[2]);
// A parameter after t, at most te, at which the projection has left the
// face (or is no longer perpendicular); te when it stays in.
int st_AdvanceNbcParamOutOfFace(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, double te,
                                AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, const double adStartUv[2],
                                int* pnPolyline, NW_CURVE*** pppzPolyline, double* pdNbcParam);
// Bisection between a curve parameter whose projection lies in the face and
// one whose projection does not, for the point where it crosses the
// boundary: its parameter, UV point, UV curve and edge parameter (each
// optional). 0 found; -1 not found.
int st_FindCrossingPointOnFaceBoudary(const double adTol[3], double dTol, NW_CURVE* pzCurve, double tInside,
                                      double tOutside, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                                      const double adInsideUv[2], const double adOutsideUv[2], int* pnPolyline,
                                      NW_CURVE*** pppzPolyline, double* pdNbcParam, double adNbfParam[2],
                                      AX_ELEMENT** ppzUvc, double* pdEdgeParam);
// The crossing, or the outside point when none is found, checked against
// the previous crossing (may be null): -1 when it does not lie beyond it or
// the curve only runs along the loop from it. Every output required.
int st_FindNearestEdgeInFaceFrom3DNbcAndNbfParam(const double adTol[3], double dTol, NW_CURVE* pzCurve,
                                                 double tInside, double tOutside, AX_ELEMENT* pzFace,
                                                 NF_SURFACE* pzSurface, const double adInsideUv[2],
                                                 const double adOutsideUv[2], int* pnPolyline,
                                                 NW_CURVE*** pppzPolyline, const st_BoundaryRun* pzPrevious,
                                                 double* pdNbcParam, double adNbfParam[2],
                                                 AX_ELEMENT** ppzNearestUvc, double* pdEdgeBrokenParam);
// The curve point nearest to P where the line through P along D meets the
// curve, and its parameter.
int st_CalcIntNbcLine(const double adTol[3], const double adP[3], const double adD[3], NW_CURVE* pzCurve,
                      double* pdParam, double adPoint[3]);

#endif
