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

#endif
