/*
 * Turns the keys of one configuration section into global switches and into tolerances and
 * settings of the current model. ax_SetSwitchByConfigFile2 runs five steps in a fixed order:
 * exclusive modes, the extended healing group, healing targets, a few combined modes, and a table
 * of single-switch keys, some of them followed by handlers for dependent keys. Later steps write
 * over what earlier ones set, so the order decides the result when keys overlap. st_Reader carries
 * the choice whether reads are recorded. The tolerance functions at the end share st_SetTolerances
 * with the configuration path.
 */
#include "vuq_file/entry_point/ax_SetSwitchByConfigFile.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/ax_SetDefaultColor.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HealingMode.h"
#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/log/processing/ax_LogErrorInfo.h"
#include "vuq_file/entry_point/ax_RecordConfigOption.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ReadAttributeMap.h"
#include "vuq_utility/ax_ReadConfigFile.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuLocale.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const s_acSection = AX_CONFIG_SECTION;
// Error information type of the configuration's messages.
enum : int { AX_ERRINFO_CONFIGURATION = 18 };
// Indices passed to ax_GetModelTolerance and ax_SetModelTolerance, so they have to agree with the
// model's own numbering; 4 is not used here.
enum : int {
    AX_TOL_COINCIDENT = 0,
    AX_TOL_ZERO = 1,
    AX_TOL_FIT = 2,
    AX_TOL_ANGLE = 3,
    AX_TOL_SHORT_CURVE = 5,
    AX_TOL_MERGE = 6,
    AX_TOL_SMALL_SEGMENT = 7,
    AX_TOL_COINCIDENT_MAX = 8,
    AX_TOL_VERTEX = 9
};

// Reads keys of the section, recording them when asked to; each reader
// answers true only for a value that was found and read.
class st_Reader {
public:
    // The choice between recording and plain reading is made once for the life of the reader, so
    // the handlers need not know about it.
    explicit st_Reader(int bRecord) : m_bRecord(bRecord != 0) {}

    bool Int(const char* acKey, int* piValue) const
    {
        // Read into a local first, so the caller's value stays as it was when the key is missing
        // or unreadable. The handlers rely on this when they reuse one variable for several keys.
        int iValue = 0;
        const int iRc = m_bRecord ? ax_RecordConfigOptionInt(nullptr, s_acSection, acKey, &iValue)
                                  : ax_ReadConfigFileInt(s_acSection, acKey, &iValue);
        if (iRc != 0)
            return false;
        *piValue = iValue;
        return true;
    }
    bool Double(const char* acKey, double* pdValue) const
    {
        double dValue = 0.0;
        const int iRc = m_bRecord ? ax_RecordConfigOptionDouble(nullptr, s_acSection, acKey, &dValue)
                                  : ax_ReadConfigFileDouble(s_acSection, acKey, &dValue);
        // "nan" and "inf" are no tolerance, ratio or angle.
        if (iRc != 0 || !std::isfinite(dValue))
            return false;
        *pdValue = dValue;
        return true;
    }
    bool Long(const char* acKey, int* piValue) const
    {
        int iValue = 0;
        const int iRc = m_bRecord ? ax_RecordConfigOptionLong(nullptr, s_acSection, acKey, &iValue)
                                  : ax_ReadConfigFileLong(s_acSection, acKey, &iValue);
        if (iRc != 0)
            return false;
        *piValue = iValue;
        return true;
    }
    // "(r,g,b)" as three integers.
    bool Rgb(const char* acKey, int aiRgb[3]) const
    {
        int ai[3] = {0, 0, 0};
        const int iRc = m_bRecord ? ax_RecordConfigOptionColor2(nullptr, s_acSection, acKey, &ai[0], &ai[1], &ai[2])
                                  : ax_ReadConfigFileColor2(s_acSection, acKey, &ai[0], &ai[1], &ai[2]);
        if (iRc != 0)
            return false;
        // Copied only after the whole colour was read, so the caller never gets part of one.
        for (int i = 0; i < 3; ++i)
            aiRgb[i] = ai[i];
        return true;
    }
    // A text of at most nSize - 1 bytes, cut at a character boundary.
    bool Text(const char* acKey, int nSize, std::string* pstrValue) const
    {
        // The string is used as a raw buffer of nSize zero bytes. A result of -4 is accepted like
        // 0 and the buffer content is used. The copy through c_str() ends at the first zero byte,
        // so the padding does not become part of the value.
        std::string strBuffer(static_cast<size_t>(nSize), '\0');
        const int iRc = m_bRecord ? ax_RecordConfigOptionTextBuffer(nullptr, s_acSection, acKey, nSize, &strBuffer[0])
                                  : ax_ReadConfigFileTextBuffer(s_acSection, acKey, nSize, &strBuffer[0]);
        if (iRc != 0 && iRc != -4)
            return false;
        *pstrValue = strBuffer.c_str();
        return true;
    }
    bool Record() const { return m_bRecord; }

private:
    bool m_bRecord;
};

// A message of the configuration: reported, and stored on the model when
// the options are recorded.
void st_ReportConfigMessage(bool bRecord, const char* acFunction, const char* acMessage)
{
    ax_Warn(acFunction, 0, acMessage);
    if (bRecord && ax_GetModel() != nullptr)
        ax_LogErrorInfo(ax_GetModel(), AX_ERRINFO_CONFIGURATION, 0, nullptr, acMessage);
}

// Answers 0 when ax_GetSwitch leaves the value unset.
int st_GetSwitch(int iSwitch)
{
    int iValue = 0;
    ax_GetSwitch(iSwitch, &iValue);
    return iValue;
}

int32_t st_OrgCad()
{
    int32_t iId = 0;
    ax_GetModelOrgCadId(ax_GetModel(), &iId);
    return iId;
}

int32_t st_DstCad()
{
    int32_t iId = 0;
    ax_GetModelDstCadId(ax_GetModel(), &iId);
    return iId;
}

// A linear search is enough here, as the lists hold a dozen ids at most.
bool st_IsOneOf(int32_t iId, std::initializer_list<int32_t> zIds)
{
    for (int32_t i : zIds)
        if (i == iId)
            return true;
    return false;
}

// The original systems of the Parasolid-family rule.
bool st_IsParasolidSource(int32_t iId)
{
    return st_IsOneOf(iId, {105, 108, 109, 114, 115, 116, 135, 138, 149, 160, 164, 184});
}

bool st_IsCatiaV5Target(int32_t iId)
{
    return iId == 117 || iId == 179;
}

