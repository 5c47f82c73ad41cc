// Keeping small gaps by dividing planes: where planes of two shells face
// each other across a small gap, each is divided along the region of the
// other, so that the part facing the gap becomes a face of its own.
#ifndef ST_KEEP_OIGINAL_SMALL_GAP_BETWEEN_PLANES_BY_DIVIDING_PLANES_ALL_IN_BODY_H
#define ST_KEEP_OIGINAL_SMALL_GAP_BETWEEN_PLANES_BY_DIVIDING_PLANES_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Divides the body's faces in place, marks the dividing faces, rebuilds the
// S-brep and its plane data and carries the face-group constraints over to
// the pieces; the approximated body is empty afterwards. A failed division
// of one plane is logged and the others go on. 0, or 99.
int st_KeepOiginalSmallGapBetweenPlanesByDividingPlanesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                                 const ST_FILLET_RELATION_MAP* pmapFillet);

#endif
