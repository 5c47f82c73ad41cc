// Fields of the analytic-form records of surfaces (plane, infinite plane,
// cone, cylinder, sphere, revolution, tabulated cylinder, helix) and the
// setters of their rotation angles. The torus accessors are in ac_GetTorusData.h.
//
// Every accessor takes the form record first: 0; 1 for a null record; 2 for
// a null output (any of several); 3 for a record of another form ("Invalid
// form type"), which is never read as this one. A failure pushes one short
// record (function name, code, comment) and leaves every output alone.
// Vectors and points are three doubles; outputs of two values come in the
// order each declaration names.
#ifndef AC_GET_ANALYTIC_FORM_DATA_H
#define AC_GET_ANALYTIC_FORM_DATA_H

#include "nurbs/zb/zb_types.h"

// ---- Plane ----
int ac_GetPlaneOrigin(const NF_PLANE* pzPlane, double adOrigin[3]);
int ac_GetPlaneVecU(const NF_PLANE* pzPlane, double adVec[3]);
int ac_GetPlaneVecV(const NF_PLANE* pzPlane, double adVec[3]);
int ac_GetPlaneVecN(const NF_PLANE* pzPlane, double adVec[3]);
// ubgn, uend, vbgn, vend.
int ac_GetPlaneRange(const NF_PLANE* pzPlane, double* pdUBgn, double* pdUEnd, double* pdVBgn, double* pdVEnd);

// ---- Infinite plane ----
int ac_GetInfinitePlaneOrigin(const NF_INFINITE_PLANE* pzPlane, double adOrigin[3]);
int ac_GetInfinitePlaneVecU(const NF_INFINITE_PLANE* pzPlane, double adVec[3]);
int ac_GetInfinitePlaneVecV(const NF_INFINITE_PLANE* pzPlane, double adVec[3]);
int ac_GetInfinitePlaneVecN(const NF_INFINITE_PLANE* pzPlane, double adVec[3]);

// ---- Cone ----
int ac_GetConeApex(const NF_CONE* pzCone, double adApex[3]);
int ac_GetConeVecU(const NF_CONE* pzCone, double adVec[3]);
int ac_GetConeVecV(const NF_CONE* pzCone, double adVec[3]);
int ac_GetConeVecN(const NF_CONE* pzCone, double adVec[3]);
int ac_GetConeApexAngle(const NF_CONE* pzCone, double* pdAngle);
// bgnang, endang.
int ac_GetConeRotationAngle(const NF_CONE* pzCone, double* pdBgn, double* pdEnd);
// topheight first, then botheight (the cylinder gives the opposite order).
int ac_GetConeHeight(const NF_CONE* pzCone, double* pdTop, double* pdBot);

// ---- Cylinder ----
int ac_GetCylinderOrigin(const NF_CYLINDER* pzCylinder, double adOrigin[3]);
int ac_GetCylinderVecU(const NF_CYLINDER* pzCylinder, double adVec[3]);
int ac_GetCylinderVecV(const NF_CYLINDER* pzCylinder, double adVec[3]);
int ac_GetCylinderVecN(const NF_CYLINDER* pzCylinder, double adVec[3]);
int ac_GetCylinderRadius(const NF_CYLINDER* pzCylinder, double* pdRadius);
int ac_GetCylinderRotationAngle(const NF_CYLINDER* pzCylinder, double* pdBgn, double* pdEnd);
// botheight first, then topheight.
int ac_GetCylinderHeight(const NF_CYLINDER* pzCylinder, double* pdBot, double* pdTop);

// ---- Sphere ----
int ac_GetSphereOrigin(const NF_SPHERE* pzSphere, double adOrigin[3]);
int ac_GetSphereVecU(const NF_SPHERE* pzSphere, double adVec[3]);
int ac_GetSphereVecV(const NF_SPHERE* pzSphere, double adVec[3]);
int ac_GetSphereVecN(const NF_SPHERE* pzSphere, double adVec[3]);
int ac_GetSphereRadius(const NF_SPHERE* pzSphere, double* pdRadius);
int ac_GetSphereRotationAngle(const NF_SPHERE* pzSphere, double* pdBgn, double* pdEnd);
// topang, botang.
int ac_GetSphereAngleTopBot(const NF_SPHERE* pzSphere, double* pdTop, double* pdBot);

// ---- Surface of revolution ----
int ac_GetRevolutionOrigin(const NF_REVOLUTION* pzRevolution, double adOrigin[3]);
int ac_GetRevolutionVecU(const NF_REVOLUTION* pzRevolution, double adVec[3]);
int ac_GetRevolutionVecV(const NF_REVOLUTION* pzRevolution, double adVec[3]);
int ac_GetRevolutionVecN(const NF_REVOLUTION* pzRevolution, double adVec[3]);
int ac_GetRevolutionRotationAngle(const NF_REVOLUTION* pzRevolution, double* pdBgn, double* pdEnd);
// botprm first, then topprm.
int ac_GetRevolutionParam(const NF_REVOLUTION* pzRevolution, double* pdBot, double* pdTop);
// A deep copy of the profile (the caller frees it with nwFreNbs). The
// profile is handed out for change: the record's first change is announced
// (zbNotifyGeomChange) before the copy, also when the copy fails, which
// gives its code with the comment "nwCpyNbs".
int ac_CopyRevolutionProfile(NF_REVOLUTION* pzRevolution, NW_CURVE** ppzProfile);

// ---- Tabulated cylinder ----
int ac_GetTabCylVector(const NF_TABCYL* pzTabCyl, double adVec[3]);
// botprm first, then topprm.
int ac_GetTabCylParam(const NF_TABCYL* pzTabCyl, double* pdBot, double* pdTop);
// bgnheight, endheight.
int ac_GetTabCylHeight(const NF_TABCYL* pzTabCyl, double* pdBgn, double* pdEnd);
int ac_CopyTabCylProfile(NF_TABCYL* pzTabCyl, NW_CURVE** ppzProfile);

// ---- Helical surface ----
int ac_GetHelixOrigin(const NF_HELIX* pzHelix, double adOrigin[3]);
int ac_GetHelixVecU(const NF_HELIX* pzHelix, double adVec[3]);
int ac_GetHelixVecV(const NF_HELIX* pzHelix, double adVec[3]);
int ac_GetHelixVecN(const NF_HELIX* pzHelix, double adVec[3]);
// bgnang, endang (radians).
int ac_GetHelixRotationAngle(const NF_HELIX* pzHelix, double* pdBgn, double* pdEnd);
int ac_GetHelixPitch(const NF_HELIX* pzHelix, double* pdPitch);
int ac_CopyHelixProfile(NF_HELIX* pzHelix, NW_CURVE** ppzProfile);

// ---- Rotation angles ----
// Write bgnang and endang. A value that differs from the stored one (NaN
// always does) announces the record's first change once.
int ac_SetConeRotationAngle(NF_CONE* pzCone, double dBgn, double dEnd);
int ac_SetCylinderRotationAngle(NF_CYLINDER* pzCylinder, double dBgn, double dEnd);
int ac_SetSphereRotationAngle(NF_SPHERE* pzSphere, double dBgn, double dEnd);
int ac_SetRevolutionRotationAngle(NF_REVOLUTION* pzRevolution, double dBgn, double dEnd);

#endif
