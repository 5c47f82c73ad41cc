// Entries of the parameter-curve construction: the retry layers over
// ap_MakeParameterCurve (the reversed curve, then the curve broken at every
// knot) and the fixed-option variants that the kernel calls or installs.
#ifndef UV_MK_PCR2_H
#define UV_MK_PCR2_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

// Parameter-curve function: next, surface, 3D curve, boundary flag, out
// parameter curve (must hold null), out accuracy, out largest deviation,
// out pole and seam codes. 0, -1 or a failure code.
typedef int (*UV_PCURVE_FUNC)(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd,
                              NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev, int32_t* piPole,
                              int32_t* piSeam);
// The model's UV-calculation routine (its flag FncUvCalc) is one.
typedef UV_PCURVE_FUNC UV_CALC_FUNC;

// ap_MakeParameterCurve, repeated on the reversed curve after a give-up of
// the subdivision on a first call or after an inaccurate result (accuracy
// at least 100 x the fitting tolerance). pReserved is not read. *piBadAcc
// (may be null) 1 when the result is still inaccurate; *piRetried 1 when it
// came from the reversed curve.
int ap_MakeParameterCurveRetry(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd,
                               int32_t prjrat, int32_t prjknt, int32_t kntwis, NW_CURVE** ppzUv, double* pdAccuracy,
                               double* pdMaxDev, int32_t* piPole, int32_t* piSeam, void* pReserved,
                               int32_t* piBadAcc, int32_t* piRetried);

// ap_MakeParameterCurveRetry, and with retry 1 once more on the curve broken
// at every knot when that failed or stayed inaccurate. quiet 1 reports a
// success that needed a retry as -1 and keeps the retry entries on the
// error stack; quiet 0 reports it as 0 with an empty stack.
int st_uvMkPCr2(int32_t next, int32_t retry, int32_t quiet, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve,
                int32_t bnd, int32_t prjrat, int32_t prjknt, NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev,
                int32_t* piPole, int32_t* piSeam);

// The entry the other layers call: retries on, quiet off, both projection
// relaxations on.
int uvMkPCr2(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
             double* pdAccuracy, int32_t* piPole, int32_t* piSeam);

// Variants of the function type: (retry, quiet, prjrat, prjknt) =
// _2 (1, 1, 1, 1), NoRetry (0, 1, 1, 1), KntTest (1, 1, 1, 0),
// KntTestNoRetry (0, 1, 1, 0), NoRat (1, 1, 0, 1), NoRatNoRetry (0, 1, 0, 1),
// Loud (1, 0, 1, 1), NoRatLoud (1, 0, 0, 1).
int uvMkPCr2_2(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
               double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam);
int uvMkPCr2NoRetry(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
                    double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam);
int uvMkPCr2KntTest(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
                    double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam);
int uvMkPCr2KntTestNoRetry(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd,
                           NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam);
int uvMkPCr2NoRat(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
                  double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam);
int uvMkPCr2NoRatNoRetry(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd,
                         NW_CURVE** ppzUv, double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam);
int uvMkPCr2Loud(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
                 double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam);
int uvMkPCr2NoRatLoud(int32_t next, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int32_t bnd, NW_CURVE** ppzUv,
                      double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam);

#endif
