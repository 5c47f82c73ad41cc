// Circle edge curves rebuilt so that no rational segment spans more than
// 360 / n degrees, n the NURBS library's circle segment count taken from
// switch MAX_SEG_CIR for the walk.
#ifndef AX_LIMIT_SEGMENT_ANGLE_OF_CIRCLE_ALL_H
#define AX_LIMIT_SEGMENT_ANGLE_OF_CIRCLE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

// The body entry for every loaded body of the current model. 0, or the
// walk's own failure code.
int ax_LimitSegmentAngleOfCircleAll(int iCount);
// The count set for the walk over the body's edges and the previous count
// restored on every way out. 0; 1 null body; 11 the count cannot be read;
// 12 the library refuses the count (2 to 99 accepted); 13 the walk failed;
// 99 exception.
int ax_LimitSegmentAngleOfCircleInBody(AX_ELEMENT* pzBody, int iCount);
// An edge whose curve has the circle form gets the circle's NURBS under the
// count in force; other edges are left alone (0). 0; -100 a forbid-change
// edge; 11 to 13 curve, geometry or form type unreadable; 14 the
// forbid-change mark unreadable; 21 tolerances; 22 the form cannot be
// computed and 23 no circle form follows the NURBS data (both leave the
// geometry and drop the form type to general); 24 the conversion; 31 the
// replacement; 99 exception.
int st_LimitSegmentAngleOfCircle(AX_ELEMENT* pzEdge);

// The healing step: runs while MAX_SEG_CIR is non-zero, with its value.
int Exec_LimitSegmentAngleOfCircleAll(const HealStepTarget& zTarget);

#endif
