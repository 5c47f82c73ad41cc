// Repair of two sides whose normals conflict: two plane items of one axis,
// close along it, overlapping in the plane and with nearly opposite
// normals far from the axis would put opposite planes at almost one
// position; one of them is given another axis.
#ifndef ST_REPAIR_CONFLICTING_NORMAL_BETWEEN_2_SIDES_ALL_IN_BODY_H
#define ST_REPAIR_CONFLICTING_NORMAL_BETWEEN_2_SIDES_ALL_IN_BODY_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <vector>

struct SP_APPROXIMATE_CUBOID_OPTION;

// alvItem: the items of the axes X, Y, Z (each list is sorted by position
// and gets its closest planes within dTolerance). The S-faces concerned get
// new plane data; *pbIsRepaired is set when plane data were rewritten or
// tried, and the caller rebuilds the lists then. The bodies are not read.
// 0; 99 (logged; also "pbIsRepaired" for a null flag).
int st_RepairConflictingNormalBetween2SidesAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                     const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, double dTolerance,
                                                     std::vector<vuq::ST_PLANE_VALIDATION_DATA*> alvItem[3],
                                                     bool* pbIsRepaired);

#endif
