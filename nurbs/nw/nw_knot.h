// Knot spans, knot multiplicities and Greville abscissae of curves and
// surfaces. These only read the record; failures are pushed on the calling
// thread's error stack and returned as codes (0 is success). Two parameters
// are the same when their distance is below the record's `undflw`.
#ifndef NW_KNOT_H
#define NW_KNOT_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Span index i with knot[i] <= t < knot[i + 1], in [mord - 1, ncpnt - 1]; the
// end parameter belongs to the last span. Out-of-range by less than undflw
// snaps to the first or last span.
int nwGetIs(const ZB_TOL* pzTol, double t, int32_t* piSeg, const NW_CURVE* pzCrv);

// reqflg 0 both directions, 1 u only, 2 v only.
int nfGetIs(const ZB_TOL* pzTol, int reqflg, double u, double v, int32_t* piUSeg, int32_t* piVSeg,
            const NF_SURFACE* pzSrf);

// Number of knots equal to t.
int nwSchMnt(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCrv, int32_t* pnMult);
// dirflg 0 u knots, 1 v knots; nfSchMnt2 counts from knot index iFirst on.
int nfSchMnt(const ZB_TOL* pzTol, int dirflg, double t, const NF_SURFACE* pzSrf, int32_t* pnMult);
int nfSchMnt2(const ZB_TOL* pzTol, int dirflg, int32_t iFirst, double t, const NF_SURFACE* pzSrf,
              int32_t* pnMult);

// Mean of knot[i + 1] .. knot[i + mord - 1].
int nwGetGreville(const NW_CURVE* pzCrv, int32_t iCpnt, double* pdGreville);
// aiIndex = (u index, v index); a negative index skips its direction.
int nfGetGreville(const NF_SURFACE* pzSrf, const int32_t* aiIndex, double* adGreville);

// Control-point index whose Greville abscissa is the last one not above t.
int nwGetGrevilleIs(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, double t, int32_t* piIndex);
int nfGetGrevilleIs(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int reqflg, double u, double v,
                    int32_t* piUSeg, int32_t* piVSeg);

} // extern "C"

#endif
