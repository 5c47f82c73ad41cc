// Merges the steps (1000063) of a body that touch one another, directly or
// through others, into one step each; a merged step is created before its
// members are deleted and has a new id. Steps that touch nothing keep their
// ids. 0; 11 the steps of the body; 22 a neighbour search (also a face that
// carries two steps); 23 a merge.
#ifndef SP_COMBINE_STEP_ATTR_H
#define SP_COMBINE_STEP_ATTR_H

#include "hdr/ax_ElementRecord.h"

int sp_CombineStepAttrInBody(AX_ELEMENT* pzBody);

#endif