// Sets the tolerances that are given and scales some of those that are not. The first five values
// count as given only above the zero tolerance z. For the last three 0 can be a real value, so
// they count as given when above -z; callers pass -1 for "not given". A value outside its range is
// reported and skipped, and the function still returns 0. Codes 1 to 8 mean that nothing was
// changed, while a code from 11 up can leave the tolerances before it already set.
int st_SetTolerances(int bRecord, double dCoincident, double dFit, double dAngle, double dShortCurve, double dMerge,
                     double dSmallSegment, double dCoincidentMax, double dVertex)
{
    static const char* const acName = "st_SetTolerances";
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(acName, 1, "Model is NULL");
    double z = 0.0, c = 0.0;
    if (ax_GetModelTolerance(pzModel, AX_TOL_ZERO, &z) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(pzModel, AX_TOL_COINCIDENT, &c) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    if (z > c)
        return ax_Fail(acName, 4, "coincident tolerance is zero");
    // The old values are read before the first one is written, so each is scaled once from its
    // value before the call.
    double dOldFit = 0.0, dOldShort = 0.0, dOldMerge = 0.0, dOldSmall = 0.0;
    if (ax_GetModelTolerance(pzModel, AX_TOL_FIT, &dOldFit) != 0)
        return ax_Fail(acName, 5, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(pzModel, AX_TOL_SHORT_CURVE, &dOldShort) != 0)
        return ax_Fail(acName, 6, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(pzModel, AX_TOL_MERGE, &dOldMerge) != 0)
        return ax_Fail(acName, 7, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(pzModel, AX_TOL_SMALL_SEGMENT, &dOldSmall) != 0)
        return ax_Fail(acName, 8, "ax_GetModelTolerance");
    const bool bRecordMsg = bRecord != 0;

    // A new coincident tolerance pulls the dependent ones along by the ratio r. With 0.01 stored
    // and 0.02 given, r is 2, and an old fitting tolerance of 0.004 becomes 0.008 unless a new one
    // is given too.
    const bool bNewCoincident = dCoincident > z;
    // The coincident tolerance is at least z here, and above it when z is
    // 0 only if the model has one; a zero c gives no scaling.
    const double r = bNewCoincident && c > 0.0 ? dCoincident / c : 1.0;
    if (bNewCoincident && ax_SetModelTolerance(pzModel, AX_TOL_COINCIDENT, dCoincident) != 0)
        return ax_Fail(acName, 11, "ax_SetModelTolerance");
    // The coincident tolerance in force from here on. The range checks below use this value, not
    // the one stored before the call.
    const double v = bNewCoincident ? dCoincident : c;

    // With v at 0.01 a fitting tolerance of 0.004 is stored, while 0.007 is reported. A refused
    // value also skips the scaling, so the old fitting tolerance then stays unchanged. Adding z
    // lets a value of exactly half of v pass when z is above 0.
    if (dFit > z) {
        if (dFit < v * 0.5 + z) {
            if (ax_SetModelTolerance(pzModel, AX_TOL_FIT, dFit) != 0)
                return ax_Fail(acName, 21, "ax_SetModelTolerance");
        } else {
            st_ReportConfigMessage(bRecordMsg, acName,
                                   "fitting tolerance must be less than or equal to half of point coincident tolerance");
        }
    } else if (bNewCoincident && ax_SetModelTolerance(pzModel, AX_TOL_FIT, dOldFit * r) != 0) {
        return ax_Fail(acName, 22, "ax_SetModelTolerance");
    }

    // An angle is no length, so it does not follow a new coincident tolerance and changes only
    // when given.
    if (dAngle > z && ax_SetModelTolerance(pzModel, AX_TOL_ANGLE, dAngle) != 0)
        return ax_Fail(acName, 31, "ax_SetModelTolerance");

    // One row for each tolerance that shares the range of 1 to 100 times the coincident one.
    // iCodeSet is returned when storing the given value fails, iCodeScale when storing the scaled
    // old value fails.
    struct st_Ranged {
        double dValue;
        double dOld;
        int iIndex;
        int iCodeSet;
        int iCodeScale;
        const char* acMessage;
    };
    const st_Ranged azRanged[] = {
        {dMerge, dOldMerge, AX_TOL_MERGE, 41, 42,
         "merge tolerance must be 1.0 - 100.0 times larger than point coincident tolerance"},
        {dShortCurve, dOldShort, AX_TOL_SHORT_CURVE, 51, 52,
         "short curve tolerance must be 1.0 - 100.0 times larger than point coincident tolerance"},
    };
    // With v at 0.01 the accepted range runs from 0.01 to 1.0, widened by z at both ends. A value
    // of 2.0 is reported and the stored one stays. Without a given value the old one is scaled,
    // but only if it is above z, so an unset tolerance is not scaled.
    for (const st_Ranged& zRanged : azRanged) {
        if (zRanged.dValue > z) {
            if (zRanged.dValue > v - z && zRanged.dValue < v * 100.0 + z) {
                if (ax_SetModelTolerance(pzModel, zRanged.iIndex, zRanged.dValue) != 0)
                    return ax_Fail(acName, zRanged.iCodeSet, "ax_SetModelTolerance");
            } else {
                st_ReportConfigMessage(bRecordMsg, acName, zRanged.acMessage);
            }
        } else if (bNewCoincident && zRanged.dOld > z &&
                   ax_SetModelTolerance(pzModel, zRanged.iIndex, zRanged.dOld * r) != 0) {
            return ax_Fail(acName, zRanged.iCodeScale, "ax_SetModelTolerance");
        }
    }

    // Here 0 is a usable setting, so the test is against -z, and a value closer to 0 than z is
    // stored as exactly 0. -1 fails the test and leads to the scaling branch.
    if (dSmallSegment > -z) {
        const double dSmall = std::fabs(dSmallSegment) < z ? 0.0 : dSmallSegment;
        if (dSmall < v * 0.5 + z) {
            if (ax_SetModelTolerance(pzModel, AX_TOL_SMALL_SEGMENT, dSmall) != 0)
                return ax_Fail(acName, 61, "ax_SetModelTolerance");
        } else {
            st_ReportConfigMessage(bRecordMsg, acName,
                                   "small segment tolerance must be less than equal to half of point coincident tolerance");
        }
    } else if (bNewCoincident && ax_SetModelTolerance(pzModel, AX_TOL_SMALL_SEGMENT, dOldSmall * r) != 0) {
        return ax_Fail(acName, 62, "ax_SetModelTolerance");
    }

    // Same sign rule as for the small segment, but without range check or scaling: when not given,
    // these two keep their stored values even if the coincident tolerance changes.
    if (dCoincidentMax > -z &&
        ax_SetModelTolerance(pzModel, AX_TOL_COINCIDENT_MAX, std::fabs(dCoincidentMax) < z ? 0.0 : dCoincidentMax) != 0)
        return ax_Fail(acName, 71, "ax_SetModelTolerance");
    if (dVertex > -z && ax_SetModelTolerance(pzModel, AX_TOL_VERTEX, std::fabs(dVertex) < z ? 0.0 : dVertex) != 0)
        return ax_Fail(acName, 81, "ax_SetModelTolerance");
    return 0;
}

// Keys that give one switch the integer value, in the order they are read.
struct st_SwitchKey {
    const char* acKey;
    int iSwitch;
};

// The order is part of the behaviour. Two pairs of keys share a switch, "RemoveIsoInfplane" with
// "RemoveIsoPlane" and "CheckTFaceSence" with "CheckTFaceSense"; when both keys of a pair are
// given, the later row wins. The names are looked up as written, so changing a spelling changes
// which key of the file is found.
const st_SwitchKey s_azSwitchKeys[] = {
    {"AdjustSeamOfRevolutionSurface", AX_SW_ADJUST_REVSRF_SEAM},
    {"AdjustSeamOfRevolutionSurfaceInHealing", AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING},
    {"ApproximateCurve", AX_SW_APPROXIMATE_CRV},
    {"ApproximateLinearCurve", AX_SW_APP_CURVE_INTO_LINE},
    {"ApproximateSurface", AX_SW_APPROXIMATE_SRF},
    {"NeedApxForC2Continuity", AX_SW_NEED_APX_FOR_C2_CONTINUITY},
    {"CalculateVertex", AX_SW_CALCULATE_VERTEX},
    {"RecoverIllegalVertexCod", AX_SW_RECOVER_ILLEGAL_VTX_COD},
    {"CleanSelfIntersectingLoop", AX_SW_DIVIDE_SELFINT_FACE},
    {"ConvertSurfaceToFace", AX_SW_ISOSUR_TO_FACE},
    {"CopyDisplayedEdge", AX_SW_COPY_CRV_SHOW},
    {"CopyDisplayedSurface", AX_SW_COPY_SUR_SHOW},
    {"DivideCreaseCurve", AX_SW_DIVIDE_CREASE_CRV},
    {"DivideCreaseSurface", AX_SW_DIVIDE_CREASE_SRF},
    {"LimitOrderCurve", AX_SW_APX_LMT_CRV_ORD},
    {"LimitOrderSurface", AX_SW_APX_LMT_SRF_ORD},
    {"DivideLargeSurface", AX_SW_DIVIDE_LARGE_SF},
    {"MakeFaceIsolated", AX_SW_COLLAPSE_SKIN_GROUP},
    {"RemoveDuplicateEdge", AX_SW_REMOVE_DPL_EDGE},
    {"RemoveKnotFromCurve", AX_SW_REMOVE_CRV_KNOT},
    {"RemoveKnotFromSurface", AX_SW_REMOVE_SRF_KNOT},
    {"RemoveNonSolids", AX_SW_REMOVE_NON_SOLID_ELM},
    {"RemoveIsoInfplane", AX_SW_REMOVE_ISO_PLANE},
    {"RemoveIsoPlane", AX_SW_REMOVE_ISO_PLANE},
    {"ResetBezierKnot", AX_SW_RESET_BEZIER_KNOT},
    {"SeparateWireframeGroup", AX_SW_SEPARATE_WFG},
    {"DivideClosedFace", AX_SW_DIVIDE_CLOSED_FACE},
    {"DivideClosedCurve", AX_SW_DIVIDE_CLOSED_CURVE},
    {"DivideClosedSurface", AX_SW_DIVIDE_CLOSED_SURFACE},
    {"TrimSurface", AX_SW_TRIM_SURFACE},
    {"TrimRevolutionSurface", AX_SW_CONTROL_REVSRF_TRIM},
    {"VolumeToBody", AX_SW_VOLUME_TO_BODY},
    {"PromoteAttribute", AX_SW_PROMOTE_ATTRIBUTE},
    {"VolumePropertyToBodyProperty", AX_SW_VOLUME_PROPERTY_TO_BODY_PROPERTY},
    {"AutoStitch", AX_SW_STITCH_FREE_EDGE},
    {"CleanNonmanifoldEdge", AX_SW_CLEAN_NON_MANIFOLD_EDGE},
    {"UnstitchGapEdge", AX_SW_UNSTITCH_GAP_EDGE},
    {"ConnectG1Edges", AX_SW_CONNECT_TAN_CRV},
    {"KeepVertexInConnectG1Edges", AX_SW_CONNECT_TAN_CRV_KEEP_VTX},
    {"ConnectG1FreeEdges", AX_SW_CONNECT_TAN_FREE_EDGE},
    {"CleanFacesDuplicatePartly", AX_SW_CLEAN_FACES_DUPLICATE_PARTLY},
    {"ConstrainFreeEdges", AX_SW_CONSTRAIN_FREE_EDGES},
    {"RecalculateCircle", AX_SW_CHECK_AN_CRV},
    {"DivideCurveWithHighCurvature", AX_SW_BREAK_HIGH_CURVATURE_CRV},
    {"RecalculateSurfaceWithHighCurvature", AX_SW_RECALC_HIGH_CURVATURE_SRF},
    {"CheckSurfaceType", AX_SW_CHECK_SRF_TYPE},
    {"CheckCurveType", AX_SW_CHECK_CRV_TYPE},
    {"RetrimSurfaceWithFoldedBoundary", AX_SW_TRIM_SURFACE_BOUNDARY_REVERSAL},
    {"ExtendSurfaceBoundaryNearEdge", AX_SW_EXTEND_SURF_NEAR_EDGE},
    {"CreateSkinGroup", AX_SW_CREATE_SKIN_GROUP},
    {"RecreateVolume", AX_SW_RECREATE_VOLUME},
    {"RecreateShell", AX_SW_RECREATE_SHELL},
    {"KeepG1Continuity", AX_SW_KEEP_G1_CONTINUITY},
    {"BreakCuspUvc", AX_SW_BREAK_CUSP_IN_UVC},
    {"BreakAssembly", AX_SW_BREAK_ASSEMBLY},
    {"CopyNameBetweenVolumeAndBody", AX_SW_CHOOSE_PART_NAME},
    {"CleanMirrorAssembly", AX_SW_COPY_MIRROR_INSTANCE},
    {"HealPartwise", AX_SW_PART_WISE_CNV},
    {"ReplaceObjectName", AX_SW_REPLACE_OBJECT_NAME},
    {"ReplacePartName", AX_SW_REPLACE_PART_NAME},
    {"ReplacePartNumber", AX_SW_REPLACE_PART_NUMBER},
    {"NonSeamSphere", AX_SW_NON_SEAM_SPHERE},
    {"MergeShortCurve", AX_SW_MERGE_SHORT_CURVE},
    {"RemoveSmallFace", AX_SW_REMOVE_SMALL_FACE},
    {"RemoveUnchangedElm", AX_SW_REMOVE_UNCHANGED_ELM},
    {"CreateAxisLineForRevolution", AX_SW_CREATE_AXIS_REV},
    {"ForceDefaultColorToAll", AX_SW_FORCE_DEFAULT_COLOR_TO_ALL},
    {"RemoveSeamEdge", AX_SW_WRITE_SEAM_CURVE},
    {"KeepOriginalTolerance", AX_SW_CHECK_ORG_TOL},
    {"RemoveEmptyBody", AX_SW_REMOVE_EMPTY_BODY},
    {"NoProjectFreeEdgeOnSelfIntFace", AX_SW_NO_PROJECT_FREE_EDGE_ON_SELFINT_FACE},
    {"DivideCreaseCurveCXDiscontinuity", AX_SW_DIVIDE_CREASE_CRV_CX_DISCONTINUITY},
    {"LimitSrfTypeGeneral", AX_SW_LIMIT_SRF_TYPE_NURBS},
    {"ResetBadUvc", AX_SW_RESET_BAD_UVC},
    {"ResetSurRational", AX_SW_RESET_SUR_RATIONAL},
    {"ResetCrvRational", AX_SW_RESET_CRV_RATIONAL},
    {"KeepOriginalShellOpenClose", AX_SW_KEEP_ORG_SHL_OPCL},
    {"UseExtendedAssembly", AX_SW_USE_EXTENDED_ASSEMBLY},
    {"FitSurfaceToBoundaryEdges", AX_SW_FIT_SRF_TO_BND_EDGE},
    {"RemoveDegeneratedSurface", AX_SW_REMOVE_DEGEN_SURFACE},
    {"ExtendSurfacePoleCutoff", AX_SW_EXTEND_SURF_POLE_CUTOFF},
    {"IgnoreManyControlPoint", AX_SW_IGNORE_MANY_CPT},
    {"NoCheckControlPointDuplicate", AX_SW_NO_CHK_CPT_DUP},
    {"RemoveSmallShell", AX_SW_REMOVE_SMALL_SHELL},
    {"MaxPatchRevolution", AX_SW_MAX_PATCH_REV},
    {"ChangeConeAxisDirection", AX_SW_CHANGE_CONE_AXIS_DIR},
    {"RevolutionSurfaceControlPointStyle", AX_SW_REVSRF_CPT_STYLE},
    {"ModifyRevolutionSurfaceNormal", AX_SW_MODIFY_REV_SURFACE_NORMAL},
    {"RotateUvDirection", AX_SW_ROTATE_UV_DIR},
    {"TabulatedCylinderUvDirection", AX_SW_TABCYL_UV_DIR},
    {"RequiredCurveContinuity", AX_SW_REQUIRED_CRV_CONTINUITY},
    {"RequiredSurfaceContinuity", AX_SW_REQUIRED_SRF_CONTINUITY},
    {"CheckTFaceSence", AX_SW_CHECK_TFACE_SENSE},
    {"CheckTFaceSense", AX_SW_CHECK_TFACE_SENSE},
    {"ModifyUvShape", AX_SW_MODIFY_UV_SHAPE},
    {"CreateUvCurve", AX_SW_UV_WRITE_SWITCH},
    {"CleanRevolutionSurface", AX_SW_CLEAN_REVSRF},
    {"ExtendSurfaceUvcCptOutRange", AX_SW_EXTEND_SURF_UVC_CPT_OUT_RANGE},
    {"MergeSkinVolume", AX_SW_MERGE_SKIN_VOLUME},
    {"MergeFilletCornerFaces", AX_SW_MERGE_FILLET_CORNER_FACES},
    {"CalculateVolume", AX_SW_CALCULATE_VOLUME},
    {"AvoidAnalyticSurface", AX_SW_AVOID_ANALYTIC_SURFACE},
    {"AvoidFlatCone", AX_SW_AVOID_FLAT_CONE},
    {"CleanSelfIntersectingCurve", AX_SW_DIVIDE_SELFINT_CURVE},
    {"ExtendSurfaceUvParallel", AX_SW_EXTEND_SURF_UV_PARALLEL},
    {"RecalcSrfLargeDeviationFromOriginal", AX_SW_RECALC_SRF_LARGE_DEVIATION_FROM_ORG},
    {"CheckQualityInFittingSrf", AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY},
    {"CheckPointInFittingSrf", AX_SW_CHECK_POINT_IN_FITTING_SRF},
    {"ModifyG1Continuity", AX_SW_MODIFY_G1_CONTINUITY},
    {"AvoidGeomNegativeWeight", AX_SW_AVOID_GEOM_NEGATIVE_WEIGHT},
    {"FixFacesAcuteConnection", AX_SW_FIX_FACES_ACUTE_CONNECTION},
};

// A key that is missing or unreadable leaves the switch as the earlier steps or the defaults set
// it.
void st_SetSwitchKey(const st_Reader& zRead, const char* acKey, int iSwitch)
{
    int iValue = 0;
    if (zRead.Int(acKey, &iValue))
        ax_SetSwitch(iSwitch, iValue);
}

// Changes only the given bit and keeps the rest of the switch: with bit 0x2, a value of 1 becomes
// 3 when switched on and 3 becomes 1 when switched off.
void st_SetBit(int iSwitch, int iBit, bool bOn)
{
    const int iValue = st_GetSwitch(iSwitch);
    ax_SetSwitch(iSwitch, bOn ? (iValue | iBit) : (iValue & ~iBit));
}

// ---- the keys that do more than set one switch, by the key they follow ----

// A real that is taken only strictly between the bounds.
bool st_DoubleIn(const st_Reader& zRead, const char* acKey, double dLow, double dHigh, double* pdValue)
{
    // Both bounds are excluded, so with 0.0 and 2.0 neither 0 nor 2 is taken. On refusal the
    // output keeps its old value.
    double dValue = 0.0;
    if (!zRead.Double(acKey, &dValue) || !(dValue > dLow && dValue < dHigh))
        return false;
    *pdValue = dValue;
    return true;
}

bool st_Positive(const st_Reader& zRead, const char* acKey, double* pdValue)
{
    // HUGE_VAL is infinity here, so the upper bound shuts out no finite number, and only 0 and
    // negative values are refused.
    return st_DoubleIn(zRead, acKey, 0.0, HUGE_VAL, pdValue);
}

void st_AfterDivideCreaseCurve(const st_Reader& zRead)
{
    // The key is read before the model is tested, so a recording reader asks for it even without a
    // current model. The other handlers keep to the same order in their conditions.
    double dValue = 0.0;
    if (st_DoubleIn(zRead, "CurveWithG2GapTol", 0.0, 2.0, &dValue) && ax_GetModel() != nullptr)
        ax_SetMinG2GapCrvSeg(ax_GetModel(), dValue);
}

void st_AfterDivideCreaseSurface(const st_Reader& zRead)
{
    double dValue = 0.0;
    if (st_DoubleIn(zRead, "SurfaceWithG2GapTol", 0.0, 2.0, &dValue) && ax_GetModel() != nullptr)
        ax_SetMinG2GapSrfPatch(ax_GetModel(), dValue);
    // This key sets a global switch and needs no model, unlike the one before it.
    int iValue = 0;
    if (zRead.Int("KeepRemovedInfo", &iValue))
        ax_SetSwitch(AX_SW_WRITE_REMOVED_ATTR, iValue);
}

void st_AfterLimitOrderSurface(const st_Reader& zRead)
{
    // 0 and negative numbers are ignored, so the key cannot be used to clear the limit.
    int iValue = 0;
    if (zRead.Long("LimitNumOfSurfaceControlPoints", &iValue) && iValue > 0 && ax_GetModel() != nullptr)
        ax_SetMaxNumSrfCpt(ax_GetModel(), iValue);
}

void st_AfterDivideCurveWithHighCurvature(const st_Reader& zRead)
{
    double dValue = 0.0;
    if (zRead.Double("CurveWithHighCurvatureTol", &dValue) && ax_GetModel() != nullptr)
        ax_SetModelMinCurvatureRadiusCrv(ax_GetModel(), dValue);
}

void st_AfterRecalculateSurfaceWithHighCurvature(const st_Reader& zRead)
{
    double dValue = 0.0;
    if (zRead.Double("SurfaceWithHighCurvatureTol", &dValue) && ax_GetModel() != nullptr)
        ax_SetModelMinCurvatureRadiusSrf(ax_GetModel(), dValue);
}

void st_AfterCheckSurfaceType(const st_Reader& zRead)
{
    int iValue = 0;
    if (zRead.Int("KeepSurfaceAnalytic", &iValue) && ax_GetModel() != nullptr)
        ax_SetFlagToKeepSurfaceAnalytic(ax_GetModel(), iValue);
}

void st_AfterMergeFilletCornerFaces(const st_Reader& zRead)
{
    // Pairs a key with the model setter that takes its value, so a further positive setting needs
    // only a new row.
    struct st_Setting {
        const char* acKey;
        void (*pfSet)(_AX_MODEL*, double);
    };
    static const st_Setting s_azSettings[] = {
        {"MergeFilletCornerCheckRadiusMin", ax_SetMergeFilletCornerCheckRadiusMin},
        {"MergeFilletCornerCheckRadiusMax", ax_SetMergeFilletCornerCheckRadiusMax},
        {"MergeFilletCornerApproximateTol", ax_SetMergeFilletCornerApxTol},
        {"MergeFilletCornerRadiusTol", ax_SetMergeFilletCornerRadiusCoincTol},
        {"MergeFilletCornerAngleTol", ax_SetMergeFilletCornerAngleTol},
        {"MergeFilletCornerFitTol", ax_SetMergeFilletCornerFitTol},
    };
    // The keys are read even when the model is null; only the setters are skipped.
    _AX_MODEL* pzModel = ax_GetModel();
    double dValue = 0.0;
    for (const st_Setting& zSetting : s_azSettings)
        if (st_Positive(zRead, zSetting.acKey, &dValue) && pzModel != nullptr)
            zSetting.pfSet(pzModel, dValue);
    int aiRgb[3] = {0, 0, 0};
    if (zRead.Rgb("MergeFilletCornerMergedFaceColor", aiRgb) && pzModel != nullptr)
        ax_SetMergeFilletCornerColor(pzModel, aiRgb[0], aiRgb[1], aiRgb[2]);
    if (zRead.Rgb("MergeFilletCornerNotMergedFaceColor", aiRgb) && pzModel != nullptr)
        ax_SetNoMergeFilletCornerColor(pzModel, aiRgb[0], aiRgb[1], aiRgb[2]);
}

void st_AfterCalculateVolume(const st_Reader& zRead)
{
    double dValue = 0.0;
    if (st_Positive(zRead, "TolMeshCoincToCalcVolume", &dValue) && ax_GetModel() != nullptr)
        ax_SetTolMeshCoincToCalcVolume(ax_GetModel(), dValue);
    if (st_Positive(zRead, "TolMeshAngleToCalcVolume", &dValue) && ax_GetModel() != nullptr)
        ax_SetTolMeshAngleToCalcVolume(ax_GetModel(), dValue);
}

void st_AfterAvoidFlatCone(const st_Reader& zRead)
{
    // Taken only strictly between 0 and 90, so neither limit can be set.
    double dValue = 0.0;
    if (st_DoubleIn(zRead, "TolAngleFlatCone", 0.0, 90.0, &dValue) && ax_GetModel() != nullptr)
        ax_SetAngleTolCheckFlatCone(ax_GetModel(), dValue);
}

void st_AfterModifyG1Continuity(const st_Reader& zRead)
{
    _AX_MODEL* pzModel = ax_GetModel();
    // The two bounds are read apart from the stored pair, since either key may be given alone.
    double dLowerIn = 0.0, dUpperIn = 0.0;
    const bool bLower = st_Positive(zRead, "TolCheckFacesG1Lower", &dLowerIn);
    const bool bUpper = st_Positive(zRead, "TolCheckFacesG1Upper", &dUpperIn);
    if (pzModel == nullptr || (!bLower && !bUpper))
        return;
    double dLower = 0.0, dUpper = 0.0;
    // The bound that was not given comes from the model. With a stored pair of 1 and 5, a file
    // that gives only an upper bound of 0.5 would make the pair 1 and 0.5; this fails the test
    // below and the stored pair stays.
    ax_GetModelTolCheckFacesG1ToBeModified(pzModel, &dLower, &dUpper);
    if (bLower)
        dLower = dLowerIn;
    if (bUpper)
        dUpper = dUpperIn;
    // The pair is stored only while the lower bound stays below the upper.
    if (dUpper > dLower)
        ax_SetModelTolCheckFacesG1ToBeModified(pzModel, dLower, dUpper);
}

void st_AfterMergeShortCurve(const st_Reader& zRead)
{
    // Has to run after "MergeShortCurve", which overwrites the whole switch. With both keys at 1
    // the switch is first 1, then 3. Without the second key bit 0x2 stays as the first key left
    // it.
    int iValue = 0;
    if (zRead.Int("MergeShortCurveConnect", &iValue))
        st_SetBit(AX_SW_MERGE_SHORT_CURVE, 0x2, iValue != 0);
}

void st_AfterRemoveSmallFace(const st_Reader& zRead)
{
    _AX_MODEL* pzModel = ax_GetModel();
    // Like the connect bit of short curves: bit 0x2 is changed on top of the value that
    // "RemoveSmallFace" has just stored, so the other bits survive.
    int iValue = 0;
    if (zRead.Int("RemoveSmallFaceMerge", &iValue))
        st_SetBit(AX_SW_REMOVE_SMALL_FACE, 0x2, iValue != 0);
    // These two ratios write over the 1.3 and 1.05 that "HealForPDQFromV5ToNX" may have set in the
    // first step.
    double dValue = 0.0;
    if (zRead.Double("RemoveSmallFaceSafeRatio", &dValue) && dValue > 0.0 && pzModel != nullptr)
        ax_SetRemoveSliverFaceSafeRatio(pzModel, dValue);
    if (zRead.Double("DivideSelfIntFaceSafeRatio", &dValue) && dValue > 0.0 && pzModel != nullptr)
        ax_SetDivideSelfIntFaceSafeRatio(pzModel, dValue);
}

void st_AfterCleanFacesDuplicatePartly(const st_Reader& zRead)
{
    // For both keys an odd value such as 1 or 3 also turns on AX_SW_CLEAN_NON_MANIFOLD_EDGE, while
    // 2 does not. "CleanNonmanifoldEdge" comes earlier in the table, so a 0 given there is
    // overwritten by this.
    int iValue = 0;
    if (zRead.Int("RemoveDuplicateSurface", &iValue)) {
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, iValue);
        if (iValue % 2 != 0)
            ax_SetSwitch(AX_SW_CLEAN_NON_MANIFOLD_EDGE, 1);
    }
    if (zRead.Int("RemoveDuplicateFace", &iValue)) {
        ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, iValue);
        if (iValue % 2 != 0)
            ax_SetSwitch(AX_SW_CLEAN_NON_MANIFOLD_EDGE, 1);
    }
}

