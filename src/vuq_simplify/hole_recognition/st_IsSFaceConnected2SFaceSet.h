// Whether an SFace borders an SFace of a set across one of its STEdges.
#ifndef ST_IS_SFACE_CONNECTED_2_SFACE_SET_H
#define ST_IS_SFACE_CONNECTED_2_SFACE_SET_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// *pbIsConnected4One is false first. 0; 99 ("pbIsConnected4One", a failing
// S-brep reader).
int st_IsSFaceConnected2SFaceSet(AX_ELEMENT* pzSFace, const st_ElementIdSet& setSFace, bool* pbIsConnected4One);

#endif
