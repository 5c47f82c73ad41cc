// The one table of the model's special tolerances and flags. The record's
// fields, the accessor declarations and definitions, the initialiser and the
// tests are all expanded from it, so an entry is added in one line.
//
//   X(kind, stem, getter form, getter, setter rule, setter, default, null-model value)
//
// kind:   REAL (double d<stem>), INT (int32_t i<stem>), INT3 (int32_t
//         ai<stem>[3], a colour), REAL2 (double ad<stem>[2]), ROUTINE
//         (AX_UV_CALC_FUNC pf<stem>). Defaults of INT3 and REAL2 are
//         parenthesised lists; their getters leave the outputs alone on a
//         null model, so their null-model column is unused.
// getter: STD reports "Model is null", STD_UPPER "Model is NULL", OWN is
//         written by hand (another signature or a rule of its own).
// setter: PLAIN stores the value, NONPOS_DEFAULT stores the default for
//         values <= 0, NONPOS_KEEP ignores values <= 0, OWN is written by
//         hand.
// Rows are in field order, which is also the initialiser's order. Readers
// under a second name are written by hand beside the table's accessors
// (ax_SetMaxNumInnerLoopInFace reads MaxNumInnerLoop).
#ifndef AX_TOLERANCE_AND_FLAG_TABLE_H
#define AX_TOLERANCE_AND_FLAG_TABLE_H

