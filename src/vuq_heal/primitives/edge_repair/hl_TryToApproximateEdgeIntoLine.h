// An edge's curve replaced by a line when it is straight within model-
// derived tolerances.
#ifndef HL_TRYTOAPPROXIMATEEDGEINTOLINE_H
#define HL_TRYTOAPPROXIMATEEDGEINTOLINE_H

#include "hdr/ax_ElementRecord.h"

// Straightness tolerance dFactorB x model tolerance 0; length limit
// dFactorA x the larger of model tolerance 5 and the tiny-edge tolerance;
// bG1 keeps smooth connections to the neighbours. The line
// approximation's result.
int hl_TryToApproximateEdgeIntoLine(const double adTol[3], AX_ELEMENT* pzEdge, double dFactorA, double dFactorB,
                                    int bG1);

#endif
