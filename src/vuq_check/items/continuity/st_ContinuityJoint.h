// Private to the continuity items: the joint of two consecutive UV curves
// of a loop and the walk over every joint of a body, the two measures of a
// joint of two curve ends (the turn of the tangents, the G2 gap), and the
// pairs of edges and of vertex-edge uses at a vertex.
#ifndef ST_CONTINUITY_JOINT_H
#define ST_CONTINUITY_JOINT_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <cstdio>

namespace ckcont {

// A UV curve c and its neighbour n (the previous one in mode 1, else the
// next): their edges and, on each edge's curve, whether the joint lies at
// the curve's end (1) or its start (0). apzUvc[0] is c.
struct Joint {
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    int aiAtEnd[2] = {0, 0};
    bool bChecked = false;  // false when neither edge is to be checked
    bool bPrevious = false;
    // The UV curve that comes first at the joint in loop order.
    AX_ELEMENT* First() const { return bPrevious ? apzUvc[1] : apzUvc[0]; }
};

// 0; 11, 12 the neighbour (mode 1, other); 13, 14 the direction flag or the
// edge of c, of n; 21, 22 ck_ElementMustBeChecked2 of c's edge, n's edge.
int PrepareJoint(const char* acName, AX_ELEMENT* pzUvc, int iMode, Joint* pzJoint);

// The test of one joint as the loop walk calls it (mode 1).
using JointTest = int (*)(AX_ELEMENT* pzUvc, const double* adThreshold);
// Every joint of every loop of every face of the body, each once at the
// start of its second UV curve; a failing joint is logged and the walk
// goes on.
int CheckJointsInBody(AX_ELEMENT* pzBody, const double* adThreshold, JointTest pfTest);

// One curve end at a joint.
struct CurveEnd {
    NW_CURVE* pzCurve = nullptr;
    double t = 0.0;
    int iAtEnd = 0;  // 1 the curve's end, 0 its start
};

// The turn of the tangents at the joint in degrees, 0 for a smooth one
// (the second tangent is reversed when both ends are starts or both are
// ends). *pbConnected false (angle untouched) when the points lie farther
// apart than dDistance. 0; iCode, iCode + 1 the evaluation of the first,
// second curve; iTolCode the tolerances.
int EndAngle(const char* acName, const CurveEnd azEnd[2], double dDistance, int iTolCode, int iCode,
             bool* pbConnected, double* pdDegree);
// The G2 gap at a joint that is tangent within dAngleDegree and closer than
// dDistance (*pbTangent false otherwise, gap untouched). 0; iTolCode the
// tolerances; iCode the measurement.
int EndG2Gap(const char* acName, const CurveEnd azEnd[2], double dDistance, double dAngleDegree, int iTolCode,
             int iCode, bool* pbTangent, double* pdGap);

// The vertex items 162 and 163.
struct VertexItem {
    int32_t iCheck;
    int aiMustCode[2];  // ck_ElementMustBeChecked2 of the first, second edge
    double dStart;      // the worst value before any pair failed
    // Whether the pair of ends fails, and its value: 0 or a code.
    int (*pfMeasure)(const char* acName, const CurveEnd azEnd[2], const double* adThreshold, bool* pbFail,
                     double* pdValue);
    int (*pfRecord)(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxeA, AX_ELEMENT* pzVxeB, double dValue,
                    AX_ELEMENT** ppzAttr);
    const char* acRecord;
};

// Every pair of edges at the vertex (a closed edge also with itself).
// Codes as ck_CheckCurvesG1Con.
int CheckCurvesAtVertex(const char* acName, const char* acPairName, const VertexItem& zItem, AX_ELEMENT* pzVertex,
                        const double* adThreshold, int* pbFound);
// One pair of edges: the worst failing pair of their uses at the vertex is
// recorded. Codes as ck_CheckCurvesG2ConFor2Edges.
int CheckCurvesFor2Edges(const char* acName, const VertexItem& zItem, AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdgeA,
                         AX_ELEMENT* pzEdgeB, const double* adThreshold, int* pbFound);

// The log line of 146 and 147: the recorded UV curve's edge, the next
// non-degenerate UV curve's edge and the value. Codes as
// ck_WriteLogEdgesG1Con.
int WriteLogEdgesJoint(const char* acName, AX_ELEMENT* pzUvc, double dValue, int32_t iMessage,
                       const char* acBuiltIn, FILE* pzLog);
// The ids of the two faces of an edge for 152 and 153: 13 the faces; 14
// not two ("more than 2 faces are related"); 15 a face's id.
int FacesOfEdgeIds(const char* acName, AX_ELEMENT* pzEdge, int32_t aiId[2]);

} // namespace ckcont

#endif
