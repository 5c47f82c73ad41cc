// The cutting of the faces of one fillet, shared by the large-angle division
// and its tests.
#ifndef ST_DIVIDE_FILLET_RUN_H
#define ST_DIVIDE_FILLET_RUN_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <map>
#include <vector>

// Largest arc angle (radians) of a fillet face by face id; 0 for the rest.
using st_FilletAngleMap = std::map<int32_t, double>;

// The faces (ids) of one fillet in chain order with their circular
// directions (0 cut in u, else v): split into runs of faces that still
// exist, the first run with a face above dLimit is cut once, at most as many
// times as there are faces. The ids of the pieces are appended to
// pviNewFaceId. 0 or 99; a failing cut is logged.
int st_DivideThisFilletfaceIfLargeAngle(AX_ELEMENT* pzBody, int nFace, const int32_t* aiFaceId,
                                        const int* aiDirection, double dLimit, st_FilletAngleMap* pmAngle,
                                        std::vector<int32_t>* pviNewFaceId);

#endif
