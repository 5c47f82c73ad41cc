/*
 * Rebuilds the nets of rotation surfaces from their analytic forms under a limit on the number of
 * segments and, if asked, with non-rational control points. The limits are settings of the NURBS
 * library: the body entry saves and sets them, walks the trimmed surfaces, and guards put them
 * back on every way out. For each surface the step attaches the form, decides whether a new net is
 * needed, computes it, thins its knots, carries over the pole flags, stores it and recomputes the
 * uv-curves of the faces. On export a trial run can first find out whether the new net would
 * create short uv-curve segments, in which case the old net stays and is typed as general.
 */
#include "vuq_cleaner/repair_steps/ax_LimitPatchAngleOfRevolutionAll.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"
#include "vuq_check/items/ax_CheckUvcShortSegment.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_cleaner/representation_fix/ax_AnalyticFormSteps.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"

#include <cstdlib>
#include <optional>

namespace {

// The driver runs its form step tables for the target format.
const int ST_CALLING_PROCESS_EXPORT = 5;

// Adapter for the walk over the bodies, which passes one integer along. It unpacks the array built
// in ax_LimitPatchAngleOfRevolutionInModel: index 0 is the count, index 1 the style.
int st_BodyWithOptions(AX_ELEMENT* pzBody, int64_t lData)
{
    const int32_t* aiData = st_UnpackStepData(lData);
    if (aiData == nullptr)
        return ax_Fail("ax_LimitPatchAngleOfRevolutionAll", 1, "NULL input");
    return ax_LimitPatchAngleOfRevolutionAll(pzBody, aiData[0], aiData[1]);
}

// A control-point style written back when the holder ends; style 0 is a
// real value, so only the unread -1 is skipped.
class StStyleGuard {
public:
    typedef int (*Getter)(int*);
    typedef int (*Setter)(int);
    // Only saves the present style; the caller sets the new one afterwards. If the getter fails,
    // m_iSaved stays -1 and the destructor writes nothing.
    StStyleGuard(Getter pfGet, Setter pfSet) : m_pfSet(pfSet)
    {
        int iStyle = -1;
        if (pfGet(&iStyle) == 0)
            m_iSaved = iStyle;
    }
    ~StStyleGuard()
    {
        if (m_iSaved != -1)
            m_pfSet(m_iSaved);
    }
    // A copy would write the saved style back a second time, possibly over a newer setting.
    StStyleGuard(const StStyleGuard&) = delete;
    StStyleGuard& operator=(const StStyleGuard&) = delete;

private:
    Setter m_pfSet;
    int m_iSaved = -1;
};

// A range test, so it depends on the order of the type constants: a type numbered between these
// two counts as a rotation surface.
bool st_IsRotationType(int iType)
{
    return iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION;
}

// These two have circles along both parameters, so checks and knot removal must look at both
// directions and not just at the one around the axis.
bool st_TurnsBothWays(int iType)
{
    return iType == NF_TYPE_SPHERE || iType == NF_TYPE_TORUS;
}

// Order 6 and non-rational in one direction.
int st_IsNonRationalSix(const char* acName, int iCodeOrder, int iCodeRat, NF_SURFACE* pz, int iDir, bool* pbIs)
{
    // The two failure codes come from the caller, so its return value tells which query failed and
    // in which direction. *pbIs is written only on success.
    int iOrder = 0;
    if (const int iRc = ac_GetNbfOrder(pz, iDir, &iOrder))
        return st_StepFail(acName, iCodeOrder, iRc, "ac_GetNbfOrder");
    int iRat = 0;
    if (const int iRc = ac_GetNbfRational(pz, iDir, &iRat))
        return st_StepFail(acName, iCodeRat, iRc, "ac_GetNbfRational");
    *pbIs = iOrder == 6 && iRat == 0;
    return 0;
}

// The recomputed net with redundant knots taken out around the axis (both
// ways for spheres and tori). *ppzReduced is set only when a knot went.
int st_RemoveRedundantKnots(const char* acName, const double adTol[3], NF_SURFACE* pzNew, NF_SURFACE** ppzReduced)
{
    // The type is read first because it selects the directions below and has to be set again on
    // the reduced net.
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzNew, &iType))
        return st_StepFail(acName, 25, iRc, "ac_GetNbfType");
    int iRot = 0;
    if (const int iRc = ac_GetNbfRotationParam(pzNew, &iRot))
        return st_StepFail(acName, 26, iRc, "ac_GetNbfRotationParam");
    // The exact net must not drift: only knots that change nothing go.
    const double adFine[3] = {adTol[0], adTol[1], adTol[2] / 1.0e8};
    // Counts the removed knots of both directions together; for a sphere or torus a knot removed
    // in either one is enough to use the reduced net.
    int nRemoved = 0;
    int iRc = 0;
    if (st_TurnsBothWays(iType)) {
        int nV = 0;
        iRc = ax_RemoveKnotsFromSurface(adFine, pzNew, &nRemoved, &nV, ppzReduced);
        nRemoved += nV;
    } else if (iRot == 0) {
        iRc = ax_RemoveUKnotsFromSurface(adFine, pzNew, &nRemoved, ppzReduced);
    } else {
        iRc = ax_RemoveVKnotsFromSurface(adFine, pzNew, &nRemoved, ppzReduced);
    }
    if (iRc != 0)
        return st_StepFail(acName, 27, iRc, "ax_RemoveKnotsFromSurface");
    // The reduced net is a separate record, so the rotation type is set on it again. If no knot
    // went, the caller goes on with the recomputed net.
    if (nRemoved > 0 && *ppzReduced != nullptr)
        ac_SetNbfType(*ppzReduced, iType);
    return 0;
}


