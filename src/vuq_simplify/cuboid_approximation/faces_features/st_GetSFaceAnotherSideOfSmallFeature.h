// The S-face on the other side of a small feature: the one S-face
// connected to a neighbour of the feature that faces the same axis and is
// not one of the feature's own group.
#ifndef ST_GET_SFACE_ANOTHER_SIDE_OF_SMALL_FEATURE_H
#define ST_GET_SFACE_ANOTHER_SIDE_OF_SMALL_FEATURE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

// Among the S-faces connected to pzSFace, those of axis eAxis outside
// setExcluded; pzBody is not read. *ppzOther the first (null for none). 0;
// -1 two different candidates; 99 a null output or a failed read (logged).
int st_GetSFaceAnotherSideOfSmallFeature(AX_ELEMENT* pzBody, const ST_ELEMENT_ID_SET& setExcluded, int eAxis,
                                         AX_ELEMENT* pzSFace, AX_ELEMENT** ppzOther);

#endif