void st_AfterAutoStitch(const st_Reader& zRead)
{
    int iValue = 0;
    _AX_MODEL* pzModel = ax_GetModel();
    double dValue = 0.0;
    if (zRead.Double("AutoStitchTol", &dValue) && pzModel != nullptr)
        ax_SetAutoStitchTolerance(pzModel, dValue);
    // Integer counterpart of the setting table for fillet corners: each key found is handed to its
    // setter unchanged.
    struct st_Flag {
        const char* acKey;
        void (*pfSet)(_AX_MODEL*, int32_t);
    };
    static const st_Flag s_azFlags[] = {
        {"ConvertIsolatedSurfaceToFaceInStitch", ax_SetFlagAutoStitchPreProcessConvertIsolatedSurfaceToFace},
        {"RemoveDuplicatedSurfaceInStitch", ax_SetFlagAutoStitchPreProcessRemoveDuplicateSurface},
        {"RemoveDuplicatedFaceInStitch", ax_SetFlagAutoStitchPreProcessRemoveDuplicateFace},
        {"AdvancedTrimInStitch", ax_SetFlagAutoStitchPostProcessAdvancedTrim},
    };
    for (const st_Flag& zFlag : s_azFlags)
        if (zRead.Int(zFlag.acKey, &iValue) && pzModel != nullptr)
            zFlag.pfSet(pzModel, iValue);
    // The stitch switch tested here has just been set by "AutoStitch", the key this handler
    // follows; with stitching off the request has no effect.
    if (zRead.Int("OutputFreeEdgeInfoAfterStitch", &iValue) && iValue == 1 &&
        st_GetSwitch(AX_SW_STITCH_FREE_EDGE) != 0 && pzModel != nullptr) {
        // Only bit 0x20 is added to the flags stored on the model, so error information asked for
        // elsewhere stays on.
        int32_t iExtend = 0;
        ax_GetSwitchExtendErrorInfo(pzModel, &iExtend);
        ax_SetSwitchExtendErrorInfo(pzModel, iExtend | 0x20);
    }
}