// Destination systems that take short UV-curve segments badly.
const int32_t ST_CAD_CATIA_V5 = 117;
// Together with the constant above, these are the destinations that turn the check on without the
// environment variable.
const int32_t ST_CAD_3DEXPERIENCE = 179;
// Below this model tolerance the destination alone asks for no check.
const double ST_SMALL_SEG_MIN_TOL = 0.019;
// Stands in when the model tolerance cannot be read. It lies below 0.019, so in that case the
// destination alone does not start the check, while the environment variable does.
const double ST_SMALL_SEG_DEFAULT = 0.01;

// What the walks over faces, loops and UV curves share.
struct StSmallSegScan {
    // The pointers are borrowed from st_CheckSmallSegCreationForTSur, whose call spans the whole
    // walk. The address of this record travels through the walks as an int64_t.
    const double* adTol;
    double dLength;
    NF_SURFACE* pzOld;
    NF_SURFACE* pzNew;
    // Set by the first uv-curve that would become short; from then on the remaining callbacks
    // return at once.
    int bCreated;
};

// Innermost callback of the three nested walks: faces, loops, uv-curves.
int st_SmallSegOfUvc(AX_ELEMENT* pzUvc, int64_t lScan)
{
    StSmallSegScan& z = *reinterpret_cast<StSmallSegScan*>(lScan);
    if (z.bCreated)
        return 0;
    int iDegen = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail("st_CheckSmallSegCreationForTSur", 22, "ax_GetUvcCurveDegenFlag");
    // A degenerate uv-curve is passed over before its edge curve is asked for.
    if (iDegen == 1)
        return 0;
    int bCreated = 0;
    // A uv-curve that cannot be checked is logged and counts as harmless, so one failure neither
    // ends the search nor blocks the new net.
    if (const int iRc = st_CheckSmallSegCreationForUvc(z.adTol, z.dLength, pzUvc, z.pzOld, z.pzNew, &bCreated)) {
        ax_Warn("st_CheckSmallSegCreationForTSur", iRc, "st_CheckSmallSegCreationForUvc");
        return 0;
    }
    z.bCreated = bCreated;
    return 0;
}

int st_SmallSegOfLoop(AX_ELEMENT* pzLoop, int64_t lScan)
{
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_SmallSegOfUvc, AX_WALK_GO_ON, lScan) != 0)
        return ax_Fail("st_CheckSmallSegCreationForTSur", 22, "ax_DoForAllWithData");
    return 0;
}

// Outermost callback: brings the uv-curves of a face up to date, then goes through its loops.
int st_SmallSegOfFace(AX_ELEMENT* pzFace, int64_t lScan)
{
    static const char* const acName = "st_CheckSmallSegCreationForTSur";
    // Placed before the recomputation, so no uv-curves are computed for faces whose result no
    // longer matters.
    if (reinterpret_cast<StSmallSegScan*>(lScan)->bCreated)
        return 0;
    // The check of each uv-curve starts from its 2D curve on the old surface, so these curves must
    // be computed before the loops are walked.
    if (const int iRc = ax_stfcpu(pzFace))
        return st_StepFail(acName, 20, iRc, "ax_stfcpu");
    if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_SmallSegOfLoop, AX_WALK_GO_ON, lScan) != 0)
        return ax_Fail(acName, 21, "ax_DoForAllWithData");
    return 0;
}

}  // namespace

