// Main plane and position of every S-face of the body.
#ifndef ST_SETPLANEDATA4SFACEALLINBODY_H
#define ST_SETPLANEDATA4SFACEALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Re-marks faces whose stored id is in the fillet marks, clears the plane
// data of faces with an index above nMaxFaceIndex (when > 0), computes the
// plane data of every S-face (fillet S-faces last when bFilletAware), then
// adjusts ambiguous planes (bAdjustAmbiguous), movable S-edges and
// neighbouring planes. A failing S-face is logged and the others go on. 0;
// 99 (logged).
int st_SetPlaneData4SFaceAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bFilletAware,
                                   const ST_FILLET_RELATION_MAP* pmapFilletMark, int nMaxFaceIndex,
                                   bool bAdjustAmbiguous);

#endif
