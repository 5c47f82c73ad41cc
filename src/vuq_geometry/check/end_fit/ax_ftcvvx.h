// A curve made to end at new vertex positions while keeping its kind: a
// line stays straight where it can, a circle or ellipse stays one when the
// new ends lie on it, a free-form curve keeps its shape away from the ends.
#ifndef AX_FTCVVX_H
#define AX_FTCVVX_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. A null target leaves that
// end where it is. The input curve is not changed (its polynomial form may
// be built); *ppzNew must hold null and receives a new curve only on 0.
// iAdjust (0, 1, 2) and bTermDir go to the library's end move; bLine sends
// a line straight to the free-form fit; bCircle keeps a circle whose new
// ends miss its targets (and the input when no circle fit is possible).
// 0; 1 null curve; 10 type read; 20 free-form, 30 circle, 40 ellipse,
// 50 line fit; 60 short-curve test; 70 straight replacement.
int ax_ftcvvx3(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd, int iAdjust,
               int bTermDir, int bLine, int bCircle, NW_CURVE** ppzNew);
// iAdjust 1, no line or circle flag.
int ax_ftcvvx2(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd, int bTermDir,
               NW_CURVE** ppzNew);
// With the terminal direction kept.
int ax_ftcvvx(const double adTol[3], NW_CURVE* pzCurve, const double* adStart, const double* adEnd,
              NW_CURVE** ppzNew);
// The targets are the points of two vertex elements (null: that end stays).
// 0; 1, 2 the start, end vertex's point unreadable; 10 the fit failed.
int ax_ftcvvx_b(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzStartVertex, AX_ELEMENT* pzEndVertex,
                NW_CURVE** ppzNew);

#endif
