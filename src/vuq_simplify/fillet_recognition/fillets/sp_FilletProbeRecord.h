// The kinds of fillet-face attribute the check creates, and the record a
// probing check fills.
#ifndef SP_FILLET_PROBE_RECORD_H
#define SP_FILLET_PROBE_RECORD_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// Attribute kinds the check creates.
enum : int {
    SP_KIND_FILLET_FACE = 503,
    SP_KIND_NON_TARGET_FILLET_FACE = 1000077,
    SP_KIND_EXTENDED_FILLET_FACE = 1000101,
};

// What a probing check found, filled only for status 1 or 3.
struct SP_FILLET_PROBE_RECORD {
    int iStatus = 0;
    int iConvexity = 0;
    int iDirection = 0;
    double dMinRadius = 0.0;
    double dMaxRadius = 0.0;
    double adMinRadiusPoint[3] = {0, 0, 0};
    double adMaxRadiusPoint[3] = {0, 0, 0};
    double dMinArcAngle = 0.0;
    double dMaxArcAngle = 0.0;
    double dDisplacement1 = 0.0;
    double dDisplacement2 = 0.0;
    std::vector<AX_ELEMENT*> vpzSide1Uvc;  // first, last of each part
    std::vector<AX_ELEMENT*> vpzSide2Uvc;
    AX_ELEMENT* pzEndEdge1 = nullptr;
    AX_ELEMENT* pzEndEdge2 = nullptr;
};

#endif
