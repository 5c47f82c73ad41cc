// The S-face on the other side of a small feature.
#ifndef ST_GET_SFACE_ANOTHER_SIDE_OF_SMALL_FEATURE_H
#define ST_GET_SFACE_ANOTHER_SIDE_OF_SMALL_FEATURE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

// *ppzOther null when there is none. 0; a code on failure.
int st_GetSFaceAnotherSideOfSmallFeature(AX_ELEMENT* pzSFace, const ST_ELEMENT_ID_SET& setGroup, int eAxis,
                                         AX_ELEMENT* pzConnected, AX_ELEMENT** ppzOther);

#endif
