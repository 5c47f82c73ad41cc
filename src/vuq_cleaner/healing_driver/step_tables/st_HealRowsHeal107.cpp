// Heal entries 107 to 212.
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

namespace {

}  // namespace

const HealStepRow g_azHealRowsHeal107[] = {
    {"Exec_DivideAllClosedSurface", st_Never},  // heal 107
    {"Exec_CleanRevolutionSurf2", st_Never},  // heal 108
    {"Exec_dvclfc", st_Never},  // heal 109
    {"Exec_DivideFace2DegenAll", st_Never},  // heal 110
    {"Exec_dvclcv", st_Never},  // heal 111
    {"Exec_trsfal1", st_Never},  // heal 112
    {"Exec_BreakAndTrimSelfIntersectingSurfaceAll", st_Never},  // heal 113
    {"Exec_HealEdgeOnBoundaryToAvoidCuspInUvc", st_Never},  // heal 114
    {"Exec_rmsgcv", st_Never},  // heal 115
    {"Exec_rmsgsf", st_Never},  // heal 116
    {"Exec_RemoveCurveKnotAll", st_Never},  // heal 117
    {"Exec_cvacbz", st_Never},  // heal 118
    {"Exec_RemoveSurfaceKnotAll", st_Never},  // heal 119
    {"Exec_cvasbz", st_Never},  // heal 120
    {"Exec_RetrimSurfaceBoundaryWithReversal2", st_Never},  // heal 121
    {"Exec_DivideRevSurfAll", st_Never},  // heal 122
    {"Exec_DivideAnalyticSurfaceAll", st_Never},  // heal 123
    {"Exec_RemoveDuplicateSurfaceAll", st_Never},  // heal 124
    {"Exec_RemoveDuplicateFaceAll", st_Never},  // heal 125
    {"Exec_cncval", st_Never},  // heal 126
    {"Exec_ExtendSurfaceToRelatedEdgeAll", st_Never},  // heal 127
    {"Exec_InsertCurveIntoInvalidLoop", st_Never},  // heal 128
    {"Exec_stbfal", st_Never},  // heal 129
    {"Exec_RemoveFullBndFace", st_Never},  // heal 130
    {"Exec_bregpp", st_Never},  // heal 131
    {"Exec_RepairCurveSelfIntersectAll", st_Never},  // heal 132
    {"Exec_MergeFilletCornerAll", st_Never},  // heal 133
    {"Exec_hlega2", st_Never},  // heal 134
    {"Exec_CreateRefPntOnFaceInfoAll1", st_Never},  // heal 135
    {"Exec_rmsmcv", st_Never},  // heal 136
    {"Exec_FitSurfNearlyFullBndAll", st_Never},  // heal 137
    {"Exec_HealByExtensionAll", st_Never},  // heal 138
    {"Exec_hlega2_AfterExtend", st_Never},  // heal 139
    {"Exec_stvxcd", st_Never},  // heal 140
    {"Exec_trsfal3", st_Never},  // heal 141
    {"Exec_AdjustSpherePole", st_Never},  // heal 142
    {"Exec_MergeVertexRelatedFreeEdgeAll", st_Never},  // heal 143
    {"Exec_RefineVertexCodOnDgnAll", st_Never},  // heal 144
    {"Exec_adjvtx", st_Never},  // heal 145
    {"Exec_bregpp2", st_Never},  // heal 146
    st_Repeat("Exec_HealEdgeRoughlyAll"),  // heal 147
    {"Exec_AdjustSeamInHeal", st_Never},  // heal 148
    {"Exec_BreakFaceAtHoleSideAll", st_Never},  // heal 149
    {"Exec_CleanFacesDuplicatePartlyAll", st_Never},  // heal 150
    st_Repeat("Exec_rcrsph"),  // heal 151
    {"Exec_mkfcis2", st_Never},  // heal 152
    {"Exec_HealByExtensionAll1", st_Never},  // heal 153
    {"Exec_FitSurfFullBndAll", st_Never},  // heal 154
    {"Exec_RestoreConnectedVertexAll", st_Never},  // heal 155
    {"Exec_BreakHighCurvatureCurve1", st_Never},  // heal 156
    {"Exec_DivideSelfIntFaceAll", st_Never},  // heal 157
    {"Exec_CleanAllTouchingLoop", st_Never},  // heal 158
    {"Exec_SplitVertexByLoopsAll", st_Never},  // heal 159
    {"Exec_RepairFaceBadAspect", st_Never},  // heal 160
    {"Exec_BreakHighCurvatureCurve2", st_Never},  // heal 161
    {"Exec_RemoveDegeneratedSurfaceAll", st_Never},  // heal 162
    {"Exec_trsfal2", st_Never},  // heal 163
    {"Exec_ExtendSurfWithEdgesNearBndAll", st_Never},  // heal 164
    {"Exec_RecalcIllegalSurfaceAll", st_Never},  // heal 165
    {"Exec_RecalcHighCurvatureSurface", st_Never},  // heal 166
    {"Exec_AvoidLoopStartingAtPoleAll", st_Never},  // heal 167
    {"Exec_BreakCuspInUvcAll", st_Never},  // heal 168
    {"Exec_dvclfc2", st_Never},  // heal 169
    {"Exec_dlshrt1", st_Never},  // heal 170
    {"Exec_DivideSpecificLengthEdgeAll", st_Never},  // heal 171
    {"Exec_ReduceCurveNumSegAll", st_Never},  // heal 172
    {"Exec_AvoidCptConcentratedAll", st_Never},  // heal 173
    {"Exec_rmsgcv2", st_Never},  // heal 174
    {"Exec_rmdgfc", st_Never},  // heal 175
    {"Exec_RemoveFaceAcutePortionAll", st_Never},  // heal 176
    {"Exec_rmsgsf2", st_Never},  // heal 177
    st_Repeat("Exec_AdjustSpherePole"),  // heal 178
    {"Exec_FitFaceDegenSurfToVertexAll", st_Never},  // heal 179
    {"Exec_HealByExtensionAll2", st_Never},  // heal 180
    {"Exec_RecalcIllegalSurfaceAll2", st_Never},  // heal 181
    {"Exec_LimitPatchAngleOfRevolutionAll", st_Never},  // heal 182
    {"Exec_HealByProjectOnPriorityFaceAll", st_Never},  // heal 183
    {"Exec_DivideSelfIntFaceForMarkedFace", st_Never},  // heal 184
    {"Exec_AvoidFaceWithAcuteConEdges", st_Never},  // heal 185
    {"Exec_FitFaceDegenSurfToVertexAll2", st_Never},  // heal 186
    {"Exec_RecalcInaccurateUvcAll", st_Never},  // heal 187
    {"Exec_FitSurfaceOfBadFaceAll", st_Never},  // heal 188
    {"Exec_HealByExtensionAll3", st_Never},  // heal 189
    {"Exec_FitSurfaceOfBadFaceAll2", st_Never},  // heal 190
    st_Repeat("Exec_HealByExtensionAll3"),  // heal 191
    {"Exec_HealByExtendNarrowPortionNearPoleAll", st_Never},  // heal 192
    {"Exec_ModifyFacesG1Continuity", st_Never},  // heal 193
    st_Repeat("Exec_DivideSelfIntInnerLoop"),  // heal 194
    {"Exec_BreakBendingEdge", st_Never},  // heal 195
    {"Exec_BreakBendingSurface", st_Never},  // heal 196
    st_Repeat("Exec_AdjustSeamInHeal"),  // heal 197
    {"Exec_ExtendSurfWithEdgesNearBndAll2", st_Never},  // heal 198
    {"Exec_ExtendSurfWithDegenUvcAll", st_Never},  // heal 199
    {"Exec_ExtendSurfWithUvParallelCornerAll", st_Never},  // heal 200
    {"Exec_ExtendSurfWithUvcCptOutRangeAll", st_Never},  // heal 201
    st_Repeat("Exec_CleanNonmanifoldEdgesAll"),  // heal 202
    {"Exec_CleanNonmanifoldVerticesAll", st_Never},  // heal 203
    {"Exec_HealUvEdgeGapAll", st_Never},  // heal 204
    {"Exec_ApproximateCurveIntoBezierAll", st_Never},  // heal 205
    {"Exec_ApproximateSurfaceIntoBezierAll", st_Never},  // heal 206
    {"Exec_rcrvol", st_Never},  // heal 207
    {"Exec_RemoveSmallShellAll", st_Never},  // heal 208
    {"Exec_CheckShellOpenClose", st_Never},  // heal 209
    {"Exec_MarkFaceWithChangedSurfaceTypeAll", st_Never},  // heal 210
    {"Exec_RemoveForbidChangeAttrRelatedElemAll", st_Never},  // heal 211
    {"Exec_CorrectFaceDirOfClosedVolume", st_Never},  // heal 212
};
extern const int g_nHealRowsHeal107 = static_cast<int>(sizeof(g_azHealRowsHeal107) / sizeof(g_azHealRowsHeal107[0]));