void st_AfterBreakCuspUvc(const st_Reader& zRead)
{
    _AX_MODEL* pzModel = ax_GetModel();
    // Both angles are taken only strictly between 0 and 90; other values leave the model's angle
    // unchanged.
    double dValue = 0.0;
    if (zRead.Double("TolBreakCuspUvc", &dValue) && dValue > 0.0 && dValue < 90.0 && pzModel != nullptr)
        ax_SetAngleTol4BreakingUvc(pzModel, dValue);
    if (zRead.Double("TolCuspUvc4OnBoundaryCheck", &dValue) && dValue > 0.0 && dValue < 90.0 && pzModel != nullptr)
        ax_SetAngleTol4CheckingBoundary(pzModel, dValue);
}

void st_AfterCleanMirrorAssembly(const st_Reader& zRead)
{
    // The numbers of the key and of the switch are crossed: 1 in the file gives 2, 2 gives 1, and
    // any other value gives 0.
    int iValue = 0;
    if (zRead.Int("CreateTopAssembly", &iValue))
        ax_SetSwitch(AX_SW_PUT_ALL_UNDER_TOP_ASSM, iValue == 1 ? 2 : iValue == 2 ? 1 : 0);
    std::string strName;
    // The buffer of 81 lets the reader return up to 80 bytes, and the name is then shortened to
    // 79. An empty name leaves the model's name as it is.
    if (zRead.Text("TopAssemblyName", 81, &strName)) {
        if (strName.size() > 79)
            strName.resize(79);
        if (!strName.empty() && ax_GetModel() != nullptr)
            ax_SetModelNewTopAssemblyName(ax_GetModel(), strName.c_str());
    }
}

