// Polylines (order-2 UV curves) of a loop's UV curves in loop order, with
// optional straight segments across the gaps between them, chained so that
// each ends exactly where the next starts. The result array and its curves
// belong to the caller (ac_FreeNbcArray2).
#ifndef AX_CREATE_POLYLINE_FROM_LOOP_H
#define AX_CREATE_POLYLINE_FROM_LOOP_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The loop's UV curves with the defaults of ax_CreatePolylineFromUVCs2.
// bConnect inserts gap segments across gaps above the tolerance. 0; 1 the
// UV curves; 2 the polylines.
int ax_CreatePolylineFromLoop(int bConnect, AX_ELEMENT* pzLoop, int* pnCount, NW_CURVE*** pppzPolyline);

// Full form. dTol the approximation tolerance; bRetry retries a failed
// approximation at 2, 4 ... 1024 times dTol and dTol2; iMode, dTol2,
// pzSurface, nMaxDiv go to gm_xwApxPyl2D. bSkip passes over UV curves
// without direction flag or precise 2D geometry (*pnSkipped counts each
// meeting with one). *pdMaxGapUv, *pdMaxGap3D the largest gap bridged (0
// when none; 3D only with a surface). 0; 11 model UV tolerances; 25 the UV
// curves; -1 / -2 the approximation failed without / with retries; 35 any
// other failure. Optional outputs may be null.
int ax_CreatePolylineFromLoop2(int bConnect, AX_ELEMENT* pzLoop, double dTol, int bRetry, int iMode, double dTol2,
                               const NF_SURFACE* pzSurface, int nMaxDiv, int bSkip, int* pnCount,
                               NW_CURVE*** pppzPolyline, int* pnSkipped, double* pdMaxGapUv, double* pdMaxGap3D);
int ax_CreatePolylineFromLoop2(int bConnect, AX_ELEMENT* pzLoop, double dTol, int bRetry, int iMode, double dTol2,
                               const NF_SURFACE* pzSurface, int nMaxDiv, int* pnCount, NW_CURVE*** pppzPolyline);

// n UV curves in loop order: tolerance model UV tolerance 0, retry on, mode
// 0, no 3D check, 100 divisions, no skip. 0; 11 model UV tolerances; 20 the
// chain failed.
int ax_CreatePolylineFromUVCs2(int bConnect, int n, AX_ELEMENT* const* apzUvc, int* pnCount,
                               NW_CURVE*** pppzPolyline);
// Without gap segments; n polylines on success.
int ax_CreatePolylineFromUVCs(int n, AX_ELEMENT* const* apzUvc, NW_CURVE*** pppzPolyline);

// Plain 2D curves, all taken forwards, with the defaults above. The chain's
// code; 99 an exception or unreadable model UV tolerances.
int ax_CreatePolylineFromUvNbcs(int bConnect, int n, NW_CURVE* const* apzCurve, int* pnCount,
                                NW_CURVE*** pppzPolyline);

#endif
