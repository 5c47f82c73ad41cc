// The representation-fix steps as the healing driver runs them, under their
// step-row names: each reads its switch, does nothing (0) when it is not
// set, and otherwise runs its model form over every loaded body.
#ifndef EXEC_REPRESENTATION_FIX_STEPS_H
#define EXEC_REPRESENTATION_FIX_STEPS_H

int Exec_ResetSurRationalFlag();
int Exec_ResetCrvRationalFlagAll();
int Exec_ResetLoopTypeAll();
int Exec_CnvUvCrvIntoBezierAll();
int Exec_RemoveHighOrderUvCurve();
int Exec_cptsur();
int Exec_ReduceCurveDegreeAll();
int Exec_ReduceSurfaceDegreeAll();
int Exec_IncreaseCurveDegreeAll();
int Exec_IncreaseSurfaceDegreeAll();
int Exec_RemoveCurveKnotAll();
int Exec_ReduceCurveNumSegAll();
int Exec_RemoveSurfaceKnotAll();
int Exec_RecalculateUvc();
int Exec_ResetBadUvc();
int Exec_ResetBadUvc2();
int Exec_ResetBadUv3d();
int Exec_AvoidLinearNurbsAll();
int Exec_ValidateAnalyticSrf();
int Exec_AvoidFlatCone();
int Exec_RemoveHelixType();
int Exec_AvoidAnalyticDataOutOfRange();
int Exec_AvoidAnalyticSurface();
int Exec_AvoidTooBadCurveAll();
int Exec_AvoidCptConcentratedAll();
int Exec_AvoidCptConcentratedAll2();
int Exec_MakeCrvC0All();
int Exec_MakeSrfC0All();
int Exec_MapOneFaceToOneSrfAll();
int Exec_ImproveBezierParam();

#endif
