// The curves along which the extended faces around a free-edge loop meet at
// its try positions, intersected with each other, checked and turned into
// the new trimming edges, with the loop reshaped afterwards.
#ifndef ST_CREATE_WIRE_FRAME_CURVES_4_NEW_TRIMMING_EDGE_H
#define ST_CREATE_WIRE_FRAME_CURVES_4_NEW_TRIMMING_EDGE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/free_edge_filling/FillTimeLimit.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

struct AX_CURVE_INTERSECTION_POINT;

// Results besides 0.
enum : int {
    ST_WF_RC_CURVES = -11,
    ST_WF_RC_FIRST_PASS = -13,
    ST_WF_RC_SECOND_PASS = -14,
    ST_WF_RC_FACE = -15,
    ST_WF_RC_DIRECTION = -21,
    ST_WF_RC_MAX_PARAM = -22,
    ST_WF_RC_EDGE = 23,
    ST_WF_RC_AMBIGUOUS = 24,
    ST_WF_RC_RESHAPE = 25,
    ST_WF_RC_EXCEPTION = 99,
    ST_WF_RC_TIME_OUT = 100,
};

// dW the working length tolerance; iFallback goes to the edge creation;
// pzPriorFace (may be null) restricts the real curves to the positions
// next to it; pzTimeLimit may be null; adSample holds nSample points of the
// loop, dLoopLength its length. The curves stay in the positions (the
// caller frees them). 0; 100 time up ("TimeOut"); negative when the curves
// cannot be built; positive on an error.
int st_CreateWireFrameCurves4NewTrimmingEdge(const double adTol[3], double dW, int iFallback, AX_ELEMENT* pzPriorFace,
                                             int nPos, const FillTimeLimit* pzTimeLimit, AX_INT_TRY_POS* azPos,
                                             int nSample, const double* adSample, double dLoopLength);

// Intersects the curves of pzP and its successor pzN and writes the meeting
// into pzP's next side and pzN's previous side; a pair lacking a curve goes
// through the point-to-curve case. With the fill-hole shape check on, a
// pair whose corner-to-corner line runs inside the face is not intersected
// (both found flags cleared). At a wireframe start the meeting is redrawn on
// the two faces. 0; 1 point-to-curve case; 11 intersection; 12 the redraw.
int st_CalculateIntersectionPointBetweenIntersectionCurve(const double adTol[3], double dW, AX_INT_TRY_POS* pzP,
                                                          AX_INT_TRY_POS* pzN, double dLoopLength);

// When the loop from pzP's work uv-curve up to pzN's is at least 0.4 x
// dLoopLength long and the straight line between the two corners runs
// inside the face of pzP's work uv-curve, sets pzP's next-side and pzN's
// previous-side line-inside flags. dW is not used. 0, or 99 after a record.
int st_CheckShapeBetweenIntersectionPoints(const double adTol[3], double dW, AX_INT_TRY_POS* pzP,
                                           AX_INT_TRY_POS* pzN, double dLoopLength);

// At a wireframe start pzP (fTrimType 0): replaces pzP's curve by the line
// in the face before pzP's work uv-curve and pzN's curve by the line in the
// face of pzN's, each from its corner to the common point of the two
// surfaces nearest the middle of *pzResult, and makes *pzResult their
// meeting (parameters 1.0). piDir1, piDir2 (may be null) become 2. Other
// positions are left alone. 0, or the code of the failed step.
int st_ImproveIntersectionCurveOfWFCase(const double adTol[3], AX_INT_TRY_POS* pzP, AX_INT_TRY_POS* pzN,
                                        AX_CURVE_INTERSECTION_POINT* pzResult, int* piDir1, int* piDir2);

// For a position iCur on a wireframe section: when the curves of iCur and
// iNext end apart (dW or more) and one of them bends away from the line
// between their starts by more than half its own chord, the one farther
// from that line is redrawn on its face as the projected line from its
// start to the other's end (iNext on the face of its work uv-curve, iCur on
// the face of iPrev's). 0, or the code of the failed step.
int st_ModifyIntersectionPoint4WireFrameSection(const double adTol[3], double dW, AX_INT_TRY_POS* azPos, int iPrev,
                                                int iCur, int iNext);

// Each position's largest useful parameter: 1.2 x the farthest projection
// of the samples on its curve, at most the curve's end. 0; 1 null
// positions; 12 parameter range; 13, 14 projection.
int st_CalcMaxIntParam(const double adTol[3], int nPos, AX_INT_TRY_POS* azPos, int nSample, const double* adSample);

// The position's own curve met by a neighbour at its own corner (the found
// parameter within the parameter tolerance of the start), on its previous
// and on its next side; when both sides are so, an alternative branch that
// meets both neighbours away from its start takes over; with one side, an
// alternative that meets that neighbour nearer, unless the present pair is
// the sharper one. 0, or the code of the failed query.
int st_ValidateIntersectionDirection(const double adTol[3], double dW, AX_INT_TRY_POS* azPos, int iPrev, int iCur,
                                     int iNext);

// Whether B passes round the start of A, from behind the plane across A's
// start tangent to in front of it, opening at least a right angle at that
// point from either end of B before it crosses.
bool st_IsIntersectionCurveRoundingAroundPoint(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB);

// Whether the alternative's pair of meeting points (aNew[0] with the
// previous, aNew[1] with the next position) is sharper than the present
// one at a side whose new gap is below dW and whose new parameter on the
// alternative lies within the position's largest useful parameter.
bool st_IsSharperIntersectionPair(const double adTol[3], double dW, const AX_INT_TRY_POS* pzPrev,
                                  const AX_INT_TRY_POS* pzCur, const AX_INT_TRY_POS* pzNext,
                                  const AX_CURVE_INTERSECTION_POINT aNew[2]);

#endif
