// Plane positions of one axis that end up on the wrong sides of each other,
// or closer than a cuboid may be thin, are moved apart.
#ifndef ST_CHECK_NARROW_REGION_IN_BODY_H
#define ST_CHECK_NARROW_REGION_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Builds the plane validation items of the body's S-faces, moves the
// positions of such pairs apart, writes them back to the S-brep and empties
// the approximated body. The S-face count and array are not read; with
// bSkipSeparation only the first stage runs. 0; 99.
int st_CheckNarrowRegionInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                               int nSFace, AX_ELEMENT* const* apzSFace, bool bSkipSeparation);

namespace vuq {

// The two stages over the items of axis eAxis (the body's run after the
// items are built); throws on a fatal failure.
void st_CheckNarrowRegionOfAxis(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int eAxis,
                                std::vector<ST_PLANE_VALIDATION_DATA*>& vItem, bool bSkipSeparation);

} // namespace vuq

#endif
