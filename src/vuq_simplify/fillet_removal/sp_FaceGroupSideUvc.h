// The edge's first uv-curve whose face is in the face group (side 1) or
// not in it (side 2; uv-curves without face are passed over). 0 found; -1
// none (null output); 99 after a logged failure ("ppzRelatedUvc", "fSide==1
// || fSide==2").
#ifndef SP_FACE_GROUP_SIDE_UVC_H
#define SP_FACE_GROUP_SIDE_UVC_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

int sp_GetUvcAtSpecifiedSideOfFaceGroup(AX_ELEMENT* pzEdge, const st_ElementIdSet& setFace, int iSide, AX_ELEMENT** ppzUvc);

#endif
