// Extension of a NURBS surface beyond its u and v boundaries, row by row and
// column by column as curves; the transfer of one row or column between a
// net and a curve; and the conversion of lengths and distances into
// parameter increments of a surface.
//
// Row j: the net points of v index j, a curve along u (uord, ucpnt, the u
// knots). Column i: the points of u index i, a curve along v. Request flags
// per direction as for curves: 0 none, 1 start, 2 end, 3 both.
//
// All return 0 or a positive code after one error-stack entry.
#ifndef NA_FT_EXT_SRF_H
#define NA_FT_EXT_SRF_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// The curve must have the row's (column's) order and point count; index
// and sizes are checked.
int ap_ugetcv(int32_t iRow, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve);
int ap_vgetcv(int32_t iColumn, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve);
// Writes the points; row (column) 0 also writes the knots of the surface.
int ap_usetcp(int32_t iRow, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve);
int ap_vsetcp(int32_t iColumn, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve);
// iSelector 0 rows, 1 columns.
int nfGetIsoCurveCptData(int iSelector, int32_t iIndex, const NF_SURFACE* pzSurface, NW_CURVE* pzCurve);
int nfSetIsoCurveCptData(int iSelector, int32_t iIndex, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve);

// Extends by one parameter increment per direction, so the shape on the old
// range is kept; the v phase extends the columns of the u-extended surface.
// *ppzOut is a new surface (pole flags -1); the growths are the largest
// over the rows and the columns.
int ftExtSrf(const NF_SURFACE* pzSurface, int iUFlag, int iVFlag, double dUInc, double dVInc, NF_SURFACE** ppzOut,
             double* pdUGrowth, double* pdVGrowth);

// Extends by lengths distributed over the rows (columns): kind 0 falls from
// the full length at index 0 to 0 at the last, 1 rises from 0, 2 constant.
// One parameter increment serves a whole direction (the one that gives the
// longest of the lengths); rows collapsed to a pole are replaced by the
// nearest proper row, scaled to their length and moved onto the pole.
// The maxima are the largest extensions applied.
int ftExtSrfAtPole(const ZB_TOL* pzTol, double dMinLen, const NF_SURFACE* pzSurface, int iUFlag, int iVFlag,
                   double dULen, double dVLen, int iUKind, int iVKind, double dURef, double dVRef,
                   NF_SURFACE** ppzOut, double* pdUMax, double* pdVMax);

// Request 1 the last control point, 2 the first, 3 the curve point at the
// parameter (the middle of the range when it is not inside).
int ap_GetRefCpt(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int iRequest, double dParam, double adPoint[3]);

// The nearest row (column) of index above (or below) iIndex whose control
// polygon is longer than dLimit, left in pzCurve.
int ap_SearchRefCrvInOneDir(double dLimit, int iSelector, int iUpward, int32_t iIndex, int32_t nCount,
                            const NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int* piFound, double* pdLength);
int ap_SearchRefCrv(double dLimit, int iSelector, int32_t iIndex, int32_t nCount, const NF_SURFACE* pzSurface,
                    NW_CURVE* pzCurve, double* pdLength);

// Increments for a length from the longest row and column polygons.
int ftDstPrm(const NF_SURFACE* pzSurface, double dLength, double* pdUInc, double* pdVInc);

// iEnd 0 start, 1 end; the largest increment over the rows (columns).
int ap_CnvDistToSurfaceUParam(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int iEnd, double dDist,
                              double* pdInc);
int ap_CnvDistToSurfaceVParam(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int iEnd, double dDist,
                              double* pdInc);

typedef int (*AP_SURFACE_DIST_CONVERTER)(const ZB_TOL*, const NF_SURFACE*, int, double, double*);
int ap_CnvDistToSurfaceParam1Dir(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int reqflg, double dDist,
                                 AP_SURFACE_DIST_CONVERTER pfConverter, double* pdInc);
// Either output may be null (that direction is skipped).
int ftCnvDistToSurfaceParam(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int iUReq, int iVReq, double dDist,
                            double* pdUInc, double* pdVInc);

} // extern "C"

#endif
