// The option flags of the check items and of the element selection, and
// the further values the check environment keeps for single items: mesh
// tolerances, a knot-gap lower bound and the trace file of the body check.
//
// Each setter stores a valid value and returns 0; a value outside its range
// (the values are unsigned, so a negative argument is refused too) returns
// 1, is logged and leaves the old value. Getters cannot fail.
//
// Process-wide like the check table: set outside parallel regions before
// checking (the setters assert it), read by the check items (also from
// their parallel loops).
#ifndef CH_CHECK_OPTION_FLAGS_H
#define CH_CHECK_OPTION_FLAGS_H

#include <cstdio>

int ch_SetFlagCheckOnlyShowBody(unsigned int uValue); // 0..1
int ch_GetFlagCheckOnlyShowBody();
int ch_SetFlagCheckOnlyShowElement(unsigned int uValue); // 0..1
int ch_GetFlagCheckOnlyShowElement();
int ch_SetFlagRestrictionForCurve(unsigned int uValue); // 0..2
int ch_GetFlagRestrictionForCurve();
int ch_SetFlagRestrictionForSurface(unsigned int uValue); // 0..2
int ch_GetFlagRestrictionForSurface();
int ch_SetFlagCheckOnlyElemWithGeomOrigin(unsigned int uValue); // 0..1
int ch_GetFlagCheckOnlyElemWithGeomOrigin();
int ch_SetFlagPreRemoveCheckAttr(unsigned int uValue); // 0..1
int ch_GetFlagPreRemoveCheckAttr();
int ch_SetFlagWriteErrorElmQOX(unsigned int uValue); // 0..2
int ch_GetFlagWriteErrorElmQOX();
int ch_SetFlagWriteIdentification(unsigned int uValue); // 0..2
int ch_GetFlagWriteIdentification();
int ch_SetFlagPDQNPMode(unsigned int uValue); // 0..1
int ch_GetFlagPDQNPMode();
int ch_SetFlagCalcPreciseValue(unsigned int uValue); // 0..1
int ch_GetFlagCalcPreciseValue();
int ch_SetFlagCheckCurveSelfIntersectStrictly(unsigned int uValue); // 0..1
int ch_GetFlagCheckCurveSelfIntersectStrictly();
int ch_SetFlagCheckSurfaceSelfIntersectStrictly(unsigned int uValue); // 0..1
int ch_GetFlagCheckSurfaceSelfIntersectStrictly();
int ch_SetFlagCheckCurvesDuplicateOnlyWire(unsigned int uValue); // 0..1
int ch_GetFlagCheckCurvesDuplicateOnlyWire();
int ch_SetFlagCheckCurvesDuplicateExactly(unsigned int uValue); // 0..1
int ch_GetFlagCheckCurvesDuplicateExactly();
int ch_SetFlagCheckCurvesDuplicateInConnectedPart(unsigned int uValue); // 0..1
int ch_GetFlagCheckCurvesDuplicateInConnectedPart();
int ch_SetFlagCheckCurvesDuplicateWithUv3d(unsigned int uValue); // 0..1
int ch_GetFlagCheckCurvesDuplicateWithUv3d();
int ch_SetFlagCheckWithExtendedSurf(unsigned int uValue); // 0..2
int ch_GetFlagCheckWithExtendedSurf();
int ch_SetFlagCheckWithExtendedSurfToIncludeUv(unsigned int uValue); // 0..1
int ch_GetFlagCheckWithExtendedSurfToIncludeUv();
int ch_SetFlagCheckFacesDuplicateGroupingByIDAttr(unsigned int uValue); // 0..1
int ch_GetFlagCheckFacesDuplicateGroupingByIDAttr();
int ch_SetFlagCheckFaceSmallAreaGroupingByIDAttr(unsigned int uValue); // 0..1
int ch_GetFlagCheckFaceSmallAreaGroupingByIDAttr();
int ch_SetFlagCheckShellsInterfereStrictly(unsigned int uValue); // 0..2
int ch_GetFlagCheckShellsInterfereStrictly();
int ch_SetFlagCheckSurfaceNarrowPatchWithSmallestDist(unsigned int uValue); // 0..1
int ch_GetFlagCheckSurfaceNarrowPatchWithSmallestDist();
int ch_SetFlagCheckSurfaceCreaseWithCpt(unsigned int uValue); // 0..1
int ch_GetFlagCheckSurfaceCreaseWithCpt();
int ch_SetFlagCountShellSelfIntersectByFace(unsigned int uValue); // 0..1
int ch_GetFlagCountShellSelfIntersectByFace();
int ch_SetFlagCountErrorNumSimplyInDetailLog(unsigned int uValue); // 0..1
int ch_GetFlagCountErrorNumSimplyInDetailLog();
int ch_SetFlagWriteErrorLocation(unsigned int uValue); // 0..1
int ch_GetFlagWriteErrorLocation();
int ch_SetFlagCheckDuplicateFacesEachOther(unsigned int uValue); // 0..1
int ch_GetFlagCheckDuplicateFacesEachOther();
int ch_SetFlagCheckNegativeVolume(unsigned int uValue); // 0..1
int ch_GetFlagCheckNegativeVolume();
int ch_SetFlagSkipNearFacesToCheckShellSelfInt(unsigned int uValue); // 0..2
int ch_GetFlagSkipNearFacesToCheckShellSelfInt();
int ch_SetFlagAvoidCreatingUv(unsigned int uValue); // 0..1
int ch_GetFlagAvoidCreatingUv();
int ch_SetFlagCheckIn3dForFaceWithoutUv(unsigned int uValue); // 0..1
int ch_GetFlagCheckIn3dForFaceWithoutUv();
int ch_SetFlagCheckIn3dIfUvEmpty(unsigned int uValue); // 0..1
int ch_GetFlagCheckIn3dIfUvEmpty();
// Whether the checks ask for the old UV3D routine (the body check of the
// healing passes it on to the model).
int ch_SetFlagUseOldUv3d(unsigned int uValue); // 0..1
int ch_GetFlagUseOldUv3d();

// Whether the checking pre-process of the neutral-file writer removes uv
// curves first.
int ch_SetFlagPreRemoveUv(unsigned int uValue); // 0..1
int ch_GetFlagPreRemoveUv();

// Two doubles each (default -1, -1); 1 for a null array.
int ck_SetMeshTolToCheckShellsInterfere(const double* adTol);
int ck_GetMeshTolToCheckShellsInterfere(double* adTol);
int ck_SetMeshTolToCheckShellSelfIntersect(const double* adTol);
int ck_GetMeshTolToCheckShellSelfIntersect(double* adTol);

// 0 or more replaces the lower bound of the knot-gap checks; negative (the
// default -1) keeps the model's special tolerance.
int ck_SetKnotGapLowerBound(double dBound);
double ck_GetKnotGapLowerBound();

// The open text file that the body check writes its progress into; null
// for none. Not reset by the initialisation.
void ck_SetCheckTraceFile(FILE* pzFile);
FILE* ck_GetCheckTraceFile();

// The defaults that the initialisation of the check table sets, in its
// order; AvoidCreatingUv, CheckIn3dForFaceWithoutUv, CheckIn3dIfUvEmpty and
// the trace file keep their values.
void st_ResetCheckOptionFlags();

#endif
