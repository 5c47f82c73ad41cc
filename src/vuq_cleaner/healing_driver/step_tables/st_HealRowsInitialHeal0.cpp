// The initial table, then heal entries 0 to 106.
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

namespace {

}  // namespace

const HealStepRow g_azHealRowsInitialHeal0[] = {
    {"Exec_UpdateTolByOrgModel", st_Never},  // initial 0
    {"Exec_UpdateRelativeTolModel", st_Never},  // initial 1
    {"Exec_CalculateElementVolumeBeforeHealAll", st_Never},  // heal 0
    st_Repeat("Exec_UpdateTolByOrgModel"),  // heal 1
    st_Repeat("Exec_UpdateRelativeTolModel"),  // heal 2
    {"Exec_RemoveUV3DAll", st_Never},  // heal 3
    {"Exec_StoreOriginalSurfaceTypeAll", st_Never},  // heal 4
    {"Exec_PrepareAnalyticData", st_Never},  // heal 5
    {"Exec_SetOrgShellOpenCloseAll", st_Never},  // heal 6
    {"Exec_ConstrainFreeEdgesAll", st_Never},  // heal 7
    {"Exec_SetForbidChangeAttrRelatedElemAll", st_Never},  // heal 8
    {"Exec_RecalcSrfLargeDeviationFromOrgAll", st_Never},  // heal 9
    {"Exec_TrimSelfIntersectingSurfaceAll", st_Never},  // heal 10
    {"Exec_RecalcSelfIntSurfaceAll", st_Never},  // heal 11
    {"Exec_AvoidGeomNegativeWeightAll", st_Never},  // heal 12
    {"Exec_DivideHeavySurface3", st_Never},  // heal 13
    {"Exec_CreateIdAttributeAll", st_Never},  // heal 14
    {"Exec_FixIllegalDegenerateCrv", st_Never},  // heal 15
    {"Exec_RemoveNeedlessAttributeAll", st_Never},  // heal 16
    {"Exec_RemoveIsolatedPlaneAll", st_Never},  // heal 17
    {"Exec_RemoveSpecificPlaneAll", st_Never},  // heal 18
    {"Exec_MarkOrgVolAll", st_Never},  // heal 19
    {"Exec_CnvFacePartToVolAll", st_Never},  // heal 20
    {"Exec_MakeCrvC0All", st_Never},  // heal 21
    {"Exec_MakeSrfC0All", st_Never},  // heal 22
    {"Exec_ResetCrvRationalFlagAll", st_Never},  // heal 23
    {"Exec_ResetSurRationalFlag", st_Never},  // heal 24
    {"Exec_ResetSurClosedFlag", st_Never},  // heal 25
    {"Exec_ResetSurPole", st_Never},  // heal 26
    {"Exec_ResetLoopTypeAll", st_Never},  // heal 27
    {"Exec_mkfcis1", st_Never},  // heal 28
    {"Exec_AvoidSurfInternalDegen", st_Never},  // heal 29
    {"Exec_TrimTooLargeAnalyticSrfAll", st_Never},  // heal 30
    {"Exec_ValidateAnalyticSrf", st_Never},  // heal 31
    {"Exec_RecalcSurfFromAnalyticAll", st_Never},  // heal 32
    {"Exec_RecalculateUvc", st_Never},  // heal 33
    {"Exec_ResetBadUvc", st_Never},  // heal 34
    {"Exec_ResetBadUv3d", st_Never},  // heal 35
    {"Exec_RemoveHighOrderUvCurve", st_Never},  // heal 36
    {"Exec_CheckFullBndFlag", st_Never},  // heal 37
    {"Exec_mdfdir0", st_Never},  // heal 38
    {"Exec_stsfal", st_Never},  // heal 39
    {"Exec_AvoidTooBadCurveAll", st_Never},  // heal 40
    {"Exec_AvoidFarCptAll", st_Never},  // heal 41
    {"Exec_creltp", st_Never},  // heal 42
    {"Exec_MarkG1ContFaceAll", st_Never},  // heal 43
    {"Exec_RefineFreeEdge", st_Never},  // heal 44
    {"Exec_RecoverIllegalVertexCodAll", st_Never},  // heal 45
    {"Exec_TrimRevSrfWithProfileCrossAxisAll", st_Never},  // heal 46
    {"Exec_MakeProfileAndAxisOfRevCoplanarAll", st_Never},  // heal 47
    {"Exec_CleanRevolutionSurf", st_Never},  // heal 48
    {"Exec_AdjustSeamOfRevSrfAll", st_Never},  // heal 49
    {"Exec_CreateSeamAll", st_Never},  // heal 50
    {"Exec_ckancv", st_Never},  // heal 51
    {"Exec_ExtendSurfPoleCutOffAll", st_Never},  // heal 52
    {"Exec_rcrsph", st_Never},  // heal 53
    {"Exec_RemoveDegeneratedLoop", st_Never},  // heal 54
    {"Exec_RemoveSpikeUvc", st_Never},  // heal 55
    {"Exec_ckrvsf", st_Never},  // heal 56
    {"Exec_cptsur", st_Never},  // heal 57
    {"Exec_ModifyConeCylinderHeightAll", st_Never},  // heal 58
    {"Exec_mdfdir", st_Never},  // heal 59
    {"Exec_CleanCurveOnSeamAll", st_Never},  // heal 60
    {"Exec_SeparateOuterLoops", st_Never},  // heal 61
    {"Exec_cklpdr", st_Never},  // heal 62
    {"Exec_CopyDisplayedEdgeAll", st_Never},  // heal 63
    {"Exec_ChangeShowFlag", st_Never},  // heal 64
    {"Exec_crfcsf", st_Never},  // heal 65
    {"Exec_RemoveDegeneratedSurfaceAll2", st_Never},  // heal 66
    {"Exec_ckstal", st_Never},  // heal 67
    {"Exec_CheckRevProfileAll", st_Never},  // heal 68
    {"Exec_CreateAxisEdgeForRevSrfAll", st_Never},  // heal 69
    {"Exec_MergeSkinVolume", st_Never},  // heal 70
    {"Exec_UnShareElementsInVolumes", st_Never},  // heal 71
    {"Exec_UnShareElementsInShells", st_Never},  // heal 72
    {"Exec_CleanNonmanifoldEdgesAll", st_Never},  // heal 73
    {"Exec_StitchAll", st_Never},  // heal 74
    {"Exec_CopyDisplayedEdgeAllAfterStitch", st_Never},  // heal 75
    {"Exec_RemoveVol", st_Never},  // heal 76
    {"Exec_RemoveOpenVolume", st_Never},  // heal 77
    {"Exec_CreateSkinGroup", st_Never},  // heal 78
    {"Exec_cvnbln", st_Never},  // heal 79
    {"Exec_ConvertNurbsToCircle", st_Never},  // heal 80
    {"Exec_CheckCurveType", st_Never},  // heal 81
    {"Exec_HealEdgeRoughlyAll", st_Never},  // heal 82
    {"Exec_brkc0c", st_Never},  // heal 83
    {"Exec_BreakG2DiscontinuousCurve", st_Never},  // heal 84
    {"Exec_BreakGeometricCuspAll", st_Never},  // heal 85
    {"Exec_DivideSpiralSurface", st_Never},  // heal 86
    {"Exec_stbfal2", st_Never},  // heal 87
    {"Exec_trsfal0", st_Never},  // heal 88
    {"Exec_AdjustSeamInHeal2", st_Never},  // heal 89
    {"Exec_dvncfc", st_Never},  // heal 90
    {"Exec_AvoidBadSeamEdgeAll", st_Never},  // heal 91
    {"Exec_dlshrt0", st_Never},  // heal 92
    {"Exec_ApproximateTinyCurveIntoLine", st_Never},  // heal 93
    {"Exec_rmdpcv", st_Never},  // heal 94
    {"Exec_ApproximateCreasedSurfaceAll", st_Never},  // heal 95
    {"Exec_DivideSelfIntInnerLoop", st_Never},  // heal 96
    {"Exec_CleanFoldedSurface", st_Never},  // heal 97
    {"Exec_BreakSurfWithUvParallelCornerAll", st_Never},  // heal 98
    {"Exec_RemoveTooBadSelfIntSurface", st_Never},  // heal 99
    {"Exec_RetrimSurfaceBoundaryWithReversal", st_Never},  // heal 100
    {"Exec_brc0sf", st_Never},  // heal 101
    {"Exec_BreakG2DiscontinuousSurface", st_Never},  // heal 102
    st_Repeat("Exec_mdfdir"),  // heal 103
    {"Exec_ImproveBezierParam", st_Never},  // heal 104
    {"Exec_DivideSelfIntFaceForRemoveSeam", st_Never},  // heal 105
    {"Exec_DividePrimitiveSurface", st_Never},  // heal 106
};
extern const int g_nHealRowsInitialHeal0 = static_cast<int>(sizeof(g_azHealRowsInitialHeal0) / sizeof(g_azHealRowsInitialHeal0[0]));
