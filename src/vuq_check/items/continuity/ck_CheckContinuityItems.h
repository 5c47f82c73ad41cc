// Check items on how neighbouring elements meet: tangent (G1) and curvature
// (G2) continuity of consecutive edges in a loop (146 "Non-Tangent Edges",
// 147 "Non-Smooth Edges"), of the two faces of an edge (152 "Non-Tangent
// Faces", 153 "Non-Smooth Faces") and of the edge curves that meet at a
// vertex (162 "Non-Tangent Curves", 163 "Non-Smooth Curves"), and the
// number of curve segments round a loop (148 "Fragmented Edge").
//
// Thresholds: G1 items (distance limit of the joint, lower and upper bound
// of a reported angle in degrees); G2 items (distance limit, angle
// tolerance in degrees, lower and upper bound of a reported G2 gap). Both
// bounds are exclusive. The G2 gap is gm_CalcG2Gap's under calculation
// tolerance entry 1.
//
// Bodies: the walk of the item's list (error mode 0, progress 0 to 100),
// its result; a failing element is logged and passed over. Log writers: 0;
// 1 null stream ("NULL file pointer"); the others as stated.
#ifndef CK_CHECK_CONTINUITY_ITEMS_H
#define CK_CHECK_CONTINUITY_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// 146 at one joint of the UV curve: iMode 1 the joint with the previous
// non-degenerate UV curve of its loop, any other value the one with the
// next. Nothing is measured when neither edge is to be checked, and a joint
// whose curve ends lie farther apart than adThreshold[0] counts as
// unconnected. An angle inside the bounds is recorded
// (ck_SetErrorEdgesG1Con) on the UV curve that comes first at the joint
// and *pbFound set to 1; the repairs read the flag. 0; 1 null pbFound; 11,
// 12 the neighbour (mode 1, other); 13, 14 the direction flag or edge of
// the UV curve, of the neighbour; 21, 22 ck_ElementMustBeChecked2; 31, 33
// the edges' NURBS curves; 32, 34 their ranges; 41 the tolerances; 42, 43
// the evaluation; 51, 52 the record (mode 1, other).
int ck_CheckEdgesG1Con(AX_ELEMENT* pzUvc, int iMode, const double adThreshold[3], unsigned* pbFound);
// 146 at every joint of every loop of every face of the body, each joint
// once (mode 1).
int ck_CheckEdgesG1ConInBody(AX_ELEMENT* pzBody, const double* adThreshold);
// "    Edge ID[a]-[b]  Angle = (x)[DEG]": the recorded UV curve's edge and
// the next non-degenerate one's. 2 the record; 3 the next UV curve; 21 an
// edge; 12 an id.
int ck_WriteLogEdgesG1Con(AX_ELEMENT* pzAttr, FILE* pzLog);

// 147 at one joint, as 146: the joint must be tangent within the angle
// tolerance (gm_CheckG2BetweenCurves, with adThreshold[0] for the distance)
// before its G2 gap is measured. Codes as 146; 42 the G2 measurement.
int ck_CheckEdgesG2Con(AX_ELEMENT* pzUvc, int iMode, const double adThreshold[4], int* pbFound);
int ck_CheckEdgesG2ConInBody(AX_ELEMENT* pzBody, const double* adThreshold);
// "    Edge ID[a]-[b]  G2 Gap = (x)"; codes as 146.
int ck_WriteLogEdgesG2Con(AX_ELEMENT* pzAttr, FILE* pzLog);

