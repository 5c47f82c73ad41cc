// The growable array of surface and curve intersection points, kept in
// ascending curve parameter. An insertion refuses a point that is the same
// intersection as a stored neighbour (near in space, and the curve and the
// surface between them stay within pnttol), so one crossing found from two
// search regions is stored once.
#ifndef IT_INT_PNT_ARRAY_H
#define IT_INT_PNT_ARRAY_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Curve point, surface (u, v), curve parameter t.
typedef struct IT_INT_PNT {
    double pnt[3];
    double u;
    double v;
    double t;
} IT_INT_PNT;

// Starts zeroed. Records 0 .. count - 1 are in non-decreasing t; the block
// is one malloc'd run (free() once a caller has detached it).
typedef struct IT_INT_PNT_ARRAY {
    int32_t capacity;
    int32_t count;
    IT_INT_PNT* records;
} IT_INT_PNT_ARRAY;

// A curve point against the surface: the foot (u, v) and the distance.
typedef struct IT_POINT_DATA {
    double t;
    double pnt[3];
    double u;
    double v;
    double dist;
} IT_POINT_DATA;

} // extern "C"

// Grows to max(2 x capacity, n) when capacity < n; on failure unchanged.
int st_ReserveIntPntArray(IT_INT_PNT_ARRAY* pzArray, int32_t n);
int st_SetIntPntArraySize(IT_INT_PNT_ARRAY* pzArray, int32_t n);
// Hands the records to the caller; the array keeps its count and has no
// records and capacity 0.
IT_INT_PNT* st_DetachIntPntArray(IT_INT_PNT_ARRAY* pzArray);
void st_FreeIntPntArray(IT_INT_PNT_ARRAY* pzArray);
double st_CalcIntPntSquaredDistance(const IT_INT_PNT* pzA, const IT_INT_PNT* pzB);
void st_SetIntPntFromPointData(IT_INT_PNT* pzOut, const IT_POINT_DATA* pzData);
int st_IsIntPntCoincident(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, const NF_SURFACE* pzSrf, const IT_INT_PNT* pzA,
                          const IT_INT_PNT* pzB, int* piCoincident);
// 0 inserted, -1 refused (a coincident record is stored), > 0 failure.
int st_InsertIntPointToSortedArray(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, const NF_SURFACE* pzSrf,
                                   const IT_INT_PNT* pzPoint, IT_INT_PNT_ARRAY* pzArray);
// Drops the stored records coincident with the point.
int st_RemoveCoincidentIntPointFromSortedArray(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, const NF_SURFACE* pzSrf,
                                               const IT_INT_PNT* pzPoint, IT_INT_PNT_ARRAY* pzArray);

#endif
