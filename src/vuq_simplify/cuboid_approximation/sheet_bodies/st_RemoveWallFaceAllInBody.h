// Removal of the walls that closed a sheet body for the approximation, and
// repair of the free edges the removal leaves running diagonally.
#ifndef ST_REMOVE_WALL_FACE_ALL_IN_BODY_H
#define ST_REMOVE_WALL_FACE_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <set>

#include "vuq_element/factory/st_ElementIdOrder.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

using ST_EDGE_ID_SET = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;

// Deletes the driver's wall faces of the original body, then the faces of
// the approximated body on the sheet boundary that are not in the
// other-face group, then straightens the free edges. Any group may be
// null. 0; 99.
int st_RemoveWallFaceAllInBody(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                               AX_ELEMENT* pzWallFaceGroup, AX_ELEMENT* pzSheetBoundaryEdgeGroup,
                               AX_ELEMENT* pzOtherFaceGroup);

// Whether an edge at the vertex belongs to the set; false after an error.
bool st_IsVertexRelated2SheetBoundaryEdge(AX_ELEMENT* pzVertex, const ST_EDGE_ID_SET& setBoundaryEdge);

// Straightens every free edge of the body (single failures logged). 0; 99
// when the free edges cannot be read.
int st_RepairFreeEdgeDirectionAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// A free edge running diagonally in its face's axis plane becomes two axis
// -parallel edges, from its start along v, then along u to its end (the
// handle is nulled when split). 0, also when nothing needs repair; -1 not
// exactly one face; -2 the halves share no vertex; 99.
int st_RepairOneFreeEdgeDirection(AX_ELEMENT** ppzFreeEdge, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// The vertex the two edges share, or null; aiSign (optional): +1 when edge 0
// ends there (-1 starts), +1 when edge 1 starts there (-1 ends).
AX_ELEMENT* st_GetEdgeEdgeCommonVertex(AX_ELEMENT* pzEdge0, AX_ELEMENT* pzEdge1, int* aiSign);

#endif
