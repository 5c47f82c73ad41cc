// The continuity of the faces along every edge, measured once as the source
// data came in and kept as the edge's "$Continuity" (1 G1, 0 creased);
// edges that already carry a value are not measured again.
#ifndef AX_MARK_G1_CONT_FACE_ALL_H
#define AX_MARK_G1_CONT_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 tolerances; 2 model tolerance 3; 3 model tolerance 0; 11 the
// measurement.
int st_CheckEdgeOfGXContinuousFaces(AX_ELEMENT* pzEdge);
// Every edge of the body (failing edges logged); the walk's code.
int ax_MarkG1ContFaceInBody(AX_ELEMENT* pzBody);
int ax_MarkG1ContFaceAll();

#endif