// Decides whether the trial run takes place and with which minimum length. *pdLength is written
// only when the answer is true.
bool st_ChooseSmallSegCheck(double* pdLength)
{
    const char* acAvoid = std::getenv("QRV_AVOID_CREATING_SMALL_SEG_IN_EXPORT");
    // An unset variable gives -1. The value 0 turns the check off, 1 turns it on for any
    // destination, and other values behave as if the variable were unset.
    const int iAvoid = acAvoid != nullptr ? mog_atoi(acAvoid) : -1;
    if (acAvoid != nullptr && iAvoid == 0)
        return false;
    const bool bByVariable = acAvoid != nullptr && iAvoid == 1;
    _AX_MODEL* pzModel = ax_GetModel();
    if (!bByVariable) {
        int32_t iCad = 0;
        if (ax_GetModelDstCadId(pzModel, &iCad) != 0 || (iCad != ST_CAD_CATIA_V5 && iCad != ST_CAD_3DEXPERIENCE))
            return false;
    }
    // The length is the model tolerance if it can be read, else the default.
    double dLength = ST_SMALL_SEG_DEFAULT;
    double dTol = 0.0;
    if (ax_GetModelTolerance(pzModel, 0, &dTol) == 0)
        dLength = dTol;
    // For a listed destination a tolerance of 0.01 ends here without a check, while 0.02 goes on
    // with length 0.02. With the variable set to 1, 0.01 goes on as well.
    if (!bByVariable && dLength < ST_SMALL_SEG_MIN_TOL)
        return false;
    // Read after the threshold test, so this variable changes the length but cannot bring about
    // the check. Values of 0 or less are ignored.
    if (const char* acTol = std::getenv("QRV_TOL_FOR_AVOID_CREATING_SMALL_SEG_IN_EXPORT")) {
        const double d = mog_atof(acTol);
        if (d > 0.0)
            dLength = d;
    }
    *pdLength = dLength;
    return true;
}

// Compares one uv-curve on both nets. *pbCreated becomes 1 only if the curve has no short segment
// on the old surface and its counterpart on the new net has one.
int st_CheckSmallSegCreationForUvc(const double adTol[3], double dLength, AX_ELEMENT* pzUvc, NF_SURFACE* pzOld,
                                   NF_SURFACE* pzNew, int* pbCreated)
{
    static const char* const acName = "st_CheckSmallSegCreationForUvc";
    if (pzNew == nullptr || pbCreated == nullptr)
        return ax_Fail(acName, 11, "NULL input");
    *pbCreated = 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
        return st_StepFail(acName, 11, iRc, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return ax_Fail(acName, 12, "No UV curve");
    int nShort = 0;
    if (const int iRc = ax_CheckUvcShortSegment(adTol, dLength, pz2D, pzOld, &nShort, nullptr, nullptr))
        return st_StepFail(acName, 21, iRc, "ax_CheckUvcShortSegment");
    // Already short on the old surface: the new net does not create it.
    if (nShort > 0)
        return 0;
    // The new net is not stored yet, so it has no uv-curve of its own. A trial curve is computed
    // from the space curve of the edge, and the element keeps its present uv-curve.
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeGeometryPtr(pzEdge, &pz3D) != 0 ||
        pz3D == nullptr)
        return ax_Fail(acName, 31, "ax_GetEdgeGeometryPtr");
    na::CurveHolder zNew2D;
    if (const int iRc = ax_CalculateUvcForNbc(adTol, pz3D, pzNew, zNew2D.Out()))
        return st_StepFail(acName, 32, iRc, "ax_CalculateUvcForNbc");
    if (zNew2D.Get() == nullptr)
        return ax_Fail(acName, 32, "ax_CalculateUvcForNbc");
    // nShort is 0 at this point, because a larger count has already returned above.
    if (const int iRc = ax_CheckUvcShortSegment(adTol, dLength, zNew2D.Get(), pzNew, &nShort, nullptr, nullptr))
        return st_StepFail(acName, 33, iRc, "ax_CheckUvcShortSegment");
    *pbCreated = nShort > 0 ? 1 : 0;
    return 0;
}

