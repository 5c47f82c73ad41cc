// The two sides of a fillet as arrays of side uv-curve records running
// along the whole fillet in one direction, with the records marked whose
// uv curve borders another fillet, and whether the fillet's chain of faces
// is closed (its arrays are then cyclic).
#ifndef ST_BUILD_SIDE_UVC_INFO_H
#define ST_BUILD_SIDE_UVC_INFO_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

struct SP_SIDE_UVC_INFO {
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzFilletFace = nullptr;  // fillet-face attribute of the uv curve's face
    int32_t iCircularDir = 0;
    unsigned char bFirstList = 0;        // from the face's first side list
    unsigned char bUseOpposite = 0;      // borders a fillet that this side looks past
    int32_t iSign = 1;                   // +1 the face's list in stored order, -1 reversed
    unsigned char bAngleSet = 0;
    double dStartAngle = -1.0;           // where the record begins in side order
    double dEndAngle = -1.0;
};

using SpSideUvcArray = std::vector<SP_SIDE_UVC_INFO>;

// Fills both side arrays of the fillet attribute (type 501) and *pbClosed.
// 0; 99 after a logged failure ("No common end edge", "Unknown circular
// direction of fillet", a face without a uv curve on its end edge, a failed
// accessor); the arrays are then incomplete.
int st_BuildSideUvcInfo(AX_ELEMENT* pzFillet, SpSideUvcArray aSide[2], int* pbClosed);

#endif
