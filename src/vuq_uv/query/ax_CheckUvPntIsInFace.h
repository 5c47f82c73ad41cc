// Exact position of a UV point relative to a trimmed face: crossings of UV
// rays from the point to the parameter boundary with the UV curves of all
// loops decide inside or outside by parity, and the boundary is decided in
// space (the point's surface image near a UV-curve end, a boundary line the
// UV curves lie on, or a crossing). A crossing that cannot be counted
// safely (through a UV-curve end, tangential, doubled) turns the ray.
#ifndef AX_CHECK_UV_PNT_IS_IN_FACE_H
#define AX_CHECK_UV_PNT_IS_IN_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"

// *piResult 1 outside, -1 inside, 0 on the boundary: on it when the
// surface image of (u, v) lies within dTol3D of the boundary. A face
// without loops gives code 0 and result 1. 0; 2 the face's UV tolerances;
// 11 the classification failed; 99 an exception.
int ax_CheckUvPntIsInFace(const double adTol[3], double dTol3D, double u, double v, AX_ELEMENT* pzFace,
                          int* piResult);
// *piConflict (may be null) 1 when the two rays disagreed and the one with
// fewer crossings decided.
int ax_CheckUvPntIsInFace2(const double adTol[3], double dTol3D, double u, double v, AX_ELEMENT* pzFace,
                           int* piResult, int* piConflict);
// With the face's UV tolerance pair given; the face's UV curves are made
// precise first when they are not. 0; 99 any failure.
int ax_CheckUvPntIsInFace3(const double adTol[3], const double adUvTol[2], double dTol3D, double u, double v,
                           AX_ELEMENT* pzFace, int* piResult, int* piConflict);
// On data prepared once per face: the loops (the first outer) with their
// box-set flags and boxes {umin, vmin, umax, vmax} and the maps of
// ax_CalcLoopMMBox2D; dBoxTol the UV length of dTol3D. 0; 1 null argument;
// 12, 13, 14 surface, range, surface point; 15 the boundary test; 21 pole
// flags; 22, 23 degeneracy tests; 31 a ray could not be counted; 99.
int ax_CheckUvPntIsInFace4(const double adTol[3], double dTol3D, const double adUvTol[2],
                           const double adTolCoincUv[2], double dBoxTol, double u, double v, AX_ELEMENT* pzFace,
                           int nLoop, AX_ELEMENT* const* apzLoop, const int* abBoxSet, const double (*aadBox)[4],
                           AxUvcGeomMap* pmapUvcToGeomData, AxUvcBTreeMap* pmapUvcToBTree, int* piResult,
                           int* piConflict);

// Crossings of the segment adStart -> adEnd (u, v, 0) with all loops of the
// face. *pcOnBoundary 1 (count 0) when the start lies on the boundary;
// otherwise the number of crossings, odd when the start is inside. 0; 11,
// 12, 13 precise-UV check, UV curves, closing; 21 a loop box; 22, 23 range,
// surface point; 31 the boundary test; 35 the count; 99.
int ax_CalcNumIntUvLineAndLoopWithRetry(const double adTol[3], double dTol3D, const double adUvTol[2],
                                        AX_ELEMENT* pzFace, const double adStart[3], const double adEnd[3],
                                        char* pcOnBoundary, int* pnCount);

#endif