// Runs the trial over the faces of the trimmed surface and hands back what the walk left in the
// scan record. If the walk itself fails, *pbCreated stays 0.
int st_CheckSmallSegCreationForTSur(const double adTol[3], double dLength, AX_ELEMENT* pzTSur, NF_SURFACE* pzOld,
                                    NF_SURFACE* pzNew, int* pbCreated)
{
    static const char* const acName = "st_CheckSmallSegCreationForTSur";
    if (pzNew == nullptr || pbCreated == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbCreated = 0;
    // The values are given by position, so they must follow the order of the fields in
    // StSmallSegScan.
    StSmallSegScan zScan{adTol, dLength, pzOld, pzNew, 0};
    if (ax_DoForAllWithData(pzTSur, AX_LIST_TSUR_FACE, st_SmallSegOfFace, AX_WALK_GO_ON,
                            reinterpret_cast<int64_t>(&zScan)) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData");
    *pbCreated = zScan.bCreated;
    return 0;
}

int ax_LimitPatchAngleOfRevolutionInModel(int iCount, int iStyle)
{
    // The order must match the indices read in st_BodyWithOptions. The array lives on the stack,
    // which is enough because the walk ends before this function returns.
    const int32_t aiData[2] = {iCount, iStyle};
    return st_ForEachLoadedBody(st_BodyWithOptions, aiData);
}

// Sets the library's limits for the length of one body's walk. The steps below read them from the
// library, not from parameters, so calling st_LimitPatchAngleOfRevolutionInBody directly uses
// whatever is set at the time.
int ax_LimitPatchAngleOfRevolutionAll(AX_ELEMENT* pzBody, int iCount, int iStyle)
{
    static const char* const acName = "ax_LimitPatchAngleOfRevolutionAll";
    // Turns an exception into the return code AX_RC_INTERNAL; the guards inside the lambda have
    // restored the settings by then.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // Declared so that the revolution count goes back first, then the
        // circle count, then the styles.
        std::optional<StStyleGuard> zCirStyle;
        std::optional<StStyleGuard> zRevStyle;
        // For any other style value the library's present styles stay in force, and there is
        // nothing to restore.
        if (iStyle == AX_REV_CPT_STYLE_NON_RATIONAL) {
            // The guard has to be created before the new style is set, or it would save the new
            // value as the old one.
            zCirStyle.emplace(nwGetCirCptType, nwSetCirCptType);
            nwSetCirCptType(AX_REV_CPT_STYLE_NON_RATIONAL);
            zRevStyle.emplace(nfGetRevCptType, nfSetRevCptType);
            nfSetRevCptType(AX_REV_CPT_STYLE_NON_RATIONAL);
        }
        // Unlike the style guards, these read the old value in Save, whose failure is reported.
        // Each Save must come before the matching set call.
        StSegmentCountGuard zCirCount(nwGetCirMaxNumSeg, nwSetCirMaxNumSeg);
        StSegmentCountGuard zRevCount(nfGetRevMaxNumSeg, nfSetRevMaxNumSeg);
        if (const int iRc = zRevCount.Save())
            return st_StepFail(acName, 11, iRc, "nfGetRevMaxNumSeg");
        if (const int iRc = nfSetRevMaxNumSeg(iCount))
            return st_StepFail(acName, 12, iRc, "nfSetRevMaxNumSeg");
        // If this or a later step fails, the revolution count already changed above is still put
        // back when its guard ends.
        if (const int iRc = zCirCount.Save())
            return st_StepFail(acName, 13, iRc, "nwGetCirMaxNumSeg");
        if (const int iRc = nwSetCirMaxNumSeg(iCount))
            return st_StepFail(acName, 14, iRc, "nwSetCirMaxNumSeg");
        if (const int iRc = st_LimitPatchAngleOfRevolutionInBody(pzBody))
            return st_StepFail(acName, 15, iRc, "st_LimitPatchAngleOfRevolutionInBody");
        return 0;
    });
}

// The walk goes on after a surface that fails, so one unusable surface does not keep the others
// from being limited.
int st_LimitPatchAngleOfRevolutionInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_LimitPatchAngleOfRevolution, AX_WALK_GO_ON, 0, 100);
}

