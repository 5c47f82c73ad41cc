// Salvage of what the work-edge filling leaves invalid in the approximated
// body: open loops, inner seams, faces with separate regions, intersecting
// faces.
#ifndef ST_SALVAGEINVALIDELEMENTALLINBODY_H
#define ST_SALVAGEINVALIDELEMENTALLINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Each step's failure is logged and the next runs. 0; 99 when the face list
// cannot be read (logged).
int st_SalvageInvalidElementAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// st_SalageOpenLoopInFace for every face; a face's failure is logged. 0; 99
// when the face list cannot be read.
int st_SalvageOpenLoopAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Closes every gap between consecutive UV curves of the face's loops: two
// vertices closer than model tolerance 5 are merged, otherwise a straight
// edge joins them, is inserted into the loop and marked as a work edge. A
// gap whose edge cannot be made stays open. The body is the current one.
// 0; 99 when a loop, the trimmed surface, the UV curve or its insertion
// fails (logged).
int st_SalageOpenLoopInFace(_AX_BODY* pzBody, AX_ELEMENT* pzFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// With one outer loop and inner loops: an inner loop none of whose samples
// lies inside the outer loop and at least one outside becomes the outer
// loop of a new face on the same trimmed surface. A face with no or several
// outer loops is left alone. 0; 99 when a call fails (logged).
int st_RepairFaceWithMultiRegion(AX_ELEMENT* pzFace);

#endif
