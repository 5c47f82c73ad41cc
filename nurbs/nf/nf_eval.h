// Surface evaluation: the surface de Boor work area, basis functions and
// their derivatives per direction, partial derivatives with the rational
// quotient in two variables, the collapsed-boundary test, and the point
// entries (nfGtPtVc prefers the cached polynomial patches).
// reqflg of nfGtPtVc / ap_GtPtVc: 0 point, 1 with du, 2 with dv, 3 both.
#ifndef NF_EVAL_H
#define NF_EVAL_H

#include "nurbs/zb/zb_types.h"

#define NF_U 0
#define NF_V 1

extern "C" {

int nfAlcDBR(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, NF_DEBOOR** ppzArea);
// *piFlag: 1 attached now, 0 there already, -1 failure.
int nfAtcDBR(NF_SURFACE* pzSrf, int* piFlag);
int nfAlcDBRByThreadLocalBuffer(ZB_THREAD_LOCAL_BUFFER* pzBuffer, int32_t uord, int32_t vord, int32_t ucpnt,
                                int32_t vcpnt, NF_DEBOOR** ppzArea);
int nfFreDBRByThreadLocalBuffer(ZB_THREAD_LOCAL_BUFFER* pzBuffer, NF_DEBOOR** ppzArea);

// reqflg 0 both directions, 1 u, 2 v.
int nfSetBf(const ZB_TOL* pzTol, int reqflg, double u, double v, int32_t useg, int32_t vseg, NF_SURFACE* pzSrf);
int nfSetBf2(const ZB_TOL* pzTol, int reqflg, double u, double v, int32_t useg, int32_t vseg,
             const NF_SURFACE* pzSrf, NF_DEBOOR* pzArea);
// Derivatives 0..driv of one direction's basis (eUV NF_U or NF_V).
int nfSetBfDeriv(const ZB_TOL* pzTol, int eUV, int32_t iseg, int driv, NF_SURFACE* pzSrf);
int nfSetBfDeriv2(const ZB_TOL* pzTol, int eUV, int32_t iseg, int driv, const NF_SURFACE* pzSrf, NF_DEBOOR* pzArea);
// Partial derivatives up to (udriv, vdriv) into the area's qt and pt.
int nfCalVc(const ZB_TOL* pzTol, int32_t useg, int32_t vseg, int udriv, int vdriv, NF_SURFACE* pzSrf);
int nfCalVc2(const ZB_TOL* pzTol, int32_t useg, int32_t vseg, int udriv, int vdriv, const NF_SURFACE* pzSrf,
             NF_DEBOOR* pzArea);
// 1 for each boundary column/row of the patch with consecutive control
// points closer than pnttol.
int nfCkDgSg(const ZB_TOL* pzTol, int32_t useg, int32_t vseg, const NF_SURFACE* pzSrf, int* piU0, int* piU1,
             int* piV0, int* piV1);
// One partial derivative through the attached area.
int nfGtDriv(const ZB_TOL* pzTol, int udriv, int vdriv, double u, double v, NF_SURFACE* pzSrf, double* adVec);
// Periodic shift, then polynomial patches when cached, else ap_GtPtVc.
int nfGtPtVc(const ZB_TOL* pzTol, int reqflg, double u, double v, const NF_SURFACE* pzSrf, double* adPnt,
             double* adDu, double* adDv);

} // extern "C"

// De Boor evaluation in the calling thread's surface work buffer (the surface
// is not written). C++ linkage: the curve evaluator has an entry of the same
// name (nw_eval.h).
int ap_GtPtVc(const ZB_TOL* pzTol, int reqflg, double u, double v, const NF_SURFACE* pzSrf, double* adPnt,
              double* adDu, double* adDv);

#endif
