// Building NURBS records from caller arrays, reading them back and
// overwriting their numbers under the change rule. Caller arrays hold
// quadruples (x, y, z, w) per control point; surface arrays run v fastest.
#ifndef ZB_CONSTRUCT_H
#define ZB_CONSTRUCT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// One number of a record with the header that hears of its change.
typedef struct ZB_TRACKED_REF {
    double* value;
    ZB_CHANGE_HEADER* header;
} ZB_TRACKED_REF;

// A run of numbers of a record, for bulk writes.
typedef struct ZB_TRACKED_BLOCK {
    double* block;
    ZB_CHANGE_HEADER* header;
} ZB_TRACKED_BLOCK;

// The out pointer must hold null; orders 2 to ZB_MAXORD, counts not below
// the order. Knots must not decrease and weights must be positive.
int nwStNURB2(int32_t mord, int32_t ncpnt, const double* cpnt, const double* knot, int32_t dim, int32_t ratflg,
              NW_CURVE** ppzCurve);
int nwStNURB(int32_t mord, int32_t ncpnt, const double* cpnt, const double* knot, NW_CURVE** ppzCurve);
int nfStNURB(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, const double* cpnt, const double* kntu,
             const double* kntv, NF_SURFACE** ppzSurface);
int nvStNURB(int32_t uord, int32_t vord, int32_t word, int32_t ucpnt, int32_t vcpnt, int32_t wcpnt,
             const double* cpnt, const double* kntu, const double* kntv, const double* kntw, NV_VOLUME** ppzVolume);

// Integer readers; every out pointer may be null.
int nwGetInt(const NW_CURVE* pzCurve, int32_t* piOrder, int32_t* pnPoint, int32_t* pnKnot);
int nfGetInt(const NF_SURFACE* pzSurface, int32_t* piUOrder, int32_t* piVOrder, int32_t* pnUPoint,
             int32_t* pnVPoint, int32_t* pnUKnot, int32_t* pnVKnot);
int nvGetInt(const NV_VOLUME* pzVolume, int32_t* piUOrder, int32_t* piVOrder, int32_t* piWOrder, int32_t* pnUPoint,
             int32_t* pnVPoint, int32_t* pnWPoint);

// Number readers; a null out array is skipped; arrays are sized by the caller.
int nwGetDbl(const NW_CURVE* pzCurve, double* cpnt, double* knot);
int nfGetDbl(const NF_SURFACE* pzSurface, double* cpnt, double* kntu, double* kntv);
int nvGetDbl(const NV_VOLUME* pzVolume, double* cpnt, double* kntu, double* kntv, double* kntw);

// Writers; a null input array leaves that part alone.
int nwSetDbl(NW_CURVE* pzCurve, const double* cpnt, const double* knot);
int nwSetDblRaw(NW_CURVE* pzCurve, int32_t nComponent, const double* cpnt, const double* knot);
int nfSetDbl(NF_SURFACE* pzSurface, const double* cpnt, const double* kntu, const double* kntv);

// Single control points; the index must lie in [0, ncpnt).
int nwStXYZW(NW_CURVE* pzCurve, int32_t i, const double adXYZW[4]);
int nwGetXYZW(const NW_CURVE* pzCurve, int32_t i, double adXYZW[4]);
int nwSetRatFlg(NW_CURVE* pzCurve, int32_t ratflg);

// Component c (0..3 for x, y, z, w) of control point i. Components the layout
// does not store refer to the thread's scratch cells (z 0, w 1.0).
ZB_TRACKED_REF nwGetCptRef(NW_CURVE* pzCurve, int32_t i, int32_t c);
void zbSetDouble(ZB_TRACKED_REF zRef, double dValue);
void zbSetDoubleFromRef(ZB_TRACKED_REF zRef, ZB_TRACKED_REF zSource);
void zbMulDouble(ZB_TRACKED_REF zRef, double dFactor);
void zbDivDouble(ZB_TRACKED_REF zRef, double dDivisor);
// Marks the record changed (notifying when it was clean) and hands out the run.
double* zbGetWritableBlock(ZB_TRACKED_BLOCK zBlock);

// (d1 x d2) x d1: the part of d2 perpendicular to d1, scaled by |d1|^2.
int ap_cal2nd(const ZB_TOL* pzTol, const double d1[3], const double d2[3], double adOut[3]);

} // extern "C"

#endif
