// Closedness, pole, rationality and degeneracy flags of curves and surfaces.
// Each setter computes only the flags that are still -1 and stores them under
// the change rule; a failing call stores nothing.
#ifndef AP_FLAGS_H
#define AP_FLAGS_H

#include <cstdint>

#include "nurbs/analysis/na_work_surface.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// Closedness, then poles, then rationality; each completed step has stored.
int nfStAllF(const ZB_TOL* pzTol, NF_SURFACE* pzSrf);

// 0 open, 1 closed, 2 closed with tangent continuity across the seam.
int nfStClsF(const ZB_TOL* pzTol, NF_SURFACE* pzSrf);
// 1 when the surface collapses along u (v): points at the start and the
// middle of the u (v) range coincide at three values of the other parameter.
int ap_CheckDegenerateInU(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piFlag);
int ap_CheckDegenerateInV(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piFlag);

// 0 none, 1 pole at the start, 2 at the end, 3 both.
int nfStPolF(const ZB_TOL* pzTol, NF_SURFACE* pzSrf);
int nfwStPolF(const ZB_TOL* pzTol, NF_WORK_SURF* pzWorkSurf);
// Computes the flags asked for (a non-null output) that the surface lacks;
// the others receive the surface's value.
int st_GetPoleFlag(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag);

int nfStRatF(const ZB_TOL* pzTol, NF_SURFACE* pzSrf);
// 1 as soon as some weight differs from 1 by more than dTol.
int ap_CheckRatGeneral(double dTol, const NF_SURFACE* pzSrf, int* piFlag);
int ap_CheckRatCrv(double dTol, const NW_CURVE* pzCrv, int* piFlag);
// Rational flags of analytic surfaces, led by the rotation parameter.
int ap_CheckRatCyl(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag);
int ap_CheckRatCone(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag);
int ap_CheckRatRvl(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag);
int ap_CheckRatTcl(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag);

// Curve closedness: end points within the distance tolerance (pnttol for
// nwStClsF) and a length above undflw of at least twice their gap.
int nwStClsF(const ZB_TOL* pzTol, NW_CURVE* pzCrv);
int nwStClsF2(const ZB_TOL* pzTol, double dDistTol, NW_CURVE* pzCrv);

} // extern "C"

#endif
