// Whether a boundary loop of a face group is a rounding one: its faces'
// normals turn a full circle toward the axis (a round-hole-like rim, 1) or
// half a circle with facing extreme normals (the end of a slot, -3); 0 when
// a sample normal runs along the axis (those records' faces are handed
// out), -1 otherwise, -2 a walk over two dropped cap samples that reached a
// cap after turning past 135 degrees. Results: 0, 99 after a logged failure.
#ifndef ST_ROUNDING_SHAPE_H
#define ST_ROUNDING_SHAPE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/hole_recognition/st_LocalAxis.h"
#include "vuq_simplify/hole_recognition/st_RoundShapeData.h"

// Samples the loop and judges it; a half turn stays -3 only for a through
// slot. The axis record (may be null) receives the data's centre and axes
// unless the loop is invalid; the face set (may be null) the faces of
// records whose normals run along the axis.
int st_IsRoundingFaceGroupBoundary(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                   bool bAllowTwoParents, int* pfIsRounding, ST_LOCAL_AXIS* pzAxis,
                                   st_ElementIdSet* pSetFace, bool bUsePlane);
// Judges sampled data; writes the samples' local normals and points, and a
// zero local normal for every dropped downward cap sample.
int st_EvaluateNormalVectors2JudgeRoundingShape(const double adTol[3], ST_ROUND_SHAPE_CHECK* pzData,
                                                bool bDropDownwardCapSamples, int* pfIsRounding,
                                                st_ElementIdSet* pSetFace);
// A notch with one boundary loop of convex SEdges, concave inner SEdges,
// every SFace under a general-hole parent, the parents' normals parallel
// or opposite within 15 degrees.
int st_DetectThroughSlot(int nFace, AX_ELEMENT* const* apzFace, const ST_ROUND_SHAPE_CHECK& zData,
                         bool* pbIsThroughSlot);

#endif
