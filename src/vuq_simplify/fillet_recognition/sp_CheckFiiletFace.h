// The fillet face check of a face or a body: the fillet conditions turned
// into fillet-face (503), extended fillet-face (1000101) and non-target
// fillet-face (1000077) attributes, fillet corners, the G2 mark and the
// invalid-fillet mark. The presumption tests a face again and again with
// relaxed parameters until it qualifies or every parameter is at its limit.
//
// dTol (<= 0: the third calculation tolerance), dMaxRadius (negative: no
// limit) and dAngleTol (degrees) as in sp_CheckFilletFaceCondition.h.
#ifndef SP_CHECK_FIILET_FACE_H
#define SP_CHECK_FIILET_FACE_H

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

// Every face of the body (side factor 2.0, both directions, option G2 on,
// free edges off); a face whose check fails is logged and the walk goes on.
// The walk's result.
int sp_CheckFilletFaceInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);

// *piStatus: 0 no fillet, 1 fillet face, 2 fillet corner, 3 fillet face
// with a G2 side. 0; 1 tolerances; 2 "Illegal attribute type"; 3 to 6 the
// attribute and mark queries; 11, 12 the surface; 21 the condition; 31 to
// 33 the attribute creation; 99.
int sp_CheckFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, double dSideFactor,
                       int iDirSelector, int bOptionG2, int bOptionFreeEdges, int* piStatus);
// With probe nothing is written and the record (optional) is filled.
int st_CheckFilletFace2(AX_ELEMENT* pzFace, int iKind, double dTol, double dMaxRadius, double dAngleTol,
                        double dSideFactor, double dSweepTol, int iDirSelector, int bOptionG2, int bOptionFreeEdges,
                        int bProbe, int* piStatus, SP_FILLET_PROBE_RECORD* pzRecord);

// The presumption. *piIsFillet: the status of the attempt that succeeded
// (1 or 3 fillet face, 2 fillet corner, 1 non-target), 0 when none did; the
// relaxed values of that attempt go to the optional outputs. The settings
// it changes are back on return. 0; 1 "NULL pointer"; 2 "Illegal attribute
// type"; 3, 4 tolerances; 11 the width; 12 the first check; 99.
int sp_PresumeFaceToBeFillet3(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                              int iDirSelector, int bOptionG2, int bOptionFreeEdges, int bProbe,
                              double dMaxFilletAngle, int* piIsFillet, double* pdTolOut, double* pdMaxRadiusOut,
                              double* pdAngleTolOut, SP_FILLET_PROBE_RECORD* pzRecord);
int sp_PresumeFaceToBeFillet2(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                              int iDirSelector, int bOptionFreeEdges, int* piIsFillet, double* pdTolOut,
                              double* pdMaxRadiusOut, double* pdAngleTolOut);
int sp_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int* piIsFillet,
                             double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut);
int sp_PresumeFaceToBeExtendedFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                     int iDirSelector, int bOptionFreeEdges, int* piIsFillet, double* pdTolOut,
                                     double* pdMaxRadiusOut, double* pdAngleTolOut);

// Whether the face is a non-target fillet face, creating the attribute
// when it first qualifies (status 1 only). 0; 99 a failing step.
int sp_CheckNonTargetFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                double dSideFactor, int iDirSelector, int bOptionG2, int bOptionFreeEdges,
                                int bOptionNoG1Test, int* pbIsNonTarget);

// The convexity (+1, -1, 0) of a recognised fillet face, measured again
// with relaxed parameters when needed. 0; 11 the attribute; 12 the first
// measure; 99 (also "0 != pfConvexity").
int sp_CheckFilletFaceConvexityType(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFilletFaceAttr,
                                    int* piConvexity);

#endif
