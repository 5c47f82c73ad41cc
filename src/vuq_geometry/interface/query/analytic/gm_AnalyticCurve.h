// Analytic forms of NURBS curves for the element layer: recognising and
// attaching the form a curve follows, building the exact NURBS of a form,
// and judging whether a recognised conic is of usable size.
#ifndef GM_ANALYTIC_CURVE_H
#define GM_ANALYTIC_CURVE_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting (the recognition
// tolerance). A curve of type line, circle or ellipse without a form gets
// the form of its type when it follows one within the fitting tolerance and
// the form's radii are usable; otherwise its type drops to 0 (and 0 is
// returned: a failed recognition is an outcome). Types -1 and 0, polylines,
// parabolas, hyperbolas and curves with a form are left alone. 0; 1 null
// arguments or a type outside -1 to 6 ("Internal error"); else the code of
// the failing accessor or attach step.
int gm_AttachAnalyticCurve(const double adTol[3], NW_CURVE* pzCurve);
// The exact NURBS of a line, circle, ellipse, parabola or hyperbola form;
// *ppzCurve must hold null. 0; 1 null arguments; 21 another form.
int gm_nwCvAnalNb(const double adTol[3], const void* pForm, NW_CURVE** ppzCurve);
// The exact rational NURBS of a circle or arc with the thread's tolerances.
// 0; 1 null arguments; 2 conversion failed.
int gm_CnvCircleToNURB(const NW_CIRCLE* pzCircle, NW_CURVE** ppzCurve);
// *pbUnusable 1 when a circle's radius or one of an ellipse's radii lies
// above dLimit or below the current model's tolerance 2; other forms 0.
// 0; 1 null output; 11 the circle, 12 the ellipse could not be evaluated
// (its form unreadable, or model tolerance 2).
int gm_EvaluateAnalyticCurve(double dLimit, int iForm, const void* pForm, int* pbUnusable);

#endif