// clang-format off
#define AX_SPECIAL_TOLERANCE_AND_FLAG_TABLE(X) \
    /* angles, limits and modes */ \
    X(REAL, AngleTol4BreakingUvc, STD, ax_GetAngleTol4BreakingUvc, PLAIN, ax_SetAngleTol4BreakingUvc, 10.0, 10.0) \
    X(REAL, AngleTol4CheckingBoundary, STD, ax_GetAngleTol4CheckingBoundary, PLAIN, ax_SetAngleTol4CheckingBoundary, 0.5, 0.5) \
    X(REAL, AutoStitchTolerance, STD, ax_GetAutoStitchTolerance, NONPOS_DEFAULT, ax_SetAutoStitchTolerance, -1.0, -1.0) \
    X(REAL, FaceLimitAspectRatio, OWN, ax_GetFaceLimitAspectRatio, OWN, ax_SetFaceLimitAspectRatio, 100.0, 100.0) \
    X(REAL, TimeoutMinuteToMergeFacesAroundShortEdges, STD, ax_GetTimeoutMinuteToMergeFacesAroundShortEdges, PLAIN, ax_SetTimeoutMinuteToMergeFacesAroundShortEdges, -1.0, -1.0) \
    X(INT, MaxNumCrvCpt, STD, ax_GetMaxNumCrvCpt, PLAIN, ax_SetMaxNumCrvCpt, 750, 750) \
    X(INT, MaxNumSrfCpt, STD, ax_GetMaxNumSrfCpt, PLAIN, ax_SetMaxNumSrfCpt, 250000, 250000) \
    X(INT, SwitchExtendErrorInfo, STD, ax_GetSwitchExtendErrorInfo, PLAIN, ax_SetSwitchExtendErrorInfo, 0, 0) \
    X(INT, ModelTargetCadIdForHealingSetting, STD, ax_GetModelTargetCadIdForHealingSetting, PLAIN, ax_SetModelTargetCadIdForHealingSetting, 0, 0) \
    X(REAL, TolPointCoincOrg, STD, ax_GetTolPointCoincOrg, PLAIN, ax_SetTolPointCoincOrg, -1.0, -1.0) \
    X(REAL, TolPointCoincOrg4InsertCurve, STD, ax_GetTolPointCoincOrg4InsertCurve, PLAIN, ax_SetTolPointCoincOrg4InsertCurve, -1.0, -1.0) \
    X(REAL, TolPointCoincOrg4RecalcIllegalSurface, STD, ax_GetTolPointCoincOrg4RecalcIllegalSurface, PLAIN, ax_SetTolPointCoincOrg4RecalcIllegalSurface, -1.0, -1.0) \
    X(REAL, AnglePerpInsertCurve, STD, ax_GetAnglePerpInsertCurve, PLAIN, ax_SetAnglePerpInsertCurve, 15.0, -1.0) \
    X(REAL, AngleNearPerpInsertCurve, STD, ax_GetAngleNearPerpInsertCurve, PLAIN, ax_SetAngleNearPerpInsertCurve, 70.0, -1.0) \
    X(REAL, TolVolForced, STD, ax_GetTolVolForced, PLAIN, ax_SetTolVolForced, -1.0, -1.0) \
    X(REAL, MaxVertexMovement, OWN, ax_GetMaxVertexMovement, PLAIN, ax_SetMaxVertexMovement, -1.0, -1.0) \
    /* curvature and G2 limits */ \
    X(REAL, ModelMinCurvatureRadiusCrv, STD, ax_GetModelMinCurvatureRadiusCrv, NONPOS_DEFAULT, ax_SetModelMinCurvatureRadiusCrv, 0.01, 0.01) \
    X(REAL, ModelMinCurvatureRadiusSrf, STD, ax_GetModelMinCurvatureRadiusSrf, NONPOS_DEFAULT, ax_SetModelMinCurvatureRadiusSrf, 0.01, 0.01) \
    X(REAL, MinG2GapCrvSeg, STD, ax_GetMinG2GapCrvSeg, NONPOS_DEFAULT, ax_SetMinG2GapCrvSeg, 0.01, 0.01) \
    X(REAL, MinG2GapSrfPatch, STD, ax_GetMinG2GapSrfPatch, NONPOS_DEFAULT, ax_SetMinG2GapSrfPatch, 0.01, 0.01) \
    /* extension, fitting, merging and relative tolerances */ \
    X(REAL, Tol4ExtendUvParallelSurf, STD, ax_GetTol4ExtendUvParallelSurf, PLAIN, ax_SetTol4ExtendUvParallelSurf, -1.0, -1.0) \
    X(REAL, Tol4ExtendUvParallelSurfNeighbor, STD, ax_GetTol4ExtendUvParallelSurfNeighbor, PLAIN, ax_SetTol4ExtendUvParallelSurfNeighbor, -1.0, -1.0) \
    X(REAL2, Tol4FitTarget, STD, ax_GetTol4FitTarget, PLAIN, ax_SetTol4FitTarget, (-1.0, -1.0), 0) \
    X(REAL, Tol4MergingSmallFace, STD, ax_GetTol4MergingSmallFace, PLAIN, ax_SetTol4MergingSmallFace, -1.0, -1.0) \
    X(REAL, Tol4ConnectingShortEdge, STD, ax_GetTol4ConnectingShortEdge, PLAIN, ax_SetTol4ConnectingShortEdge, -1.0, -1.0) \
    X(REAL, Tol4DeletingShortEdge, STD, ax_GetTol4DeletingShortEdge, PLAIN, ax_SetTol4DeletingShortEdge, -1.0, -1.0) \
    X(REAL, RelativeTolScale, OWN, ax_GetRelativeTolScale, OWN, ax_SetRelativeTolScale, 1e-4, 1e-4) \
    X(REAL, RelativeMergeTolMaxFace, OWN, ax_GetRelativeMergeTolMaxFace, PLAIN, ax_SetModelRelativeMergeTolMaxFace, 0.05, 0.05) \
    X(REAL, RelativeMergeTolMaxEdge, OWN, ax_GetRelativeMergeTolMaxEdge, PLAIN, ax_SetModelRelativeMergeTolMaxEdge, 0.05, 0.05) \
    X(REAL, Tol4ConnectingShortEdgeExtended, STD, ax_GetTol4ConnectingShortEdgeExtended, PLAIN, ax_SetTol4ConnectingShortEdgeExtended, 0.05, 0.05) \
    X(REAL, TolMergeFaceConnectingShortEdge, STD, ax_GetTolMergeFaceConnectingShortEdge, PLAIN, ax_SetTolMergeFaceConnectingShortEdge, -1.0, -1.0) \
    /* UV, approximation and recalculation tolerances */ \
    X(REAL, TolFactor4CalculatingUvGeometry, STD, ax_GetTolFactor4CalculatingUvGeometry, PLAIN, ax_SetTolFactor4CalculatingUvGeometry, -1.0, -1.0) \
    X(REAL, Tol4CalculatingUv3dGeometry, STD, ax_GetTol4CalculatingUv3dGeometry, PLAIN, ax_SetTol4CalculatingUv3dGeometry, -1.0, -1.0) \
    X(REAL, TolFactor4ApproximatingSurface, STD, ax_GetTolFactor4ApproximatingSurface, PLAIN, ax_SetTolFactor4ApproximatingSurface, -1.0, -1.0) \
    X(REAL, TolNarrowPatchCreation, STD, ax_GetTolNarrowPatchCreation, PLAIN, ax_SetTolNarrowPatchCreation, -1.0, -1.0) \
    X(REAL, UnderBoundTol4ApxCrv, STD, ax_GetUnderBoundTol4ApxCrv, NONPOS_DEFAULT, ax_SetUnderBoundTol4ApxCrv, 5e-5, 5e-5) \
    X(REAL, UnderBoundTol4ApxSrf, STD, ax_GetUnderBoundTol4ApxSrf, NONPOS_DEFAULT, ax_SetUnderBoundTol4ApxSrf, 5e-5, 5e-5) \
    X(REAL, MaxDiffAngleInRecalcEdge, STD, ax_GetMaxDiffAngleInRecalcEdge, NONPOS_DEFAULT, ax_SetMaxDiffAngleInRecalcEdge, 10.0, 10.0) \
    /* curvature radii that validate a replacement */ \
    X(REAL, AvoidMinCurvatureRadiusCrvOrg, STD, ax_GetAvoidMinCurvatureRadiusCrvOrg, NONPOS_KEEP, ax_SetAvoidMinCurvatureRadiusCrvOrg, 0.01, 0.01) \
    X(REAL, AvoidMinCurvatureRadiusCrvNew, STD, ax_GetAvoidMinCurvatureRadiusCrvNew, NONPOS_KEEP, ax_SetAvoidMinCurvatureRadiusCrvNew, 0.001, 0.001) \
    X(REAL, AvoidMinCurvatureRadiusSrfOrg, STD, ax_GetAvoidMinCurvatureRadiusSrfOrg, NONPOS_KEEP, ax_SetAvoidMinCurvatureRadiusSrfOrg, 0.1, 0.1) \
    X(REAL, AvoidMinCurvatureRadiusSrfNew, STD, ax_GetAvoidMinCurvatureRadiusSrfNew, NONPOS_KEEP, ax_SetAvoidMinCurvatureRadiusSrfNew, 0.01, 0.01) \
    /* coincidence tolerances */ \
    X(REAL, TolCoincDefault, STD, ax_GetTolCoincDefault, PLAIN, ax_SetTolCoincDefault, -1.0, -1.0) \
    X(REAL, LowerBndTolCoincOrg, STD, ax_GetLowerBndTolCoincOrg, NONPOS_KEEP, ax_SetLowerBndTolCoincOrg, -1.0, -1.0) \
    X(REAL, UpperBndTolCoincOrg, STD, ax_GetUpperBndTolCoincOrg, NONPOS_KEEP, ax_SetUpperBndTolCoincOrg, -1.0, -1.0) \
    /* fitting, safety ratios and edge division */ \
    X(REAL, FitEdgeVertexTolMove, STD, ax_GetFitEdgeVertexTolMove, PLAIN, ax_SetFitEdgeVertexTolMove, -1.0, -1.0) \
    X(REAL, FitEdgeVertexTolGap, STD, ax_GetFitEdgeVertexTolGap, PLAIN, ax_SetFitEdgeVertexTolGap, -1.0, -1.0) \
    X(REAL, RemoveShortEdgeSafeRatio, STD, ax_GetRemoveShortEdgeSafeRatio, PLAIN, ax_SetRemoveShortEdgeSafeRatio, -1.0, -1.0) \
    X(REAL, RemoveSliverFaceSafeRatio, STD, ax_GetRemoveSliverFaceSafeRatio, PLAIN, ax_SetRemoveSliverFaceSafeRatio, -1.0, -1.0) \
    X(REAL, DivideSelfIntFaceSafeRatio, STD, ax_GetDivideSelfIntFaceSafeRatio, PLAIN, ax_SetDivideSelfIntFaceSafeRatio, -1.0, -1.0) \
    X(REAL, Length4DivideEdge, STD, ax_GetLength4DivideEdge, PLAIN, ax_SetLength4DivideEdge, 0.1, -1.0) \
    X(REAL, TolDivideSpecificLenEdge, STD, ax_GetTolDivideSpecificLenEdge, PLAIN, ax_SetTolDivideSpecificLenEdge, 0.001, -1.0) \
    /* degenerate surfaces, trimming, loops and approximation */ \
    X(REAL, Tol4RemoveDegenSurface, STD, ax_GetTol4RemoveDegenSurface, PLAIN, ax_SetTol4RemoveDegenSurface, -1.0, -1.0) \
    X(REAL, TolFitSurfNearlyFullBnd, STD, ax_GetTolFitSurfNearlyFullBnd, PLAIN, ax_SetTolFitSurfNearlyFullBnd, -1.0, -1.0) \
    X(REAL, WidthMarginInTrimSurf, STD, ax_GetWidthMarginInTrimSurf, PLAIN, ax_SetWidthMarginInTrimSurf, 0.05, -1.0) \
    X(REAL, RatioMarginInTrimSurf, STD, ax_GetRatioMarginInTrimSurf, PLAIN, ax_SetRatioMarginInTrimSurf, 0.03, -1.0) \
    X(REAL, MaxLengthInDegenFaceCut, STD, ax_GetMaxLengthInDegenFaceCut, PLAIN, ax_SetMaxLengthInDegenFaceCut, 0.15, -1.0) \
    X(REAL, TolAvoidSmallPatchBoundary, STD, ax_GetTolAvoidSmallPatchBoundary, PLAIN, ax_SetTolAvoidSmallPatchBoundary, 0.01, -1.0) \
    X(INT, MaxNumInnerLoop, STD, ax_GetMaxNumInnerLoopInFace, PLAIN, ax_SetMaxNumInnerLoop, -1, -1) \
    X(REAL, AngleTolCheckCurveCusp, STD, ax_GetAngleTolCheckCurveCusp, PLAIN, ax_SetAngleTolCheckCurveCusp, -1.0, -1.0) \
    X(REAL, TolCheckClosedFace, STD, ax_GetTolCheckClosedFace, PLAIN, ax_SetTolCheckClosedFace, -1.0, -1.0) \
    X(REAL, Tol4ApxTinyEdge, STD, ax_GetTol4ApxTinyEdge, PLAIN, ax_SetTol4ApxTinyEdge, -1.0, -1.0) \
    X(REAL, Tol4ApxCurveIntoAnalytic, STD, ax_GetTol4ApxCurveIntoAnalytic, PLAIN, ax_SetTol4ApxCurveIntoAnalytic, -1.0, -1.0) \
    X(REAL, TolWriteInfoCurveMove, STD, ax_GetTolWriteInfoCurveMove, PLAIN, ax_SetTolWriteInfoCurveMove, -1.0, -1.0) \
    X(REAL, TolQuitMovingIsolatedEdge, STD, ax_GetTolQuitMovingIsolatedEdge, PLAIN, ax_SetTolQuitMovingIsolatedEdge, -1.0, -1.0) \
    X(REAL, AngleLimitToDivideRevolution, STD, ax_GetAngleLimitToDivideRevolution, PLAIN, ax_SetAngleLimitToDivideRevolution, -1.0, -1.0) \
    /* data reduction, surface movement and tangent connection */ \
    X(REAL, TolApxCrvForDataReduction, STD, ax_GetTolApxCrvForDataReduction, PLAIN, ax_SetTolApxCrvForDataReduction, -1.0, -1.0) \
    X(REAL, TolApxSrfForDataReduction, STD, ax_GetTolApxSrfForDataReduction, PLAIN, ax_SetTolApxSrfForDataReduction, -1.0, -1.0) \
    X(REAL, TolGapAvoidInDataReduction, STD, ax_GetTolGapAvoidInDataReduction, PLAIN, ax_SetTolGapAvoidInDataReduction, -1.0, -1.0) \
    X(REAL, TolKnotToAvoidSmallGap, STD, ax_GetTolKnotToAvoidSmallGap, PLAIN, ax_SetTolKnotToAvoidSmallGap, -1.0, -1.0) \
    X(REAL, LimitSurfMoveInRecalc, STD, ax_GetLimitSurfMoveInRecalc, PLAIN, ax_SetLimitSurfMoveInRecalc, -1.0, -1.0) \
    X(REAL, LimitSurfMoveInFerguson, STD, ax_GetLimitSurfMoveInFerguson, PLAIN, ax_SetLimitSurfMoveInFerguson, 0.004, -1.0) \
    X(REAL, RatioForAngleTolToConnectTanCrv, STD, ax_GetRatioForAngleTolToConnectTanCrv, PLAIN, ax_SetRatioForAngleTolToConnectTanCrv, -1.0, -1.0) \
    /* fillet-corner merging */ \
    X(REAL, MergeFilletCornerCheckRadiusMin, STD, ax_GetMergeFilletCornerCheckRadiusMin, PLAIN, ax_SetMergeFilletCornerCheckRadiusMin, 0.0, -1.0) \
    X(REAL, MergeFilletCornerCheckRadiusMax, STD, ax_GetMergeFilletCornerCheckRadiusMax, PLAIN, ax_SetMergeFilletCornerCheckRadiusMax, 15.0, -1.0) \
    X(REAL, MergeFilletCornerApxTol, STD, ax_GetMergeFilletCornerApxTol, PLAIN, ax_SetMergeFilletCornerApxTol, 0.2, -1.0) \
    X(REAL, MergeFilletCornerRadiusCoincTol, STD, ax_GetMergeFilletCornerRadiusCoincTol, PLAIN, ax_SetMergeFilletCornerRadiusCoincTol, 0.1, -1.0) \
    X(REAL, MergeFilletCornerAngleTol, STD, ax_GetMergeFilletCornerAngleTol, PLAIN, ax_SetMergeFilletCornerAngleTol, 20.0, -1.0) \
    X(REAL, MergeFilletCornerFitTol, STD, ax_GetMergeFilletCornerFitTol, PLAIN, ax_SetMergeFilletCornerFitTol, 0.01, -1.0) \
    X(INT3, MergeFilletCornerColor, STD, ax_GetMergeFilletCornerColor, PLAIN, ax_SetMergeFilletCornerColor, (-1, -1, -1), 0) \
    X(INT3, NoMergeFilletCornerColor, STD, ax_GetNoMergeFilletCornerColor, PLAIN, ax_SetNoMergeFilletCornerColor, (-1, -1, -1), 0) \
    /* mesh volumes, G1 checks, nearly closed surfaces and self-intersection */ \
    X(REAL, TolMeshCoincToCalcVolume, STD, ax_GetTolMeshCoincToCalcVolume, PLAIN, ax_SetTolMeshCoincToCalcVolume, 0.1, 0.1) \
    X(REAL, TolMeshAngleToCalcVolume, STD, ax_GetTolMeshAngleToCalcVolume, PLAIN, ax_SetTolMeshAngleToCalcVolume, 10.0, 10.0) \
    X(REAL2, ModelTolCheckFacesG1ToBeModified, STD, ax_GetModelTolCheckFacesG1ToBeModified, PLAIN, ax_SetModelTolCheckFacesG1ToBeModified, (0.5, 1.0), 0) \
    X(REAL, TolFactor4ApxCurveIntoLine, STD, ax_GetTolFactor4ApxCurveIntoLine, PLAIN, ax_SetTolFactor4ApxCurveIntoLine, -1.0, -1.0) \
    X(REAL, AngleTolCheckNearlyClosedSurf, STD, ax_GetAngleTolCheckNearlyClosedSurf, PLAIN, ax_SetAngleTolCheckNearlyClosedSurf, 1.8, 1.8) \
    X(REAL, AngleTolCheckFlatCone, STD, ax_GetAngleTolCheckFlatCone, PLAIN, ax_SetAngleTolCheckFlatCone, 2.0, 2.0) \
    X(REAL, SelfIntSurfFactor, STD, ax_GetSelfIntSurfFactor, PLAIN, ax_SetSelfIntSurfFactor, 3.3, 3.3) \
    X(INT, MaxPointForCheckSelfIntSurf, STD, ax_GetMaxPointForCheckSelfIntSurf, OWN, ax_SetMaxPointForCheckSelfIntSurf, -1, -1) \
    /* flags and modes */ \
    X(INT, ModelFlagToKeepCurrentUv, STD, ax_GetModelFlagToKeepCurrentUv, PLAIN, ax_SetModelFlagToKeepCurrentUv, 0, 0) \
    X(INT, FlagCallingProcess, STD, ax_GetFlagCallingProcess, PLAIN, ax_SetFlagCallingProcess, 0, 0) \
    X(INT, FlagToSuppressUvcFitting, STD, ax_GetFlagToSuppressUvcFitting, PLAIN, ax_SetFlagToSuppressUvcFitting, 0, 0) \
    X(INT, FlagToKeepFullBndFaceForFitSurfToBndEdge, STD, ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge, PLAIN, ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge, 0, 0) \
    X(INT, FlagToCheckSmallEdgeInMergeFace, STD, ax_GetFlagToCheckSmallEdgeInMergeFace, PLAIN, ax_SetFlagToCheckSmallEdgeInMergeFace, 0, 0) \
    X(INT, FlagToInitializeToUpdateOrgTol, STD, ax_GetFlagToInitializeToUpdateOrgTol, PLAIN, ax_SetFlagToInitializeToUpdateOrgTol, 0, 0) \
    X(INT, FlagToApproximateAnalyticInReadQox, STD, ax_GetFlagToApproximateAnalyticInReadQox, PLAIN, ax_SetFlagToApproximateAnalyticInReadQox, 2, 0) \
    X(INT, FlagToApproximateFitCurveInHealByExtension, STD, ax_GetFlagToApproximateFitCurveInHealByExtension, PLAIN, ax_SetFlagToApproximateFitCurveInHealByExtension, 0, 0) \
    X(INT, FlagToApproximateFitCurveInAdjustVertex, STD, ax_GetFlagToApproximateFitCurveInAdjustVertex, PLAIN, ax_SetFlagToApproximateFitCurveInAdjustVertex, 0, 0) \
    X(INT, FlagToAddPropertyForCurveApxAnalytic, STD, ax_GetFlagToAddPropertyForCurveApxAnalytic, PLAIN, ax_SetFlagToAddPropertyForCurveApxAnalytic, 0, 0) \
    X(INT, FlagToReturnErrorWhenVtxCalcNotConverged, STD, ax_GetFlagToReturnErrorWhenVtxCalcNotConverged, PLAIN, ax_SetFlagToReturnErrorWhenVtxCalcNotConverged, 0, 0) \
    X(INT, FlagToUseOldRoutineToInsertCurveIntoBadLoop, STD, ax_GetFlagToUseOldRoutineToInsertCurveIntoBadLoop, PLAIN, ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop, 0, 0) \
    X(INT, FlagAutoStitchPreProcessRemoveDuplicateSurface, STD, ax_GetFlagAutoStitchPreProcessRemoveDuplicateSurface, PLAIN, ax_SetFlagAutoStitchPreProcessRemoveDuplicateSurface, 0, 0) \
    X(INT, FlagAutoStitchPreProcessRemoveDuplicateFace, STD, ax_GetFlagAutoStitchPreProcessRemoveDuplicateFace, PLAIN, ax_SetFlagAutoStitchPreProcessRemoveDuplicateFace, 0, 0) \
    X(INT, FlagAutoStitchPreProcessConvertIsolatedSurfaceToFace, STD, ax_GetFlagAutoStitchPreProcessConvertIsolatedSurfaceToFace, PLAIN, ax_SetFlagAutoStitchPreProcessConvertIsolatedSurfaceToFace, 1, 0) \
    X(INT, FlagAutoStitchPostProcessAdvancedTrim, STD, ax_GetFlagAutoStitchPostProcessAdvancedTrim, PLAIN, ax_SetFlagAutoStitchPostProcessAdvancedTrim, 1, 0) \
    X(INT, FlagToAvoidIncreasingVSGap, STD, ax_GetFlagToAvoidIncreasingVSGap, PLAIN, ax_SetFlagToAvoidIncreasingVSGap, 1, 0) \
    X(INT, FlagToCleanInMergeShortCurveConnectExtended, STD, ax_GetFlagToCleanInMergeShortCurveConnectExtended, PLAIN, ax_SetFlagToCleanInMergeShortCurveConnectExtended, 0, 0) \
    X(INT, FlagToCreateUvWithHealingTol, STD, ax_GetFlagToCreateUvWithHealingTol, PLAIN, ax_SetFlagToCreateUvWithHealingTol, 0, 0) \
    X(INT, FlagToFitWithSmallTolForAnalyticSurface, STD, ax_GetFlagToFitWithSmallTolForAnalyticSurface, PLAIN, ax_SetFlagToFitWithSmallTolForAnalyticSurface, 0, 0) \
    X(INT, FlagToSpecifyMarginInTrimSurf, STD, ax_GetFlagToSpecifyMarginInTrimSurf, PLAIN, ax_SetFlagToSpecifyMarginInTrimSurf, 0, 0) \
    X(INT, FlagToTrimSurfPreciselyAboutRotationDir, STD, ax_GetFlagToTrimSurfPreciselyAboutRotationDir, PLAIN, ax_SetFlagToTrimSurfPreciselyAboutRotationDir, 0, 0) \
    X(INT, FlagNoFillHoleInRemoveSliverFace, STD_UPPER, ax_GetFlagNoFillHoleInRemoveSliverFace, PLAIN, ax_SetFlagNoFillHoleInRemoveSliverFace, 0, 0) \
    X(INT, FlagWriteInfoCurveMove, STD_UPPER, ax_GetFlagWriteInfoCurveMove, PLAIN, ax_SetFlagWriteInfoCurveMove, 0, 0) \
    X(INT, FlagQuitMovingIsolatedEdge, STD_UPPER, ax_GetFlagQuitMovingIsolatedEdge, PLAIN, ax_SetFlagQuitMovingIsolatedEdge, 0, 0) \
    X(INT, FlagWriteModificationLog, STD_UPPER, ax_GetFlagWriteModificationLog, PLAIN, ax_SetFlagWriteModificationLog, 0, 0) \
    X(INT, FlagToAvoidCreatingSmallElement, STD, ax_GetFlagToAvoidCreatingSmallElement, PLAIN, ax_SetFlagToAvoidCreatingSmallElement, 0, 0) \
    X(INT, FlagToExtendSurfInRemovingEdge, STD, ax_GetFlagToExtendSurfInRemovingEdge, PLAIN, ax_SetFlagToExtendSurfInRemovingEdge, 0, 0) \
    X(INT, FlagToMergeShellInStitchEdges, STD, ax_GetFlagToMergeShellInStitchEdges, PLAIN, ax_SetFlagtoMergeShellInStitchEdges, 1, 1) \
    X(INT, FlagToBreakFaceInAvoidingSpherePole, STD, ax_GetFlagToBreakFaceInAvoidingSpherePole, PLAIN, ax_SetFlagToBreakFaceInAvoidingSpherePole, 1, 0) \
    X(INT, FlagToUseOldRoutineToCheckSliverFace, STD, ax_GetFlagToUseOldRoutineToCheckSliverFace, PLAIN, ax_SetFlagToUseOldRoutineToCheckSliverFace, 0, 0) \
    X(INT, FlagToUseOldRoutineToCalculateUv3d, STD, ax_GetFlagToUseOldRoutineToCalculateUv3d, PLAIN, ax_SetFlagToUseOldRoutineToCalculateUv3d, 0, 0) \
    X(INT, FlagToAvoidErrorInParasolidCheck, STD, ax_GetFlagToAvoidErrorInParasolidCheck, PLAIN, ax_SetFlagToAvoidErrorInParasolidCheck, 0, 0) \
    X(INT, ModelFlagToSkipSavingVSGap, STD, ax_GetModelFlagToSkipSavingVSGap, PLAIN, ax_SetModelFlagToSkipSavingVSGap, 0, 0) \
    X(INT, ModelFlagToKeepRevSrfCptInExporting, STD, ax_GetModelFlagToKeepRevSrfCptInExporting, PLAIN, ax_SetModelFlagToKeepRevSrfCptInExporting, 0, 0) \
    X(INT, FlagToClearMeshOnReplaceSurface, STD, ax_GetFlagToClearMeshOnReplaceSurface, PLAIN, ax_SetFlagToClearMeshOnReplaceSurface, 1, 0) \
    X(INT, FlagToKeepSurfaceAnalytic, STD, ax_GetFlagToKeepSurfaceAnalytic, PLAIN, ax_SetFlagToKeepSurfaceAnalytic, 0, 0) \
    X(INT, FlagToSkipShellInterfereInSeparatingOuterShell, STD, ax_GetFlagToSkipShellInterfereInSeparatingOuterShell, PLAIN, ax_SetFlagToSkipShellInterfereInSeparatingOuterShell, 0, 0) \
    X(INT, FlagToVerify2ndDerivativeOnGmSfPrp1, STD, ax_GetFlagToVerify2ndDerivativeOnGmSfPrp1, PLAIN, ax_SetFlagToVerify2ndDerivativeOnGmSfPrp1, 1, 1) \
    X(INT, FlagToConvertFromProeToProe, STD, ax_GetFlagToConvertFromProeToProe, PLAIN, ax_SetFlagToConvertFromProeToProe, 0, 0) \
    X(INT, FlagToConvertToNX, STD, ax_GetFlagToConvertToNX, PLAIN, ax_SetFlagToConvertToNX, 0, 0) \
    X(INT, FlagToModifyPlaneSizeMinimally, STD, ax_GetFlagToModifyPlaneSizeMinimally, PLAIN, ax_SetFlagToModifyPlaneSizeMinimally, 0, 0) \
    /* routine */ \
    X(ROUTINE, FncUvCalc, STD, ax_GetFncUvCalc, PLAIN, ax_SetFncUvCalc, uvMkPCr2_2, uvMkPCr2_2)
// clang-format on

#endif
