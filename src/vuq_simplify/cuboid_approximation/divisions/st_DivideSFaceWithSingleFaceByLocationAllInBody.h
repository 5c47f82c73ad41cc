// Division of S-faces by location: S-faces deeper along their own axis
// than the deviation tolerance are cut across their in-plane axes so that
// each strip stays within the tolerance of one plane; close, overlapping
// S-faces share their cut positions.
#ifndef ST_DIVIDESFACEWITHSINGLEFACEBYLOCATIONALLINBODY_H
#define ST_DIVIDESFACEWITHSINGLEFACEBYLOCATIONALLINBODY_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include <set>

struct SP_APPROXIMATE_CUBOID_OPTION;

// The step, on the original body; the approximated body only serves the
// plane items and is emptied at the end. 0; 99 (logged; also "pzOpt").
int st_DivideSFaceWithSingleFaceByLocationAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                    const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// The first dividing positions of an S-face item from the slopes stored
// with its S-face: spaced so that each strip rises by about the deviation
// tolerance. An S-edge item, and an S-face of cones only, get none. 0; 99
// (logged).
int st_StoreInitialDividingPosByLocation(vuq::ST_PLANE_VALIDATION_DATA* pzPlaneData,
                                         const SP_APPROXIMATE_CUBOID_OPTION* pzOpt);

// Each run of positions within dTolerance of the run's first value becomes
// the run's mean, appended to *psetSimplified (left alone for no
// positions). 0; 99 (logged).
int st_SimplifyDividingParameter(const std::set<double>& setPositions, double dTolerance,
                                 std::set<double>* psetSimplified);

// Every face of the S-face lies on a cone (also for no faces); false when
// any does not or a query fails (logged).
bool st_IsSpecialHandlingCase(AX_ELEMENT* pzSFace);

#endif