// Tells whether a net has to be recomputed. The answer is preset to 1, and it becomes 0 only for a
// net that already has order 6 and no weights in each direction that turns, while the non-rational
// style is in force.
int st_CheckSurface(const double adTol[3], NF_SURFACE* pzSurface, int* pbNeeded)
{
    static const char* const acName = "st_CheckSurface";
    if (pbNeeded == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbNeeded = 1;
    // The style is the one set in the library by the body entry. In any other style each rotation
    // surface is recomputed, as the patch angles are not measured here.
    int iStyle = 0;
    if (nfGetRevCptType(&iStyle) != 0 || iStyle != AX_REV_CPT_STYLE_NON_RATIONAL)
        return 0;
    int iRot = 0;
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iRot))
        return st_StepFail(acName, 11, iRc, "ac_GetNbfRotationParam");
    // Stale flags would hide a rational net; the weights decide, so a net
    // of unit weights counts as polynomial.
    ac_SetNbfRationalFlag(pzSurface, 0, -1);
    ac_SetNbfRationalFlag(pzSurface, 1, -1);
    // Works the flags out afresh after the reset to -1. The test below reads them from the net
    // through ac_GetNbfRational, not from these two locals.
    int iRatU = 0;
    int iRatV = 0;
    if (const int iRc = gm_CheckNbfRational2(adTol, pzSurface, 0, &iRatU, &iRatV))
        return st_StepFail(acName, 11, iRc, "gm_CheckNbfRational2");
    // The direction that runs around the axis: 0 for u, 1 for v.
    const int iDir = iRot == 0 ? 0 : 1;
    bool bSix = false;
    if (const int iRc = st_IsNonRationalSix(acName, 12, 13, pzSurface, iDir, &bSix))
        return iRc;
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(acName, 14, iRc, "ac_GetNbfType");
    if (!bSix)
        return 0;
    // A torus with order 6 and no weights around its axis, but with a rational tube circle, passes
    // the first test, fails this one and is still recomputed.
    if (st_TurnsBothWays(iType)) {
        if (const int iRc = st_IsNonRationalSix(acName, 21, 22, pzSurface, 1 - iDir, &bSix))
            return iRc;
        if (!bSix)
            return 0;
    }
    *pbNeeded = 0;
    return 0;
}