void st_Tolerances(const st_Reader& zRead)
{
    // The order has to match the parameters of st_SetTolerances, because the values are passed on
    // by position.
    static const char* const s_aacKey[] = {"PointCoincidentTolerance", "FitTolerance",       "AngleTolerance",
                                           "ShortCurveTolerance",      "MergeTolerance",     "SmallSegmentTolerance",
                                           "CoincidentMaxTolerance",   "VertexTolerance"};
    // -1 stands for "not given", and a failed read puts it back.
    double adValue[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    for (int i = 0; i < 8; ++i)
        if (!zRead.Double(s_aacKey[i], &adValue[i]))
            adValue[i] = -1.0;
    // The zero tolerance is needed to tell a given value from -1. Without a model, or without that
    // tolerance, the keys have been read but nothing is set.
    double z = 0.0;
    if (ax_GetModel() == nullptr || ax_GetModelTolerance(ax_GetModel(), AX_TOL_ZERO, &z) != 0)
        return;
    // Skips the call when the file has no tolerance key that counts, so a plain configuration
    // causes neither writes nor warnings.
    bool bAny = false;
    for (double d : adValue)
        bAny = bAny || d > -z;
    // A failure is only warned about, and the keys that follow are still read.
    if (bAny && st_SetTolerances(zRead.Record() ? 1 : 0, adValue[0], adValue[1], adValue[2], adValue[3], adValue[4],
                                 adValue[5], adValue[6], adValue[7]) != 0)
        ax_Warn("ax_SetSwitchByConfigFile2", 0, "st_SetTolerances");
}

// The keys read between the safe ratios of small-face removal and
// "RemoveUnchangedElm".
void st_AfterRemoveSmallFaceTolerances(const st_Reader& zRead)
{
    int iValue = 0;
    if (zRead.Int("CreateUvWithHealingTol", &iValue) && ax_GetModel() != nullptr)
        ax_SetFlagToCreateUvWithHealingTol(ax_GetModel(), iValue);
    // The tolerances are set at this point of the key order, after the first handler of
    // "RemoveSmallFace" and before the later keys.
    st_Tolerances(zRead);
    double dValue = 0.0;
    if (st_Positive(zRead, "ForcedVolumeTolerance", &dValue) && ax_GetModel() != nullptr)
        ax_SetTolVolForced(ax_GetModel(), dValue);
}

void st_AfterCreateAxisLineForRevolution(const st_Reader& zRead)
{
    // The switch and the path are set together, so the attribute map is turned on only when a file
    // is named.
    std::string strPath;
    if (zRead.Text("AttributeMapFile", 261, &strPath) && !strPath.empty()) {
        if (strPath.size() > 260)
            strPath.resize(260);
        ax_SetSwitch(AX_SW_CONV_ATTR_MAP, 1);
        ax_SetAttributeMapFile(strPath.c_str());
    }
    // The second key is read only when the first is found. A value of 1 becomes 0x11, unless the
    // second key is above 0, which keeps it at 1; 0 stays 0 in both cases.
    int iValue = 0;
    if (zRead.Int("CopyVolumeDisplayAttributeToFace", &iValue)) {
        int iNotCopy = 0;
        const bool bNotCopy = zRead.Int("NotCopyVolumeColorToColoredFace", &iNotCopy) && iNotCopy > 0;
        ax_SetSwitch(AX_SW_ASSIGN_COLOR_TO_FACE, iValue != 0 && !bNotCopy ? (iValue | 0x10) : iValue);
    }
    // Ratios of 2 and below or of 50 and above are ignored.
    double dValue = 0.0;
    if (zRead.Double("LimitAspectRatioOfFace", &dValue) && dValue > 2.0 && dValue < 50.0 && ax_GetModel() != nullptr)
        ax_SetFaceLimitAspectRatio(ax_GetModel(), dValue);
}

// The default colours of the element kinds, then the output version.
void st_AfterForceDefaultColorToAll(const st_Reader& zRead)
{
    static const struct {
        const char* acKey;
        int iElementType;
    } s_azDefault[] = {{"SetVolumeDefaultColor", AX_TYPE_VOLUME},
                       {"SetFaceDefaultColor", AX_TYPE_FACE},
                       {"SetTSurfaceDefaultColor", AX_TYPE_TSUR},
                       {"SetEdgeDefaultColor", AX_TYPE_EDGE},
                       {"SetVertexDefaultColor", AX_TYPE_VERTEX}};
    // Each kind is handled on its own: a missing key keeps its default colour, and a bad one costs
    // a warning naming the key while the next kinds are still set.
    for (const auto& z : s_azDefault) {
        int aiRgb[3] = {0, 0, 0};
        if (!zRead.Rgb(z.acKey, aiRgb))
            continue;
        // A component outside 0 to 255 would wrap into another colour.
        unsigned char abRgb[3] = {0, 0, 0};
        // One component out of range spoils the whole colour. For (300,0,0) the mask below would
        // store 44, but bValid is then false and the value is not used.
        bool bValid = true;
        for (int i = 0; i < 3; ++i) {
            bValid = bValid && aiRgb[i] >= 0 && aiRgb[i] <= 255;
            abRgb[i] = static_cast<unsigned char>(aiRgb[i] & 0xff);
        }
        int iColorId = -1;
        if (!bValid || ConvertRgb255ToRgb100(abRgb, &iColorId) != 0) {
            ax_Warn("ax_SetSwitchByConfigFile", 0, z.acKey);
            continue;
        }
        if (ax_SetElementDefaultColor(z.iElementType, iColorId) != 0)
            ax_Warn("ax_SetSwitchByConfigFile", 0, "ax_SetElementDefaultColor");
    }
    // The revision is looked up only when "WriteOldFile" is given, so a revision alone has no
    // effect.
    int iVersion = 0;
    if (zRead.Int("WriteOldFile", &iVersion)) {
        int iRevision = 0;
        if (zRead.Int("WriteOldFileRev", &iRevision))
            ax_SwitchWriteOldFileWithRevision(iVersion, iRevision);
        else
            ax_SwitchWriteOldFile(iVersion);
    }
}

void st_AfterDivideCreaseCurveCXDiscontinuity(const st_Reader& zRead)
{
    // Without this key the switch keeps its value, for example the 1 that "HealForPDQFromUgToV5"
    // may have set.
    int iValue = 0;
    if (!zRead.Int("UseUv3dInHealing", &iValue))
        return;
    ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, iValue);
    // The two factors are the same as those set by "HealForPDQFromUgToV5", and the same pairing of
    // source and target ids is required.
    if (iValue > 0 && st_IsCatiaV5Target(st_DstCad()) && st_IsParasolidSource(st_OrgCad())) {
        ax_SetTolFactor4CalculatingUvGeometry(ax_GetModel(), 0.1);
        ax_SetTolMergeFaceConnectingShortEdge(ax_GetModel(), 0.01);
    }
}

