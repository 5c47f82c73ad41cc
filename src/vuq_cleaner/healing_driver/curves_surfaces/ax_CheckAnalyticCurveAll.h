// The NURBS curves of edges whose analytic type is a circle or a line
// rebuilt exactly from that form, in a body or in all loaded bodies.
#ifndef AX_CHECK_ANALYTIC_CURVE_ALL_H
#define AX_CHECK_ANALYTIC_CURVE_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Option bits.
enum : int { AX_ANCV_CIRCLE = 1, AX_ANCV_LINE = 2 };

// st_RecalcAnalyticCurve on every edge of the body (progress 0 to 100,
// failures logged). 0; 1 null body; the walk's code.
int ax_CheckAnalyticCurveInBody(AX_ELEMENT* pzBody, int iOptions);
// Over all loaded bodies of the current model.
int ax_CheckAnalyticCurveAll(int iOptions);

// lOptions points to the option bits. A circle (type 3) of order 4 or more
// is fitted from three of its points and replaced by the exact circle of
// that centre, frame, radius and sweep, carrying its circle form; a line
// (type 1) that is not yet of order 2 with 2 control points gets its line
// form attached and is replaced by that form's exact NURBS. A curve whose
// form cannot be found is left as it is. 0; 1 null argument; 5 the edge's
// curve; 10 its geometry; 20 its type; 30 its order or control points; 35
// to 41 the circle (tolerances, fit, NURBS, type, form, attaching,
// storing); 51 to 55 the line (tolerances, attaching, reading the form,
// NURBS, storing).
int st_RecalcAnalyticCurve(AX_ELEMENT* pzEdge, int64_t lOptions);

#endif
