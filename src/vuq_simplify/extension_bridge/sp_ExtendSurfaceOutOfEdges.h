// Extension of a face's surface beyond given edges or UV curves of the face,
// only at the sides that the curves run along. Not built yet: both refuse
// and change nothing, so that callers log it and go on.
#ifndef SP_EXTEND_SURFACE_OUT_OF_EDGES_H
#define SP_EXTEND_SURFACE_OUT_OF_EDGES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol the calculation tolerances; dCurveTol the curve tolerance; dLength
// how far past the curves the surface must reach; iExtendMode the default
// extension mode; bModify changes the face's surface in place, else the
// result goes to *ppzOut (may be null). AX_RC_NOT_AVAILABLE (pushed); 1 a
// null tolerance record or face.
int sp_ExtendSurfaceOutOfEdges(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nEdge,
                               AX_ELEMENT* const* apzEdge, double dLength, int iExtendMode, int bModify,
                               NF_SURFACE** ppzOut);

// As above for UV curves of the face; iTrimMode chooses the trimming first,
// aiSideMask (four ints or null) keeps the sides with a non-zero entry.
int sp_ExtendSurfaceOufOfUvcs3(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nUvc,
                               AX_ELEMENT* const* apzUvc, double dLength, int iExtendMode, int bModify, int iTrimMode,
                               const int* aiSideMask, NF_SURFACE** ppzOut);

#endif
