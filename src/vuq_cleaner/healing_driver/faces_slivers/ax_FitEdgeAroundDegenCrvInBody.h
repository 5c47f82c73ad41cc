// A degenerate edge sits at one point; the edges that meet it there are
// refitted to its vertex, so that no gap is left around it after a
// division.
#ifndef AX_FIT_EDGE_AROUND_DEGEN_CRV_IN_BODY_H
#define AX_FIT_EDGE_AROUND_DEGEN_CRV_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// For every degenerate edge of the body, the ends of the edges at its start
// vertex are refitted to that vertex (failures logged). 1 null body, else
// the walk's code.
int ax_FitEdgeAroundDegenCrvInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model.
int ax_FitEdgeAroundDegenCrvAll();

#endif
