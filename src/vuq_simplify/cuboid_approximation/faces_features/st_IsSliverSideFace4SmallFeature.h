// Whether the S-face across an STEdge is the sliver side face of a small
// feature: made of sliver faces, with one SLoop that meets, through an
// S-edge of the other convexity, an S-face level with the feature.
#ifndef ST_IS_SLIVER_SIDE_FACE_4_SMALL_FEATURE_H
#define ST_IS_SLIVER_SIDE_FACE_4_SMALL_FEATURE_H

#include "hdr/ax_ElementRecord.h"

// dTol is both the sliver width and the level tolerance; iConvexity the
// convexity type of the STEdge's own S-edge. False after an error (logged).
bool st_IsSliverSideFace4SmallFeature(double dTol, AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzSFace, int iConvexity);

#endif
