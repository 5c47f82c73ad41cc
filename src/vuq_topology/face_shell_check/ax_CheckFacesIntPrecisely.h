// Confirms on the exact surfaces what a mesh test suggests: from a pair of
// uv points where two faces' meshes interfere, searches for points of the
// two surfaces closer than the interference distance, and decides whether
// that contact lies inside both faces, or whether the boundary of one face
// meets the other face or its boundary.
//
// adTol: the calculation tolerances (coincidence, zero, fitting). x: the
// interference distance; a contact counts when two surface points are
// closer than x. x <= 0 asks only for the nearest points the search finds
// and never reports an intersection.
#ifndef AX_CHECK_FACES_INT_PRECISELY_H
#define AX_CHECK_FACES_INT_PRECISELY_H

#include "hdr/ax_ElementRecord.h"

struct QVector;

// The rough-inside cache of one face (ax_CheckUvPntIsInFaceRoughly2):
// empty on the first call (loop count 0, null counts, an empty vector from
// ax_PVectorNew), filled on first use. The owner frees each curve of the
// vector with nwFreNbs, the vector with ax_PVectorDelete and the counts with
// ax_free.
struct KtpRoughInsideCache {
    int nLoop = 0;
    int* pnPolylineCount = nullptr;
    QVector* pzPolylines = nullptr;
};

// *pbIntersect (required) 1 when a contact was confirmed; only then are
// *pdDist, the uv points (two doubles each) and the 3D points on A and B
// written (each may be null). 0; 1 "NULL pointer"; 2, 3 the surfaces of A,
// B; 11 the search; 21, 22 evaluating; 31, 32 the inside tests; 33 boundary
// against boundary; 34, 35 boundary of A against B and of B against A.
int ax_CheckFacesIntPrecisely2(const double adTol[3], double x, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                               const double adStartUvA[2], const double adStartUvB[2], KtpRoughInsideCache* pzCacheA,
                               KtpRoughInsideCache* pzCacheB, int* pbIntersect, double* pdDist, double adUvA[2],
                               double adUvB[2], double adPointA[3], double adPointB[3]);
// With caches of its own, freed on every way out, and no 3D points. 0, or 1
// when the full form failed.
int ax_CheckFacesIntPrecisely(const double adTol[3], double x, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                              const double adStartUvA[2], const double adStartUvB[2], int* pbIntersect,
                              double* pdDist, double adUvA[2], double adUvB[2]);
// The search alone on two trimmed surfaces' surfaces. *pbIntersect 1 when
// points closer than x (> 0) were found, and the distance and uv pair are
// written; nothing is written when x > 0 found nothing. x <= 0: intersect
// 0, the distance and uv pair of the nearest points the search reached
// (zeros when it gave up). 0; 1 null arguments; 5, 6 the surfaces of A, B;
// 11 the search.
int ax_CheckSurfacesIntPrecisely(const double adTol[3], double x, AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB,
                                 const double adStartUvA[2], const double adStartUvB[2], int* pbIntersect,
                                 double* pdDist, double adUvA[2], double adUvB[2]);

#endif
