// The form table.
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

namespace {

}  // namespace

const HealStepRow g_azHealRowsForm[] = {
    st_Repeat("Exec_UnShareElementsInVolumes"),  // form 0
    st_Repeat("Exec_UnShareElementsInShells"),  // form 1
    st_Repeat("Exec_ExtendSurfWithUvcCptOutRangeAll"),  // form 2
    {"Exec_ResetBadUvc2", st_Never},  // form 3
    {"Exec_UnStitchAllGapEdge", st_Never},  // form 4
    {"Exec_AssignColorToFaceAll", st_Never},  // form 5
    {"Exec_AssignColorToSurfaceAll", st_Never},  // form 6
    {"Exec_ForceDefaultColorToAll", st_Never},  // form 7
    {"Exec_DivideManyLoopCurve", st_Never},  // form 8
    {"Exec_DivideFaceWithManyInnerLoopsAll", st_Never},  // form 9
    {"Exec_CutDegenFaceToAvoidNarrowPatch", st_Never},  // form 10
    {"Exec_ApproximateColorAll", st_Never},  // form 11
    {"Exec_cgfcdr", st_Never},  // form 12
    {"Exec_fxrtdr", st_Never},  // form 13
    {"Exec_ChangeConeAxisDir", st_Never},  // form 14
    {"Exec_fxswdr", st_Never},  // form 15
    {"Exec_mntpln", st_Never},  // form 16
    {"Exec_AvoidAnalyticDataOutOfRange", st_Never},  // form 17
    {"Exec_AvoidAnalyticSurface", st_Never},  // form 18
    {"Exec_AvoidFlatCone", st_Never},  // form 19
    {"Exec_ReduceCurveDegreeAll", st_Never},  // form 20
    {"Exec_ReduceSurfaceDegreeAll", st_Never},  // form 21
    {"Exec_IncreaseCurveDegreeAll", st_Never},  // form 22
    {"Exec_IncreaseSurfaceDegreeAll", st_Never},  // form 23
    {"Exec_DivideHeavyCurve", st_Never},  // form 24
    {"Exec_DivideHeavySurface", st_Never},  // form 25
    {"Exec_DivideHeavyFace", st_Never},  // form 26
    {"Exec_RepairFaceBadAspect2", st_Never},  // form 27
    {"Exec_isktcv", st_Never},  // form 28
    {"Exec_isktsf", st_Never},  // form 29
    {"Exec_AvoidCptConcentratedAll2", st_Never},  // form 30
    {"Exec_DivideWidePatch", st_Never},  // form 31
    {"Exec_DividePatchForFerguson", st_Never},  // form 32
    {"Exec_MakeGeomClosedExactlyAll", st_Never},  // form 33
    {"Exec_LimitSegmentAngleOfCircleAll", st_Never},  // form 34
    {"Exec_LimitPatchAngleOfRevolutionAll2", st_Never},  // form 35
    st_Repeat("Exec_AvoidFarCptAll"),  // form 36
    {"Exec_ModifySurfCptToAvoidNarrowPatch", st_Never},  // form 37
    {"Exec_AvoidShortSegment", st_Never},  // form 38
    {"Exec_DivideHeavyCurve2", st_Never},  // form 39
    {"Exec_ModifySurfCptLocallyToAvoidNarrowPatch", st_Never},  // form 40
    {"Exec_DivideHeavySurface2", st_Never},  // form 41
    st_Repeat("Exec_DivideHeavyFace"),  // form 42
    {"Exec_PostProcessForDividingFaceInFormFunc", st_Never},  // form 43
    {"Exec_ChangeSurfaceIntoFerguson", st_Never},  // form 44
    {"Exec_CheckAndModifyBadTabCylSurfAll", st_Never},  // form 45
    {"Exec_cluval", st_Never},  // form 46
    {"Exec_ControlDegeneratedCurve", st_Never},  // form 47
    {"Exec_RemoveVertexLoopAll", st_Never},  // form 48
    {"Exec_stmncv", st_Never},  // form 49
    {"Exec_UpdateVolTol", st_Never},  // form 50
    {"Exec_BreakNoteHierarchyAll", st_Never},  // form 51
    {"Exec_RemoveIsoGroup", st_Never},  // form 52
    {"Exec_RemoveAttribute", st_Never},  // form 53
    {"Exec_HandleReferenceAxisAll", st_Never},  // form 54
    {"Exec_RemoveHelixType", st_Never},  // form 55
    {"Exec_ChangeSrfTypeByLimitation", st_Never},  // form 56
    {"Exec_LimitSrfTypeNurbs", st_Never},  // form 57
    {"Exec_AttachLineAll", st_Never},  // form 58
    {"Exec_AttachCircleAll", st_Never},  // form 59
    {"Exec_AttachEllipseAll", st_Never},  // form 60
    {"Exec_RecalcRationalUvc", st_Never},  // form 61
    {"Exec_RecalcHighOrderUvc", st_Never},  // form 62
    {"Exec_CleanUvShape", st_Never},  // form 63
    {"Exec_CnvUvCrvIntoBezierAll", st_Never},  // form 64
    {"Exec_RemoveGapUvcGeomAll", st_Never},  // form 65
    {"Exec_AvoidLinearNurbsAll", st_Never},  // form 66
    {"Exec_MapOneFaceToOneSrfAll", st_Never},  // form 67
    {"Exec_CreateRefPntOnFaceInfoAll2", st_Never},  // form 68
    {"Exec_ModifySurfParam", st_Never},  // form 69
    {"Exec_MarkG1ToG0EdgeAll", st_Never},  // form 70
    {"Exec_MarkGeomNegativeWeightAll", st_Never},  // form 71
    {"Exec_MarkSurfaceAlmostPlaneAll", st_Never},  // form 72
    {"Exec_RemoveUnchangedElm", st_Never},  // form 73
    {"Exec_CheckShellOpenClose2", st_Never},  // form 74
    {"Exec_rcrshl", st_Never},  // form 75
    {"Exec_RemoveOpenVolume2", st_Never},  // form 76
    {"Exec_RestoreShellOpenCloseAll", st_Never},  // form 77
    {"Exec_CompleteFeatureGroup", st_Never},  // form 78
    {"Exec_RemoveGapAttribute", st_Never},  // form 79
    {"Exec_CalculateElementVolumeAfterHealAll", st_Never},  // form 80
};
extern const int g_nHealRowsForm = static_cast<int>(sizeof(g_azHealRowsForm) / sizeof(g_azHealRowsForm[0]));