// Handles one trimmed surface. The old net stays in place until the new one is complete; only its
// type, form and flags may change before that.
int st_LimitPatchAngleOfRevolution(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_LimitPatchAngleOfRevolution";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurSurface");
        NF_SURFACE* pzOld = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzOld) != 0 || pzOld == nullptr)
            return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
        int iType = NF_TYPE_GENERAL;
        if (const int iRc = ac_GetNbfType(pzOld, &iType))
            return st_StepFail(acName, 13, iRc, "ac_GetNbfType");
        // Tested before the forbid-change mark, so a marked plane answers 0 and not the
        // forbid-change code.
        if (!st_IsRotationType(iType))
            return 0;
        // The marks lie on the faces of the trimmed surface, not on itself.
        int bForbid = 0;
        if (const int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid))
            return st_StepFail(acName, 14, iRc, "ax_TSurIsForbidChange");
        // Returned without logging an error, for a marked surface is left alone on purpose.
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 21, iRc, "ax_GetTol");
        // The recomputation needs the analytic form. Without one the rotation type has nothing
        // behind it, so the surface becomes general before the failure is reported.
        if (const int iRc = gm_AttachAnalyticSurface(adTol, pzOld)) {
            ac_SetNbfType(pzOld, NF_TYPE_GENERAL);
            return st_StepFail(acName, 22, iRc, "gm_AttachAnalyticSurface");
        }
        int bNeeded = 1;
        if (const int iRc = st_CheckSurface(adTol, pzOld, &bNeeded))
            return st_StepFail(acName, 23, iRc, "st_CheckSurface");
        if (!bNeeded)
            return 0;
        _AX_MODEL* pzModel = ax_GetModel();
        const bool bExport = ax_GetFlagCallingProcess(pzModel) == ST_CALLING_PROCESS_EXPORT;
        // The model can ask for its control points to be kept on export. The net then stays as it
        // is and only loses its rotation type.
        if (bExport && ax_GetModelFlagToKeepRevSrfCptInExporting(pzModel) != 0) {
            if (const int iRc = ac_SetNbfType(pzOld, NF_TYPE_GENERAL))
                return st_StepFail(acName, 23, iRc, "ac_SetNbfType");
            return 0;
        }
        NfCachedDataGuard zNew;
        if (const int iRc = gm_RecalcNurbsSurfFromAnalytic(adTol, pzOld, zNew.Out()))
            return st_StepFail(acName, 24, iRc, "gm_RecalcNurbsSurfFromAnalytic");
        // No new net without an error means there is nothing to replace.
        if (zNew.Get() == nullptr)
            return 0;
        double dLength = 0.0;
        // The trial must come before the replacement, since it compares the old net with the new
        // one.
        if (bExport && st_ChooseSmallSegCheck(&dLength)) {
            int bCreated = 0;
            if (const int iRc =
                    st_CheckSmallSegCreationForTSur(adTol, dLength, pzTSur, pzOld, zNew.Get(), &bCreated)) {
                // A failed trial is only logged, and the new net is used as if no short segment
                // had been found.
                ax_Warn(acName, iRc, "st_CheckSmallSegCreationForTSur");
            } else if (bCreated) {
                // The new net would bring in a short segment, so the old one is kept and marked as
                // general; the guard frees the new one.
                ac_SetNbfType(pzOld, NF_TYPE_GENERAL);
                return 0;
            }
        }
        // Both nets have their own guard and live to the end of the lambda, so pzNew may point at
        // either and must not be freed.
        NfCachedDataGuard zReduced;
        if (const int iRc = st_RemoveRedundantKnots(acName, adTol, zNew.Get(), zReduced.Out()))
            return iRc;
        NF_SURFACE* pzNew = zReduced.Get() != nullptr ? zReduced.Get() : zNew.Get();
        // The pole flags are read from the old net and set on whichever net was chosen, after the
        // knot removal, because a reduced net is a record of its own.
        int iUPole = 0;
        if (const int iRc = ac_GetNbfPoleFlag(pzOld, 0, &iUPole))
            return st_StepFail(acName, 31, iRc, "ac_GetNbfPoleFlag");
        int iVPole = 0;
        if (const int iRc = ac_GetNbfPoleFlag(pzOld, 1, &iVPole))
            return st_StepFail(acName, 32, iRc, "ac_GetNbfPoleFlag");
        if (const int iRc = ac_SetNbfPoleFlag(pzNew, 0, iUPole))
            return st_StepFail(acName, 33, iRc, "ac_SetNbfPoleFlag");
        if (const int iRc = ac_SetNbfPoleFlag(pzNew, 1, iVPole))
            return st_StepFail(acName, 34, iRc, "ac_SetNbfPoleFlag");
        // Needs the final control points and the pole flags, so it comes after the knot removal
        // and just before the store.
        if (const int iRc = gm_MaintainDegenCpt(adTol, iUPole, iVPole, pzNew))
            return st_StepFail(acName, 35, iRc, "gm_MaintainDegenCpt");
        const int iReplace = ax_ReplaceSurfaceGeometry2(pzSurface, pzNew, AX_UV_MODE_RESET);
        // A positive code is a failure. A negative one means the surface was not replaced, so the
        // step ends with 0 and does not touch the uv-curves.
        if (iReplace > 0)
            return st_StepFail(acName, 41, iReplace, "ax_ReplaceSurfaceGeometry2");
        if (iReplace < 0)
            return 0;
        // A walk that goes on past a failed face would answer 0: every face
        // must have its UV curves back.
        if (const int iRc = st_RecalcUvcOfTSurFaces(pzTSur))
            return st_StepFail(acName, 42, iRc, "st_RecalcUvcOfTSurFaces");
        return 0;
    });
}

int Exec_LimitPatchAngleOfRevolutionAll(const HealStepTarget& zTarget)
{
    // A count of 0 turns the whole step off, including the treatment of the profiles.
    const int iCount = st_RepairSwitch(AX_SW_MAX_PATCH_REV);
    const int iStyle = st_RepairSwitch(AX_SW_REVSRF_CPT_STYLE);
    const bool bProfiles = st_RepairSwitch(AX_SW_APPROXIMATE_RATIONAL_GENERAL_SURFACE) != 0;
    // The first lambda serves the whole model, the second a single body. Both capture the switch
    // values by reference, so they must run before this function returns.
    return st_RunHealStep(
        zTarget, iCount != 0, "Modifying NURBS expression of revolved surface to limit max angle for a patch!!",
        [&] {
            // The profiles are treated first, so that the nets are limited in the shape they have
            // afterwards. The result of this call does not influence the step's return code.
            if (bProfiles)
                ax_AvoidRationalRevProfileAll();
            return ax_LimitPatchAngleOfRevolutionInModel(iCount, iStyle);
        },
        [&](AX_ELEMENT* pzBody) {
            if (bProfiles)
                ax_AvoidRationalRevProfileInBody(pzBody);
            return ax_LimitPatchAngleOfRevolutionAll(pzBody, iCount, iStyle);
        });
}