void st_AfterCheckTFaceSense(const st_Reader& zRead)
{
    // Only the value 1 acts, and it replaces what "CheckTFaceSense" has just stored; with 0 that
    // value stays.
    int iValue = 0;
    if (zRead.Int("ModifyFaceDirectionInShell", &iValue) && iValue == 1)
        ax_SetSwitch(AX_SW_CHECK_TFACE_SENSE, 3);
}

void st_AfterAvoidGeomNegativeWeight(const st_Reader& zRead)
{
    // The key counts only for the three target ids listed; for other targets both switches keep
    // their values.
    int iValue = 0;
    if (zRead.Int("TopologyRestrictionForZezirureri", &iValue) && iValue == 1 &&
        st_IsOneOf(st_DstCad(), {121, 166, 167})) {
        ax_SetSwitch(AX_SW_DIVIDE_MANY_LOOP_CV, 1);
        ax_SetSwitch(AX_SW_DIVIDE_MANY_FACE_CV, 1);
    }
}

// The margin of surface trimming: its kind (1 width, 2 ratio) from the type,
// then its size in that kind; a ratio is given in percent.
void st_MarginInTrimSurface(const st_Reader& zRead, _AX_MODEL* pzModel)
{
    // Type 0 selects kind 2 even without a size, while type 1 selects kind 1 only together with a
    // usable size. Type 0 with a size of 5 stores a ratio of 0.05; type 1 with 0.2 stores a width
    // of 0.2.
    int iType = 0;
    const bool bType = zRead.Int("MarginTypeToTrimSurface", &iType);
    double dMargin = 0.0;
    const bool bMargin = zRead.Double("TolTrimSurface", &dMargin) && dMargin >= 0.0;
    if (bType && iType == 0)
        ax_SetFlagToSpecifyMarginInTrimSurf(pzModel, 2);
    else if (bType && iType == 1 && bMargin)
        ax_SetFlagToSpecifyMarginInTrimSurf(pzModel, 1);
    // Without a usable size there is nothing more to store, and a type other than 0 or 1 gives the
    // size no meaning, so it is dropped.
    if (!bMargin || (bType && iType != 0 && iType != 1))
        return;
    // Read back from the model, because without a type key the size belongs to the kind that was
    // already set.
    const int32_t iKind = ax_GetFlagToSpecifyMarginInTrimSurf(pzModel);
    if (iKind == 1)
        ax_SetWidthMarginInTrimSurf(pzModel, dMargin);
    else if (iKind == 2)
        ax_SetRatioMarginInTrimSurf(pzModel, dMargin * 0.01);
}

void st_AfterFixFacesAcuteConnection(const st_Reader& zRead)
{
    // "FixFacesAcuteConnection" is the last row of the key table, so these overrides come after
    // the single keys for the same switches. "MergeCylinders" thus wins over "DivideClosedCurve"
    // and "ConnectG1Edges", and adds its bit to the value given by "RemoveSeamEdge".
    int iValue = 0;
    if (zRead.Int("MergeCylinders", &iValue) && iValue != 0) {
        ax_SetSwitch(AX_SW_DIVIDE_CLOSED_CURVE, 0);
        ax_SetSwitch(AX_SW_CONNECT_TAN_CRV, 2);
        st_SetBit(AX_SW_WRITE_SEAM_CURVE, 0x2, true);
    }
    // Replaces the value of "CreateSkinGroup", which was read earlier.
    if (zRead.Int("PutAllIsolatedFacesIntoOneVolume", &iValue) && iValue != 0)
        ax_SetSwitch(AX_SW_CREATE_SKIN_GROUP, 3);
    // The switches above are global and need no model; the settings from here on are stored on
    // one.
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return;
    st_MarginInTrimSurface(zRead, pzModel);
    // The key and the flag count differently: 0 gives 1, 1 gives 2 and 2 gives 0. Other values
    // leave the flag alone.
    if (zRead.Int("FillSmallHoleType", &iValue) && iValue >= 0 && iValue <= 2)
        ax_SetFlagNoFillHoleInRemoveSliverFace(pzModel, iValue == 0 ? 1 : iValue == 1 ? 2 : 0);
    double dValue = 0.0;
    if (st_Positive(zRead, "TolSurfaceMoveAboutFerguson", &dValue))
        ax_SetLimitSurfMoveInFerguson(pzModel, dValue);
    // Small positive values are raised to 0.00001, so 0.000001 is stored as 0.00001; 0 and
    // negative ones are ignored.
    if (zRead.Double("TolCheckMovingIsolatedEdge", &dValue) && dValue > 0.0)
        ax_SetTolQuitMovingIsolatedEdge(pzModel, dValue < 0.00001 ? 0.00001 : dValue);
    if (zRead.Double("TimeoutToMergeFacesAroundShortEdges", &dValue) && dValue > 0.0)
        ax_SetTimeoutMinuteToMergeFacesAroundShortEdges(pzModel, dValue);
}

// A handler that runs right after the switch of acKey has been read.
struct st_AfterKey {
    const char* acKey;
    void (*pfApply)(const st_Reader&);
};

