// Whole-curve analysis of the evaluation routines: line and circular arc
// recognition.
#ifndef EV_CURVE_ANALYSIS_H
#define EV_CURVE_ANALYSIS_H

#include "tessellator/evaluation/ev_records.h"

enum EvCurveKind : int16_t { EV_KIND_LINE = 1, EV_KIND_ARC = 2, EV_KIND_OTHER = 11 };

struct EvCurveType {
    int16_t iKind;
    // A line: its start point and its vector to the end.
    EvPoint3 zP0, zV;
    // An arc: centre, unit axis, unit vector to the start, axis × that,
    // radius and sweep in degrees.
    EvPoint3 zCentre, zAxis, zX, zY;
    double dRadius, dAngle;
};

// Line or arc within x; a failing evaluation counts as neither.
EvStatus N_CURTYP(const EvCurve* pzCurve, double x, EvCurveType* pzType);

// Output selectors of N_CURPLY.
enum EvPolylineOutput : int16_t { EV_PLY_POINTS = 1, EV_PLY_PARAMETERS = 2, EV_PLY_BOTH = 3 };
// A polyline within x of the curve (iMode 2: x relative to its length) by
// halving Bezier pieces until their control points lie within x of their
// chords; points and parameters from the pool as iOutput asks, last index
// *pnLast.
EvStatus N_CURPLY(const EvCurve* pzCurve, double x, int16_t iMode, int16_t iOutput, EvBlockPool* pzPool,
                  EvPoint3** ppzPoint, double** ppdParam, int32_t* pnLast);
// Interior knots where the tangent turns by more than dAngle degrees:
// *pnBreak of them, and the b + 1 intervals between U[0], the breaks and
// U[m] as rows of a list from the pool.
EvStatus N_CURG1B(const EvCurve* pzCurve, double dAngle, EvBlockPool* pzPool, int32_t* pnBreak,
                  double*** pppdInterval);

#endif
