// Whether an S-face is a small feature: bordered only by walls and by
// S-faces that carry movable S-edges, with the movable part outweighing
// the walls (a rib top, the floor of a slot).
#ifndef ST_IS_SFACE4_SMALL_FEATURE_H
#define ST_IS_SFACE4_SMALL_FEATURE_H

#include "hdr/ax_ElementRecord.h"

// False also after an error (logged).
bool st_IsSFace4SmallFeature(AX_ELEMENT* pzSFace);

#endif