// A row takes effect only if its key is also in s_azSwitchKeys. A key may have several rows, and
// they run in the order given here: "RemoveSmallFace" first sets its bit and ratios, then the
// tolerances.
const st_AfterKey s_azAfterKeys[] = {
    {"DivideCreaseCurve", st_AfterDivideCreaseCurve},
    {"DivideCreaseSurface", st_AfterDivideCreaseSurface},
    {"LimitOrderSurface", st_AfterLimitOrderSurface},
    {"AutoStitch", st_AfterAutoStitch},
    {"CleanFacesDuplicatePartly", st_AfterCleanFacesDuplicatePartly},
    {"DivideCurveWithHighCurvature", st_AfterDivideCurveWithHighCurvature},
    {"RecalculateSurfaceWithHighCurvature", st_AfterRecalculateSurfaceWithHighCurvature},
    {"CheckSurfaceType", st_AfterCheckSurfaceType},
    {"BreakCuspUvc", st_AfterBreakCuspUvc},
    {"CleanMirrorAssembly", st_AfterCleanMirrorAssembly},
    {"MergeShortCurve", st_AfterMergeShortCurve},
    {"RemoveSmallFace", st_AfterRemoveSmallFace},
    {"RemoveSmallFace", st_AfterRemoveSmallFaceTolerances},
    {"CreateAxisLineForRevolution", st_AfterCreateAxisLineForRevolution},
    {"ForceDefaultColorToAll", st_AfterForceDefaultColorToAll},
    {"DivideCreaseCurveCXDiscontinuity", st_AfterDivideCreaseCurveCXDiscontinuity},
    {"CheckTFaceSense", st_AfterCheckTFaceSense},
    {"MergeFilletCornerFaces", st_AfterMergeFilletCornerFaces},
    {"CalculateVolume", st_AfterCalculateVolume},
    {"AvoidFlatCone", st_AfterAvoidFlatCone},
    {"ModifyG1Continuity", st_AfterModifyG1Continuity},
    {"AvoidGeomNegativeWeight", st_AfterAvoidGeomNegativeWeight},
    {"FixFacesAcuteConnection", st_AfterFixFacesAcuteConnection},
};

// Step 1: the exclusive modes. Read without recording first; when two or
// more are given none applies.
void st_ExclusiveModes(const st_Reader& zRecordRead)
{
    // Counting through a plain reader keeps the options out of the record when the combination is
    // refused.
    const st_Reader zPlain(0);
    int iValue = 0;
    int nModes = 0;
    // The two conversion directions count as one mode together. When the first is on, the second
    // is not even looked up, so giving both is no conflict and the first wins.
    const bool bUgToV5 = zPlain.Int("HealForPDQFromUgToV5", &iValue) && iValue != 0;
    const bool bV5ToNx = !bUgToV5 && zPlain.Int("HealForPDQFromV5ToNX", &iValue) && iValue != 0;
    nModes += bUgToV5 || bV5ToNx ? 1 : 0;
    nModes += zPlain.Int("PerformanceModeForMCIF", &iValue) && iValue != 0 ? 1 : 0;
    nModes += zPlain.Int("MinimalHealing", &iValue) && iValue != 0 ? 1 : 0;
    // For this key 0 is a valid choice, so its presence counts rather than a value other than 0.
    // "MinimalHealing" at 1 with "ParasolidConversionType" at 0 therefore makes two modes, and
    // neither applies.
    nModes += zPlain.Int("ParasolidConversionType", &iValue) && iValue >= 0 && iValue <= 2 ? 1 : 0;
    if (nModes >= 2) {
        st_ReportConfigMessage(zRecordRead.Record(), "ax_SetSwitchByConfigFile2",
                               "cannot set exclusive options more than one.");
        return;
    }
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return;
    const int32_t iOrg = st_OrgCad();
    const int32_t iDst = st_DstCad();
    // Read again through the recording reader. The key is read before the systems are compared, so
    // it is read for recording even if the model's source and target do not fit the mode.
    if (zRecordRead.Int("HealForPDQFromUgToV5", &iValue) && iValue != 0 && st_IsCatiaV5Target(iDst) &&
        st_IsParasolidSource(iOrg)) {
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 3);
        ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 1);
        ax_SetTolFactor4CalculatingUvGeometry(pzModel, 0.1);
        ax_SetTolMergeFaceConnectingShortEdge(pzModel, 0.01);
        ax_SetSwitch(AX_SW_REMOVE_SMALL_FACE, 3);
    } else if (!bUgToV5 && zRecordRead.Int("HealForPDQFromV5ToNX", &iValue) && iValue != 0 &&
               st_IsOneOf(iOrg, {117, 179, 195, 170, 163}) && (iDst == 114 || iDst == 105)) {
        ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, 2);
        // The defaults of that conversion type as for CATIA V5 to NX; the
        // settings below then refine them.
        st_SetSwitchByParasolidConversionType(117, 114);
        // These are only starting values: keys of the later steps, such as "HealEdgeOnFace",
        // "NonSeamSphere" or "LimitOrderCurve", write over them when given.
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 3);
        ax_SetSwitch(AX_SW_REMOVE_SEG_CRV, 2);
        ax_SetSwitch(AX_SW_REMOVE_SEG_SRF, 2);
        ax_SetSwitch(AX_SW_NON_SEAM_SPHERE, 1);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 3);
        ax_SetSwitch(AX_SW_MODIFY_UV_SHAPE, 15);
        ax_SetRemoveSliverFaceSafeRatio(pzModel, 1.3);
        ax_SetDivideSelfIntFaceSafeRatio(pzModel, 1.05);
        ax_SetMaxVertexMovement(pzModel, 0.1);
        ax_SetSwitch(AX_SW_APX_LMT_CRV_ORD, 4);
        ax_SetSwitch(AX_SW_IGNORE_MANY_CPT, 0);
        ax_SetSwitch(AX_SW_LIMIT_SRF_TYPE_NURBS, 192);
        // Sets short curve and merge to 0.01 and small segment to 0.005. The range rule still
        // holds: with a coincident tolerance of 0.02 the two values of 0.01 are reported and
        // skipped. The return code is not used, so a failure here does not stop the mode.
        st_SetTolerances(zRecordRead.Record() ? 1 : 0, -1, -1, -1, 0.01, 0.01, 0.005, -1, -1);
    }
    // The mere presence of the variable, even with an empty value, keeps both casual healing modes
    // of the file from applying.
    const bool bHealCasualEnv = std::getenv("HEAL_CASUAL") != nullptr;
    if (zRecordRead.Int("PerformanceModeForMCIF", &iValue) && iValue != 0 && !bHealCasualEnv) {
        // A mode exists only for two directions, 104 to 117 and back from the 117 group to 104.
        // For other pairs iMode stays 0 and nothing is set.
        int iMode = 0;
        if (iOrg == 104 && iDst == 117)
            iMode = 2;
        else if (st_IsOneOf(iOrg, {117, 179, 195}) && iDst == 104)
            iMode = 3;
        if (iMode != 0) {
            ax_SetSwitch(AX_SW_HEAL_CASUAL, iMode);
            st_SetHealCasualSwitch();
        }
    }
    // When the switch is already 1 the block is skipped, so the settings of minimal healing are
    // not applied a second time.
    if (zRecordRead.Int("MinimalHealing", &iValue) && iValue != 0 && !bHealCasualEnv &&
        st_GetSwitch(AX_SW_HEAL_CASUAL) != 1) {
        ax_SetSwitch(AX_SW_HEAL_CASUAL, 1);
        ax_SetPerformanceModeForMinimalHealing();
        st_SetToleranceForMinimalHealing();
    }
    // The id list of the source rule is applied to the target here. The environment variable takes
    // precedence over the file, and a type already in force is not applied again, which keeps its
    // dependent switches from being reset.
    if (zRecordRead.Int("ParasolidConversionType", &iValue) && iValue >= 0 && iValue <= 2 &&
        std::getenv("PARASOLID_CONVERSION_TYPE") == nullptr && st_IsParasolidSource(iDst) &&
        st_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE) != iValue) {
        ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, iValue);
        st_SetSwitchByParasolidConversionType(iOrg, iDst);
    }
}