// 152 on one edge: the largest angle between the normals of its two faces'
// surfaces along it (ax_CheckAngleBetweenSurfaces4). An edge of one face
// or of more than two, faces farther apart than adThreshold[0], and a
// degenerate edge pass. The record holds the angle in degrees, the edge
// parameter where it lies and the normals of the two faces there, in the
// order of the edge's faces. 0; 1 null pbFound; 11
// ck_ElementMustBeChecked2; 21 the tolerances; 22 the measurement; 23 the
// normals; 31 the record; 91, 92 the curve element and its degenerate flag.
int ck_CheckFacesG1Con(AX_ELEMENT* pzEdge, const double adThreshold[3], int* pbFound);
int ck_CheckFacesG1ConInBody(AX_ELEMENT* pzBody, const double* adThreshold);
// "    Edge ID[e] Face ID[f]-[g]  Angle = (x)[DEG]", the curve parameter and
// the two normals. 11 the record; 12 the edge's id; 13 its faces; 14 "more
// than 2 faces are related" (not two); 15 a face's id.
int ck_WriteLogFacesG1Con(AX_ELEMENT* pzAttr, FILE* pzLog);

// 153 on one edge: the G2 gap across it (ax_CheckG2BetweenFaces2) where
// the faces are tangent within the angle tolerance. 0; 1 null pbFound; 2
// ck_ElementMustBeChecked2; 11 the tolerances; 21 the measurement; 31 the
// record; 91, 92 as 152.
int ck_CheckFacesG2Con(AX_ELEMENT* pzEdge, const double adThreshold[4], int* pbFound);
int ck_CheckFacesG2ConInBody(AX_ELEMENT* pzBody, const double* adThreshold);
// "    Edge ID[e] Face ID[f]-[g]  G2 Gap = (x)" and the curve parameter;
// codes as 152.
int ck_WriteLogFacesG2Con(AX_ELEMENT* pzAttr, FILE* pzLog);

// 162 at one vertex: every pair of the edges that meet there, a closed
// edge also with itself; each failing pair of edges records its worst pair
// of vertex-edge uses (ck_SetErrorCurvesG1Con). 0; 1 null pbFound; 3 the
// edges at the vertex; 11 an edge's vertices; 12 a closed edge with
// itself; 21 a pair of edges.
int ck_CheckCurvesG1Con(AX_ELEMENT* pzVertex, const double adThreshold[3], int* pbFound);
int ck_CheckCurvesG1ConInBody(AX_ELEMENT* pzBody, const double* adThreshold);
// "    Vertex ID[v]  Edge ID[a]-[b]  Angle = (x)[DEG]". 2 the record; 12 an
// id.
int ck_WriteLogCurvesG1Con(AX_ELEMENT* pzAttr, FILE* pzLog);

// 163 at one vertex, as 162 with the G2 gap.
int ck_CheckCurvesG2Con(AX_ELEMENT* pzVertex, const double adThreshold[4], int* pbFound);
// 163 between two edges at the vertex (*pbFound, may be null, 1 when
// recorded). 0; 1 null thresholds; 11 to
// 14 the uses at the ends of A and B; 21 a use's vertex; 31 a pair of
// uses; 41 the record.
int ck_CheckCurvesG2ConFor2Edges(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB,
                                 const double adThreshold[4], int* pbFound);
int ck_CheckCurvesG2ConInBody(AX_ELEMENT* pzBody, const double* adThreshold);
// "    Vertex ID[v]  Edge ID[a]-[b]  G2 Gap = (x)". 2 the record; 11 the
// vertex's id; 12 an edge's id.
int ck_WriteLogCurvesG2Con(AX_ELEMENT* pzAttr, FILE* pzLog);

// 148 on one loop: the segments of its non-degenerate UV curves' 3D curves
// (distinct knots under model tolerance 1, less one, summed) above iLimit
// are recorded (ck_SetErrorLoopMaxNumSeg). pbFound may be null. 0; 11
// ck_ElementMustBeChecked2; 12 a UV curve could not be counted, or the
// record.
int ck_CheckLoopMaxNumSeg(AX_ELEMENT* pzLoop, int iLimit, int* pbFound);
int ck_CheckLoopMaxNumSegInBody(AX_ELEMENT* pzBody, int32_t iLimit);
// "    Loop ID[l] in Face[f], Segment number[n]". 11 the record; 12 the
// loop's id; 13 its face; 14 the face's id.
int ck_WriteLogLoopMaxNumSeg(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
