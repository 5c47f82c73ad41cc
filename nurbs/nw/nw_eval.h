// De Boor-Cox evaluation of curves: the curve's de Boor work area, basis
// functions and their derivatives, de Boor's algorithm with derivatives, and
// the point entries that prefer the curve's cached polynomial form.
// reqflg of the point functions: 0 point, 1 with first, 2 with second
// derivative. Outputs are triples; failures are pushed on the calling
// thread's error stack and returned as codes.
#ifndef NW_EVAL_H
#define NW_EVAL_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Heap area with zeroed arrays; ncpnt >= 2 and >= mord.
int nwAlcDBR(int32_t mord, int32_t ncpnt, NW_DEBOOR** ppzArea);
// *piFlag: 1 attached now, 0 there already, -1 failure. An area made for
// other sizes is replaced.
int nwAtcDBR(NW_CURVE* pzCrv, int* piFlag);
// Area laid out in a thread work buffer (arrays not cleared); a null out
// pointer releases the buffer again.
int nwAlcDBRByThreadLocalBuffer(ZB_THREAD_LOCAL_BUFFER* pzBuffer, int32_t mord, int32_t ncpnt, NW_DEBOOR** ppzArea);
int nwFreDBRByThreadLocalBuffer(ZB_THREAD_LOCAL_BUFFER* pzBuffer, NW_DEBOOR** ppzArea);

// Attached-area path: nwSetBf (t, span) then nwCalVc (same span).
int nwSetBf(const ZB_TOL* pzTol, double t, int32_t iseg, NW_CURVE* pzCrv);
int nwCalVc(const ZB_TOL* pzTol, int32_t iseg, int driv, NW_CURVE* pzCrv);
// De Boor evaluation of derivatives 0..driv into the attached area's qt/pt.
int nwDbrVc(const ZB_TOL* pzTol, double t, int32_t iseg, int driv, NW_CURVE* pzCrv);
int nwDbrVc2(const ZB_TOL* pzTol, double t, int32_t iseg, int driv, const NW_CURVE* pzCrv, NW_DEBOOR* pzArea);

// Polynomial form when cached (falling back to de Boor), else de Boor.
int nwCvDiff(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv, double* adPnt, double* adD1,
             double* adD2);
// As nwCvDiff; with reqflg 2 the third output is the unit principal normal,
// the zero vector on a straight stretch (whatever its parameterisation).
int nwGtPtVc(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv, double* adPnt, double* adD1,
             double* adNrm);

} // extern "C"

// De Boor evaluation in the calling thread's curve work buffer; the curve is
// not written. C++ linkage: the surface evaluator has an entry of the same
// name (nf_eval.h).
int ap_GtPtVc(const ZB_TOL* pzTol, int reqflg, double t, const NW_CURVE* pzCrv, double* adPnt, double* adD1,
              double* adD2);

#endif
