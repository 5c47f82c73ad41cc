// Shapes of the UV curves of a body's faces cleaned so that they pass the
// checks: curves with too short knot spans, spans too short in 3D, or a
// UV-3D image that crosses itself while the edge does not, recalculated
// from their edges or thinned by knot removal under a movement limit; then
// the faces whose UV curves leave their surface's range extended and
// cleaned again.
#ifndef AX_CLEAN_UV_SHAPE_IN_BODY_H
#define AX_CLEAN_UV_SHAPE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The flag set: the value of switch 291 MODIFY_UV_SHAPE, bit by bit.
enum : int {
    AX_UV_SHAPE_SHORT_KNOT_SPAN = 1,
    AX_UV_SHAPE_SHORT_3D_SPAN = 2,
    AX_UV_SHAPE_UV3D_SELF_INT = 4,
    // Loops whose UV-3D curves cross each other recalculated first.
    AX_UV_SHAPE_LOOP_SELF_INT = 8,
};

// Every loaded body of the current model; the walk's code.
int ax_CleanUvShapeAll(int iFlags);
// 0, or 99 when an exception reached it (logged).
int ax_CleanUvShapeInBody(AX_ELEMENT* pzBody, int iFlags);
int ax_CleanUvShapeInFaces(int nFace, AX_ELEMENT* const* apzFace, int iFlags);
int ax_CleanUvShapeInFace(AX_ELEMENT* pzFace, int iFlags);

// One UV curve. With bUseCheckRecords the first findings come from the
// records of checks 203 and 132 the elements carry, else the checks run.
// A repair whose final check still finds a defect it was to remove is
// undone: the UV curve gets its original 2D curve back. *pbChanged (may be
// null) 1 when a repaired curve was kept. 0; AX_RC_FORBID_CHANGE for a
// marked UV curve, edge or face; a site code (logged).
int st_ModifyBadUvGeometry(AX_ELEMENT* pzUvc, int iFlags, int bUseCheckRecords, int* pbChanged);

#endif
