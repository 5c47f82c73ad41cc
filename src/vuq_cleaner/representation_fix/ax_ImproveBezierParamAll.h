// The Bezier-parameter step of healing: small patches and short segments go
// first, then the knots of Bezier surfaces and curves follow their geometry.
#ifndef AX_IMPROVE_BEZIER_PARAM_ALL_H
#define AX_IMPROVE_BEZIER_PARAM_ALL_H

#include "hdr/ax_ElementRecord.h"

// Four passes: small patches of the trimmed surfaces, the surfaces' knots,
// short segments of the edge curves, the curves' knots. The model form runs
// each pass over every loaded body before the next one. The result is the
// last pass's.
int ax_ImproveBezierParamInBody(AX_ELEMENT* pzBody);
int ax_ImproveBezierParamAll();

#endif
