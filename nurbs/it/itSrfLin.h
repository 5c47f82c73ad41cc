// Where a bounded line meets a surface with knots in [0, 1]: patch by patch,
// patches of a zero-length span skipped, the others culled by their cached
// boxes (nfSetMMB must have run), the line clipped to each box and handed
// to the patch solver; the points of all patches sorted by line parameter
// with repeats within pnttol dropped.
#ifndef IT_SRF_LIN_H
#define IT_SRF_LIN_H

#include <cstdint>

#include "nurbs/it/itSfSgLn.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// The line is origin + t dirvec over [tbgn, tend], with dirvec a unit
// vector (the clipping measures t as length). *ppzPoints: a new block the
// caller frees with free(), null with *pnCount 0 when there are none or on
// failure. The line record is never written. itSrfLin may attach a de Boor
// area to the surface; itcSrfLin leaves the record unchanged.
int itSrfLin(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t* pnCount,
             IT_SURF_LINE_POINT** ppzPoints);
int itcSrfLin(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t* pnCount,
              IT_SURF_LINE_POINT** ppzPoints);

} // extern "C"

#endif
