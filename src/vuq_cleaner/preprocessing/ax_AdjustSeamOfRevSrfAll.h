// Seams of closed revolved surfaces moved so that the faces on them do not
// cross them, for every trimmed surface or face of a body or of all loaded
// bodies; a face closed on its surface may first be divided in two.
#ifndef AX_ADJUST_SEAM_OF_REV_SRF_ALL_H
#define AX_ADJUST_SEAM_OF_REV_SRF_ALL_H

#include "hdr/ax_ElementRecord.h"

// Passed to the seam routine as three ints: option, mode 0 to 3, and
// switch 113 BELIEVE_LOOP_ORDER.
struct ST_SEAM_OPTIONS {
    int seamOption1;
    int seamMode;
    int believeLoopOrder;
};

int ax_AdjustSeamOfRevSrfInBody3(AX_ELEMENT* pzBody, const ST_SEAM_OPTIONS* pzOptions);
int ax_AdjustSeamOfRevSrfAll3(const ST_SEAM_OPTIONS* pzOptions);
// Options (value, 0, switch 113).
int ax_AdjustSeamOfRevSrfInBody2(AX_ELEMENT* pzBody, long lValue);
int ax_AdjustSeamOfRevSrfInBody(AX_ELEMENT* pzBody);
int ax_AdjustSeamOfRevSrfAll2(long lValue);
int ax_AdjustSeamOfRevSrfAll();

// Divides a face of a cylinder, cone, sphere, torus or revolution that is
// closed on its surface and adjusts the seams of both halves. 0; 11
// ax_GetFaceType, 12 ax_ckfccl3, 13 ax_DivideFaceAsClosedSurface, 21
// ax_GetFaceTSur, 22 ax_AdjustSeamOfRevSrf3.
int ax_DivideAndSlideSeamOfRevClosedSrf(AX_ELEMENT* pzFace, long lMode);
int ax_DivideAndSlideSeamOfRevClosedSrfInBody(AX_ELEMENT* pzBody, long lMode);
int ax_DivideAndSlideSeamOfRevClosedSrfAll(long lMode);

#endif
