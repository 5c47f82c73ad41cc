// Dividing a face that a feature shares with the rest of the part: on each
// loop the runs of boundary uv-curves whose neighbours are not related
// faces (regions) are found, short stretches between them bridged, and the
// regions cut off the feature's side by straight edges on the face's
// surface.
// dTol the minimum distance of a region from its chord; vAttr attributes of
// one kind (the first decides); setRegionFace the related faces, kept up to
// date (faces made are added, faces deleted replaced); *pnNewFace and, when
// both are given, *papzNewFace (ax_calloc, the caller's to ax_free) the new
// faces; psetEdge, when given, the only edges whose uv-curves may border a
// region. 0 done (also for an empty attribute list: nothing happens); -1
// no region to break off (outputs untouched); 99 after an error (logged;
// changes the cutting made stay).
#ifndef SP_BREAK_ONE_FACE_BY_REGION_RELATED_2_ATTRIBUTE_H
#define SP_BREAK_ONE_FACE_BY_REGION_RELATED_2_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

int sp_BreakOneFaceByRegionRelated2Attribute(double dTol, const std::vector<AX_ELEMENT*>& vAttr, AX_ELEMENT* pzFace,
                                             st_ElementIdSet& setRegionFace, int* pnNewFace,
                                             AX_ELEMENT*** papzNewFace, const st_ElementIdSet* psetEdge);

#endif
