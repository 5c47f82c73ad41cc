// Trial planes of the approximation: one trimmed plane per S-face and per
// step S-edge in the approximated body, holes left open, each wrapped in a
// plane validation item of the list of its axis.
#ifndef ST_CREATE_PLANES_WITHOUT_FILLING_HOLE_H
#define ST_CREATE_PLANES_WITHOUT_FILLING_HOLE_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// Clears the approximated body first; the original body passed as the
// approximated body is refused (99) before anything is cleared. An S-face or S-edge whose item cannot
// be completed is logged and left out; the items in the lists are the
// caller's, also after a failure. 0, or 99 when the S-faces or S-edges
// cannot be listed or an S-face's plane cannot be read.
int st_CreatePlanesWithoutFillingHole(AX_ELEMENT* pzBody, AX_ELEMENT* pzApxBody,
                                      const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                      std::vector<vuq::ST_PLANE_VALIDATION_DATA*> avItem[3]);

#endif
