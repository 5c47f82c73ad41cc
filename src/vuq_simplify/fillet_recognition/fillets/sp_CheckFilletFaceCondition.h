// Whether one face has the shape of a fillet, and its measures: the
// circular direction (0: the arcs run along u, 1: along v), the radii and
// arc angles of its cross-sections, its distance from the sharp edge it
// rounds off, its sides and end edges, and its convexity. Nothing is
// written to the body.
//
// dTol: circularity tolerance, <= 0 means the third calculation tolerance;
// dMaxRadius: negative = no limit; dAngleTol in degrees. The side factor
// goes to the neighbour check; a sweep tolerance <= 0 means pi/3. Side parts
// are flat arrays of 2 x count uv curves (ax_calloc, the caller's).
// Status: 0 no fillet, 1 fillet, 2 fillet corner, 3 fillet with a G2 side,
// 4 invalid fillet face (end edges given). Convexity +1 convex, -1 concave,
// 0 undecided.
#ifndef SP_CHECK_FILLET_FACE_CONDITION_H
#define SP_CHECK_FILLET_FACE_CONDITION_H

#include "hdr/ax_ElementRecord.h"

// The integer angle (degrees) handed to the neighbour check; -1 except
// while a presumption runs.
int sp_GetFilletNeighborAngle();
void sp_SetFilletNeighborAngle(int iAngle);

// The test in one direction (0 or 1). The circular flag, the radii, the
// largest arc angle and the status are required; every other output may be
// null. 0 (also when the face is no fillet); 1 "NULL input"; 2 "invalid
// input"; 11, 12 the surface; 21, 23 the circular-iso check and its retry;
// 32 the parameter range; 42 the crease tolerance; 43 the crease count; 44
// the neighbour check; 99 an exception. Without the neighbour check a fillet
// has status 1.
int st_CheckFilletFaceConditionAboutOneDirection(
    const double adTol[3], double dTol, double dMaxRadius, double dAngleTol, double dSideFactor, double dSweepTol,
    AX_ELEMENT* pzFace, int iDirection, int bOptionG2, int bOptionFreeEdges, int bOptionNoG1Test,
    int bOptionPartialSides, int bCheckNeighbors, int* pbCircular, double* pdMinRadius, double* pdMaxRadius,
    double adMinRadiusPoint[3], double adMaxRadiusPoint[3], double* pdMinArcAngle, double* pdMaxArcAngle,
    double* pdDisplacement1, double* pdDisplacement2, int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
    int* pbSide1AllG1, int* pnSide2Part, AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2],
    int* piStatus, int* piConvexity);

// u, v or both (selector -1, 0, 1), with the neighbour check; of two
// fillet directions the one whose radii agree within the tolerance is
// kept. Always 0: a failing direction is logged and counts as status 0.
int sp_CheckFilletFaceCondition6(const double adTol[3], double dTol, double dMaxRadius, double dAngleTol,
                                 double dSideFactor, double dSweepTol, AX_ELEMENT* pzFace, int iDirSelector,
                                 int bOptionG2, int bOptionFreeEdges, int bOptionNoG1Test, int bOptionPartialSides,
                                 int* piChosenDir, double* pdMinRadius, double* pdMaxRadius,
                                 double adMinRadiusPoint[3], double adMaxRadiusPoint[3], double* pdMinArcAngle,
                                 double* pdMaxArcAngle, double* pdDisplacement1, double* pdDisplacement2,
                                 int* pnSide1Part, AX_ELEMENT*** papzSide1Part, int* pbSide1AllG1, int* pnSide2Part,
                                 AX_ELEMENT*** papzSide2Part, int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2],
                                 int* piStatus, int* piConvexity);

// Side factor 2.0, sweep tolerance pi/3, options G2 and no-G1-test off.
int sp_CheckFilletFaceConditionWithDefaults(const double adTol[3], double dTol, double dMaxRadius, double dAngleTol,
                                            AX_ELEMENT* pzFace, int iDirSelector, int bOptionFreeEdges,
                                            int bOptionPartialSides, int* piChosenDir, double* pdMinRadius,
                                            double* pdMaxRadius, int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
                                            int* pbSide1AllG1, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                                            int* pbSide2AllG1, AX_ELEMENT* apzEndEdge[2], int* piStatus,
                                            int* piConvexity);

// One direction without the neighbour check.
int sp_CheckFilletFaceConditionOfOneDirection(const double adTol[3], double dTol, double dMaxRadius,
                                              double dAngleTol, AX_ELEMENT* pzFace, int iDirection, int* pbCircular,
                                              double* pdMinRadius, double* pdMaxRadius, double* pdMaxArcAngle,
                                              int* piStatus, int* piConvexity);

#endif
