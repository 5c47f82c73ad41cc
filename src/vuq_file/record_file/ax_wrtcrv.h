// Curve records of the 300 group: 301 NURBS curve (also for UV and UV3D
// curves), 302 line, 303 circle and 304 ellipse, and the preparation of a
// curve's analytic form before it is written.
//
// The writers never change the model: scaling by 1 / the original unit
// (switch 43 RESERVE_ORG_UNIT), attaching analytic forms and dropping a
// form that does not fit act on a copy of the curve's record, so writing a
// model twice gives the same bytes. Each record is built whole and written
// with one checked write.
#ifndef AX_WRTCRV_H
#define AX_WRTCRV_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// Result of a form writer that found no form of its kind (nothing written).
enum : int { AX_WRTCRV_NO_FORM = -1 };

// One edge curve (a curve element) as a 301, 302, 303 or 304 record. 0; 1
// the curve or its record is not available; 2 the model's tolerances; the
// code of a form writer; 3 the Bezier form that switch 46
// NURBS_CV_BEZIER asks for cannot be made (a rational curve whose weights
// are not all 1 would need an approximation); 11 display values; 12 the
// colour mapping; 13 a flag of the record is out of range; 14 the NURBS
// body; 41 the write failed ("file writing error").
int ax_wrtcrv(FILE* pzFile, int32_t iId, AX_ELEMENT* pzCurve);

// The form writers on their own (the curve's record as it is, unscaled).
// ax_wrtlin: 1 when the curve is not of order 2 (nothing written).
// ax_wrtcir, ax_wrtell: AX_WRTCRV_NO_FORM when the curve has no readable
// form of their kind. Otherwise the codes of ax_wrtcrv.
int ax_wrtlin(FILE* pzFile, int32_t iId, AX_ELEMENT* pzCurve);
int ax_wrtcir(FILE* pzFile, int32_t iId, AX_ELEMENT* pzCurve);
int ax_wrtell(FILE* pzFile, int32_t iId, AX_ELEMENT* pzCurve);

// A UV curve's 2D curve as a 301 record of type code 8, and its 3D curve
// (scaled like edge curves) as one of type code 10. 0; 1 the UV curve has
// no such curve; 13 a flag out of range; 14 the body; 41 the write.
int ax_wrtuvcrv(FILE* pzFile, int32_t iId, AX_ELEMENT* pzUvc);
int ax_wrtuv3dcrv(FILE* pzFile, int32_t iId, AX_ELEMENT* pzUvc);

// Prepares the curve element's own record in place (before it is written
// into a version-3 member): attaches the analytic form that switches 30 to
// 32 ask for, or makes the curve general when the form cannot be
// attached; with bConvert and switch 46 the curve becomes general in
// Bezier form (by knot insertion, so its UV curves stay valid). 0; 99
// after a logged failure (also when the Bezier form cannot be made, see
// ax_wrtcrv).
int ax_PrepareCurveGeometryForWritingQox(const double adTol[3], AX_ELEMENT* pzCurve, int bConvert, int32_t iRecordId);

#endif
