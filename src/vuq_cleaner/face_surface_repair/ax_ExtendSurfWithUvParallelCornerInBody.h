// Surfaces whose u and v directions become parallel at a corner of their
// range: the surface is first trimmed towards the face's UV box as far as
// that removes the parallel corners, then extended across the two
// boundaries meeting at a flagged corner. A candidate replaces the face's
// surface only when it is sound, still holds the old surface and has fewer
// parallel corners; the face keeps its surface otherwise.
#ifndef AX_EXTEND_SURF_WITH_UV_PARALLEL_CORNER_IN_BODY_H
#define AX_EXTEND_SURF_WITH_UV_PARALLEL_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Every loaded body of the current model.
int ax_ExtendSurfWithUvParallelCornerAll();
// The faces of the body: 0, or 10 when the face visit fails.
int ax_ExtendSurfWithUvParallelCornerInBody(AX_ELEMENT* pzBody);

// One record for a body visit.
struct StUvParallelStep {
    int iDirection;        // 1 or -1, set before each pass
    double dParallelTol;   // degrees
    double dCornerTol;     // degrees
    int bTrim;
};

// The passes on one face: direction 1, -1, and 1 again after a replacement
// of the second. Failures are logged; 0, or AX_RC_FORBID_CHANGE.
int st_ExtendUvParallelSurf(AX_ELEMENT* pzFace, StUvParallelStep* pzData);
// One pass; *pnReplaced the surfaces installed. 0 or a site code.
int st_ExtendUvParallelSurf2(AX_ELEMENT* pzFace, StUvParallelStep* pzData, int* pnReplaced);
// Extensions of the surface around the record's corners at growing (or,
// for direction -1, shrinking) lengths; *ppzNew (the caller's) the first
// sound one with fewer parallel corners than nCount, else null.
int st_DoOneExtension(const double adTol[3], double dTol0, const int aiCorner[4], int iDirection,
                      NF_SURFACE* pzSurface, double dParallelTol, int nCount, int* pnNewCount, NF_SURFACE** ppzNew);
// *piVerdict 0 self-intersecting, -1 the old surface is not on the new one,
// 1 sound. 0; 1 null pointer; 13, 22.
int st_ValidateNewSurface(const double adTol[3], double dTol0, NF_SURFACE* pzOld, NF_SURFACE* pzNew, int* piVerdict);
// The face's base surface trimmed down towards its UV box. 0 or a site code.
int st_TrimUnderlyingSurface(const double adTol[3], AX_ELEMENT* pzFace, double dParallelTol, int iDirection);

#endif
