// Meeting points of curves for the trimming of extended faces: a try curve
// against intersection edges, and the two try curves of a face against
// each other.
//
// Functions with an int result return 0, or 99 after a failure that they
// logged under their own name. adTol are the calculation tolerances.
#ifndef ST_EXTENDING_FACE_CURVE_INTERSECTION_H
#define ST_EXTENDING_FACE_CURVE_INTERSECTION_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/face_extension/extending_face/ax_CalculateIntersectionPointBetween2Nbc.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

namespace vuq {

class KtpIntTryPos;

// Which meeting point of a curve with a set of edges is chosen.
enum : int {
    ST_INT_SELECT_FIRST = 0,  // smallest parameter on the curve
    ST_INT_SELECT_LAST = 1,   // largest parameter
    ST_INT_SELECT_MIDDLE = 2, // parameter nearest to 0.5
};

// The first acceptable intersection of the curves in the order of their
// parameters (descending with bDescending): within dAccept, or within
// dIntTol for a point at a curve's end. Without intersection, their nearest
// approach when dAccept exceeds dIntTol by more than the second tolerance.
// The record (optional) gets the last pair looked at; *pbAccepted
// (optional) whether it was accepted.
int st_CalculateIntersectionPointBetween2Nbc(const double adTol[3], double dIntTol, double dAccept, NW_CURVE* pzCurve1,
                                             NW_CURVE* pzCurve2, bool bDescending,
                                             AX_CURVE_INTERSECTION_POINT* pzPnt, bool* pbAccepted);
// The nearest approach of the curves, accepted under the same rule.
int st_CheckNearestPointBetween2Nbc(const double adTol[3], double dIntTol, double dAccept, NW_CURVE* pzCurve1,
                                    NW_CURVE* pzCurve2, AX_CURVE_INTERSECTION_POINT* pzPnt, bool* pbAccepted);
// *piEnd 1 when t lies within a piece shorter than dTol at the curve's
// start, 2 at its end; unchanged otherwise.
int st_RecheckEndCondition(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, int32_t* piEnd);
// The meeting point of the curve with the edges of the sequences chosen by
// iSelect; both indices -1 (record untouched) when it meets none. The
// crossing angle in degrees when asked for (90 when it cannot be taken).
int st_CheckIntersectNbcAndEdgeSeq(const double adTol[3], double dIntTol, double dAccept, NW_CURVE* pzCurve,
                                   const std::vector<KtpEdgeSequence>& vzEdgeSeq, int iSelect, int* piIntSeq,
                                   int* piIntEdge, AX_CURVE_INTERSECTION_POINT* pzPntInt, double* pdAngle);
// The angle in degrees between the curves' tangents at the record's
// parameters.
int st_GetAngleAtIntersection(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
                              const AX_CURVE_INTERSECTION_POINT* pzPnt, double* pdAngle);
// The larger of dBaseTol and the curve's largest gap to the face's
// surface; the vertex (optional) gives the search its start.
int st_CalcIntTolFromFaceAndCurve(const double adTol[3], double dBaseTol, AX_ELEMENT* pzFace, NW_CURVE* pzCurve,
                                  AX_ELEMENT* pzVertex, double* pdTolInt);
// Where the two try curves cross acceptably (not at a try position and
// not across the surface's seam): two new edges from the try positions to
// a new vertex, which become the try positions' intersection edges.
// Throws after logging.
void st_CheckIntersectionBetween2IntTryCurve(const double adTol[3], double dIntTol, AX_ELEMENT* pzFace,
                                             NW_CURVE* pzTryCurve0, NW_CURVE* pzTryCurve1, KtpIntTryPos* pzTryPos0,
                                             KtpIntTryPos* pzTryPos1, bool* pbIntPosUpdated,
                                             AX_ELEMENT** ppzIntVtx);
// A new edge on (a copy of) the curve from the start to the end vertex,
// with the template edge's element data; marked as a fillet work edge with
// iMarkValue when bMark.
int st_CreateNewEdge(AX_ELEMENT* pzTemplateEdge, NW_CURVE* pzCurve, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, bool bMark,
                     int32_t iMarkValue, AX_ELEMENT** ppzEdge);

} // namespace vuq

#endif