// Step 2: the extended healing group, read only while "HealExtended" is
// absent or 0.
void st_HealExtendedGroup(const st_Reader& zRead)
{
    int iValue = 0;
    if (zRead.Int("HealExtended", &iValue) && iValue != 0)
        return;
    st_SetSwitchKey(zRead, "ExtendSurface", AX_SW_EXTEND_SURF);
    st_SetSwitchKey(zRead, "HealEdgeOnFace", AX_SW_HEAL_EDGE_ON_FACE);
    // Comes after "HealEdgeOnFace" and refines it: a value other than 0 forces 3, while 0 only
    // lowers a 3 to 2 and leaves 0, 1 or 2 as they are.
    if (zRead.Int("FitSurfaceToEdges", &iValue)) {
        if (iValue != 0)
            ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 3);
        else if (st_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE) == 3)
            ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 2);
    }
    st_SetSwitchKey(zRead, "InsertEdgeToBadLoop", AX_SW_INSERT_CV_BAD_LOOP);
    st_SetSwitchKey(zRead, "RecalculateIllegalSurface", AX_SW_RECALC_ILLEGAL_SURFACE);
}

// Step 3: the healing defaults of a target system for a model of the
// key's source format.
void st_HealingTargets(const st_Reader& zRead)
{
    // iFormat is compared with the model's destination id, while the value read from the file is
    // the system whose defaults are wanted. "StepHeal" at 114 thus acts only on a model whose
    // destination is 198. Values outside 100 to 199 are ignored.
    static const struct {
        const char* acKey;
        int32_t iFormat;
    } s_azKeys[] = {
        {"IgesHeal", 199}, {"AcisHeal", 102},   {"StepHeal", 198},    {"QoxHeal", 100},
        {"PLMXMLHeal", 194}, {"StepBomHeal", 175}, {"XpdmxmlHeal", 169},
    };
    int iValue = 0;
    for (const auto& zKey : s_azKeys)
        if (zRead.Int(zKey.acKey, &iValue) && iValue >= 100 && iValue <= 199 && ax_GetModel() != nullptr &&
            st_DstCad() == zKey.iFormat)
            st_SetSwitchForAssemblyTarget(zKey.iFormat, iValue);
}

// The keys read after the healing targets and before the single switches.
void st_ModesBeforeTheSwitchKeys(const st_Reader& zRead)
{
    _AX_MODEL* pzModel = ax_GetModel();
    int iValue = 0;
    // One key for a group of settings. A value other than 0 in the high-curvature switch is kept,
    // the other switches are overwritten, and the single keys of the next step can still change
    // them.
    if (zRead.Int("AvoidErrorInParasolidCheck", &iValue) && iValue == 1) {
        if (st_GetSwitch(AX_SW_RECALC_HIGH_CURVATURE_SRF) == 0)
            ax_SetSwitch(AX_SW_RECALC_HIGH_CURVATURE_SRF, 1);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 3);
        ax_SetSwitch(AX_SW_FIX_FACES_ACUTE_CONNECTION, 1);
        ax_SetSwitch(AX_SW_REMOVE_SMALL_SHELL, 1);
        if (pzModel != nullptr) {
            ax_SetRemoveShortEdgeSafeRatio(pzModel, 1.03);
            ax_SetFlagToAvoidErrorInParasolidCheck(pzModel, 1);
        }
    }
    // The key acts only for target 104 and only while the environment variable of the same purpose
    // is absent. As with the other modes, the presence of the variable counts, not its value.
    if (zRead.Int("ConvertIntoProeWithSimpOff", &iValue) && iValue == 1 && pzModel != nullptr &&
        st_DstCad() == 104 && std::getenv("CONVERT_INTO_PROE_WITH_SIMP_OFF") == nullptr) {
        ax_SetSwitch(AX_SW_CONVERT_INTO_PROE_WITH_SIMP_OFF, 1);
        st_SetSwitchForProeWithSimpOff();
    }
    // Same pattern as the mode above, for three target ids; the source id is passed on as well, so
    // the settings can depend on it.
    if (zRead.Int("ConvertIntoZEZirureriAsNURBS", &iValue) && iValue == 1 && pzModel != nullptr &&
        st_IsOneOf(st_DstCad(), {121, 166, 167}) && std::getenv("CONVERT_INTO_ZEZIRURERI_AS_NURBS") == nullptr) {
        ax_SetSwitch(AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS, 1);
        st_SetSwitchForZezirureriAsNurbs(st_OrgCad(), st_DstCad());
    }
}

} // namespace

// The plain form: the same settings, with no option recorded.
void ax_SetSwitchByConfigFile()
{
    ax_SetSwitchByConfigFile2(0);
}

void ax_SetSwitchByConfigFile2(int bRecord)
{
    // Numbers of the file are read in the "C" locale.
    KxuAutoRestoreLocale zLocale;
    // One reader serves all steps, so either every step gets the recording choice or none does.
    const st_Reader zRead(bRecord);
    st_ExclusiveModes(zRead);
    st_HealExtendedGroup(zRead);
    st_HealingTargets(zRead);
    st_ModesBeforeTheSwitchKeys(zRead);
    // The handlers of a key run before the next key is read. Some of them depend on this, as they
    // change single bits of the switch just set or replace values of earlier rows.
    for (const st_SwitchKey& zKey : s_azSwitchKeys) {
        st_SetSwitchKey(zRead, zKey.acKey, zKey.iSwitch);
        // The whole table is searched without stopping at the first match, since one key can have
        // more than one handler.
        for (const st_AfterKey& zAfter : s_azAfterKeys)
            if (std::strcmp(zAfter.acKey, zKey.acKey) == 0)
                zAfter.pfApply(zRead);
    }
}

int ax_SetPointCoincidentTolerance(double dValue)
{
    // The zeros do not count as given for fit, angle, short curve and merge. All of these but the
    // angle scale with the new coincident tolerance. For the last three a zero is a value, so they
    // become 0 when the zero tolerance is above 0.
    return st_SetTolerances(0, dValue, 0, 0, 0, 0, 0, 0, 0);
}

int ax_SetTolerancesForPDQFromV5ToNX()
{
    // Without recording, and with the code of the failing step returned to the caller. The
    // coincident tolerance is not touched, so nothing is scaled.
    return st_SetTolerances(0, -1, -1, -1, 0.01, 0.01, 0.005, -1, -1);
}

int ax_SetMergeToleranceInHealing(double dMerge)
{
    static const char* const acName = "ax_SetMergeToleranceInHealing";
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(acName, 1, "Model is NULL");
    double c = 0.0;
    if (ax_GetModelTolerance(pzModel, AX_TOL_COINCIDENT, &c) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    // Moves the coincident tolerance only as far as needed to keep the merge tolerance within 1 to
    // 100 times of it. With 0.01 stored, a merge value of 0.005 lowers it to 0.005, 2.0 raises it
    // to 0.02, and 0.5 leaves -1, which means no change.
    double dCoincident = -1.0;
    if (dMerge < c)
        dCoincident = dMerge;
    else if (dMerge * 0.01 > c)
        dCoincident = dMerge * 0.01;
    // The same value serves as short curve and merge tolerance. Fit and small segment are not
    // given, so they scale when the coincident tolerance moves.
    return st_SetTolerances(0, dCoincident, -1, -1, dMerge, dMerge, -1, -1, -1);
}

int ax_SetMergeToleranceByEnvironment()
{
    const char* acValue = std::getenv("QRV_TOL_MERGE_IN_HEALING");
    // An unset and an empty variable both mean that no tolerance is asked for, which is no error.
    if (acValue == nullptr || acValue[0] == '\0')
        return 0;
    double dValue = -1.0;
    // A text that does not start with a number gives -1. This is shown in the message below, but
    // changes no tolerance.
    if (mog_sscanf(acValue, "%64lf", &dValue) != 1)
        dValue = -1.0;
    char acText[128] = {0};
    mog_sprintf(acText, "Merging Tolerance (by envirinment variable) = (%lf)", dValue);
    ax_ShowMessageString(1, 2, acText);
    // 0 is returned both when the value is not positive and when the tolerance was set, so the
    // result cannot tell the two apart.
    return dValue > 0.0 ? ax_SetMergeToleranceInHealing(dValue) : 0;
}

int ax_IsModelDstCadCatiaV5()
{
    int32_t iId = 0;
    // A failed lookup counts as "no", so callers get only 0 or 1 and no error code.
    if (ax_GetCurrentModelDstCadId(&iId) != 0)
        return 0;
    return st_IsCatiaV5Target(iId) ? 1 : 0;
}

int ax_GetCurrentModelDstCadId(int32_t* piId)
{
    return ax_GetModelDstCadId(ax_GetModel(), piId);
}
