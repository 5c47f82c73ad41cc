/*
 * Simplifies the net of a trimmed surface within tolerance. ax_ApproximateSurface3 picks a method
 * by the net's type: planes are left alone, general nets go to ax_ApproximateNurbsSrf, and the
 * other kinds try an operation that keeps their form, with the general path as fallback. The
 * general path makes a candidate, weighs it against the input in size, continuity,
 * self-intersection and optionally shape, and stores it if it wins. Mode 0 repairs, mode 1
 * converts. Negative codes mostly mean that nothing was changed. Model tolerances and the
 * tolerance factor are shared state, changed for a while under guards.
 */
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"

#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_apx/surface_approximation/ax_ApproximateAnalyticSurface.h"
#include "vuq_apx/surface_approximation/ax_ApproximateRevolvedSurface.h"
#include "vuq_apx/surface_approximation/st_DecideToApproximateSurface.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"

#include "gr_geometry/extension_vertex/gm_GetNumCptOfBezierSurface.h"
#include "gr_geometry/extension_vertex/gr_mkapnb36.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/extension/gm_CheckSweepDir.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/check/surface_patch/ax_CheckSurfaceCrease.h"
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/fitting/gm_IsWorseSurfaceInCurvature.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcstc.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

const char* const NAME_DISPATCH = "ax_ApproximateSurface3";
const char* const NAME_PATH = "ax_ApproximateNurbsSrf";
const char* const NAME_ST_PATH = "st_ApproximateNurbsSrf";
const char* const NAME_WRAPPER = "st_ApproximateSurfaceWrapper";
const char* const NAME_TABCYL = "ax_ApproximateTabCyl";
const char* const NAME_CREASE = "ax_ApproximateCreasedSurface";
const double ST_RAD_PER_DEGREE = 0.017453292519943295;
const int ST_TOL_COINCIDENCE = 0;
// This model tolerance is held in degrees; st_AngleTolerance converts it.
const int ST_TOL_ANGLE = 3;
const int ST_TOL_RAISED_DISTANCE = 7;
const int ST_COLOUR_KIND = 4;
// Lower orders are counted as order 4 in the Bezier sizes, so a quadratic is compared as if it
// were already cubic.
const int ST_MIN_BEZIER_ORDER = 4;

int st_Switch(int iSwitch)
{
    return ax_GetSwitch(iSwitch, nullptr);
}

void st_Message(int iDebugAbove, int iKind, int iLevel, const char* acText)
{
    if (ax_GetDebugLevel() > iDebugAbove)
        ax_ShowMessageString(iKind, iLevel, acText);
}

int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    ax_getidx(pz, &iId);
    return iId;
}

// The trimmed surface's surface element and its own record.
int st_Surface(const char* acName, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzSurface, NF_SURFACE** ppzNbf)
{
    if (const int iRc = ax_GetTSurSurface(pzTSur, ppzSurface))
        return ax_Fail(acName, iRc, "ax_GetTSurSurface");
    // Success with a null record becomes 3, so callers can use the net without a test of their
    // own.
    if (const int iRc = ax_GetSurfGeometryPtr(*ppzSurface, ppzNbf); iRc != 0 || *ppzNbf == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 3, "ax_GetSurfGeometryPtr");
    return 0;
}

// Model tolerance 3 in radians; -1 (none) when the parameter tolerance is
// coarser than it.
int st_AngleTolerance(const char* acName, const double adTol[3], double* pdAngle)
{
    double dDegrees = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_TOL_ANGLE, &dDegrees))
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    // With 3 degrees in the model this is about 0.0524 rad. A parameter tolerance of 0.01 lets it
    // stand, while one of 0.1 is coarser and the result is -1.
    const double dRad = dDegrees * ST_RAD_PER_DEGREE;
    *pdAngle = adTol[1] > dRad ? -1.0 : dRad;
    return 0;
}

// The tolerances with the distance raised to at least model tolerance 7.
int st_RaisedTolerances(const char* acName, const double adTol[3], double adRaised[3])
{
    double dRaised = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_TOL_RAISED_DISTANCE, &dRaised))
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    // The caller's distance can grow here but not shrink: 0.01 against a model value of 0.05 gives
    // 0.05, and 0.1 stays 0.1.
    adRaised[0] = adTol[0], adRaised[1] = adTol[1], adRaised[2] = std::max(adTol[2], dRaised);
    return 0;
}

int st_MarkGeneral(const char* acName, NF_SURFACE* pz)
{
    if (const int iRc = ac_SetNbfType(pz, NF_TYPE_GENERAL))
        return ax_Fail(acName, iRc, "ac_SetNbfType");
    return 0;
}

int st_ClearRational(const char* acName, NF_SURFACE* pz)
{
    // The flag is kept per direction, so both u and v have to be cleared.
    if (const int iRc = ac_SetNbfRationalFlag(pz, 0, 0))
        return ax_Fail(acName, iRc, "ac_SetNbfRationalFlag");
    if (const int iRc = ac_SetNbfRationalFlag(pz, 1, 0))
        return ax_Fail(acName, iRc, "ac_SetNbfRationalFlag");
    return 0;
}

// The integer of the colour variable, 0 when unset, empty or not a number.
int st_ColourOfApproximatedFace()
{
    const char* ac = std::getenv("JQ_CHANGE_COL_OF_APX_FACE");
    if (ac == nullptr)
        return 0;
    // std::from_chars accepts neither leading blanks nor a plus sign, so they are skipped by hand.
    while (*ac == ' ' || *ac == '\t')
        ++ac;
    if (*ac == '+')
        ++ac;
    int iValue = 0;
    // Parsing stops at the first character that is not part of the number: " +12x" gives 12. A
    // value too large for int reports an error and ends as 0, which means no colour.
    const auto zResult = std::from_chars(ac, ac + std::strlen(ac), iValue);
    return zResult.ec == std::errc() ? iValue : 0;
}

void st_MarkColour(AX_ELEMENT* pzTSur)
{
    if (st_Switch(AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS) == 0)
        return;
    const int iColour = st_ColourOfApproximatedFace();
    if (iColour <= 0)
        return;
    AX_ELEMENT* pzFace = nullptr;
    // A surface without a face has nothing to colour. The geometry has been stored by now, so this
    // and a failed colouring below do not turn the result into a failure.
    if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0 || pzFace == nullptr)
        return;
    if (const int iRc = ax_SetFaceDispAttr(pzFace, ST_COLOUR_KIND, iColour))
        ax_Warn(NAME_PATH, iRc, "ax_SetFaceDispAttr");
}

// Restores the model's approximating-surface tolerance factor.
class StTolFactorGuard {
public:
    StTolFactorGuard() : m_dSaved(ax_GetTolFactor4ApproximatingSurface(ax_GetModel())) {}
    // Not copyable, because a second guard would write the saved factor back a second time, at a
    // moment of its own.
    StTolFactorGuard(const StTolFactorGuard&) = delete;
    StTolFactorGuard& operator=(const StTolFactorGuard&) = delete;
    ~StTolFactorGuard() { ax_SetTolFactor4ApproximatingSurface(ax_GetModel(), m_dSaved); }

private:
    double m_dSaved;
};

// Restores one model tolerance.
class StModelToleranceGuard {
public:
    explicit StModelToleranceGuard(int iIndex) : m_iIndex(iIndex)
    {
        // When the tolerance cannot be read there is no value to put back, so the destructor must
        // leave the model alone. Callers ask Saved() before they change the tolerance.
        m_bSaved = ax_GetModelTolerance(ax_GetModel(), iIndex, &m_dSaved) == 0;
    }
    StModelToleranceGuard(const StModelToleranceGuard&) = delete;
    StModelToleranceGuard& operator=(const StModelToleranceGuard&) = delete;
    ~StModelToleranceGuard()
    {
        if (m_bSaved)
            ax_SetModelTolerance(ax_GetModel(), m_iIndex, m_dSaved);
    }
    bool Saved() const { return m_bSaved; }

private:
    int m_iIndex;
    double m_dSaved = 0.0;
    bool m_bSaved = false;
};

// Every interior knot at most double: the net is C1 for orders 3 and 4.
int st_IsC1Surface(double dTol, const NF_SURFACE* pz, int* pbC1)
{
    *pbC1 = 1;
    // Stops after u when u already fails, so v is looked at just for nets that pass there.
    for (int iDir = 0; iDir < 2 && *pbC1; ++iDir) {
        int nKnot = 0;
        double* pdKnot = nullptr;
        int* piMult = nullptr;
        if (const int iRc = gm_GetNbfKnots2(dTol, pz, iDir, &nKnot, &pdKnot, &piMult))
            return ax_Fail("st_IsC1Surface", iRc, "gm_GetNbfKnots2");
        // The first and last distinct knots are left out, as their multiplicity belongs to the
        // ends of the net. Multiplicities {4, 2, 4} pass, {4, 3, 4} fail, and a net of one span
        // has no interior knot and passes.
        for (int k = 1; k + 1 < nKnot; ++k)
            if (piMult[k] > 2)
                *pbC1 = 0;
        // Both arrays were allocated for this call and are freed in each pass. ax_free takes the
        // address of a void pointer, hence the detour through p.
        void* p = pdKnot;
        ax_free(&p);
        p = piMult;
        ax_free(&p);
    }
    return 0;
}

// 1 when a C1 cubic or quadratic net would be worth keeping over the
// candidate (which has more points in a direction, or is not given).
int st_EvaluateOrgSrf4CptNumCheck(const double adTol[3], NF_SURFACE* pzOrg, const NF_SURFACE* pzCandidate,
                                  int* pbFlag)
{
    *pbFlag = 0;
    // With the lowest bit of this switch set, C1 is no reason to keep the input, so the answer is
    // 0 straight away.
    if ((st_Switch(AX_SW_NEED_APX_FOR_C2_CONTINUITY) & 1) != 0)
        return 0;
    auto CubicOrQuadratic = [](int k) { return k == 3 || k == 4; };
    if (!CubicOrQuadratic(pzOrg->uord) || !CubicOrQuadratic(pzOrg->vord))
        return 0;
    int iRatU = 0, iRatV = 0;
    if (const int iRc = gm_CheckNbfRational(adTol, pzOrg, &iRatU, &iRatV))
        return ax_Fail("st_EvaluateOrgSrf4CptNumCheck", iRc, "gm_CheckNbfRational");
    // A rational input is not worth keeping, since the candidates stored by this path are
    // non-rational.
    if (iRatU != 0 || iRatV != 0)
        return 0;
    // The candidate has to be larger in at least one direction for the input to stay in the
    // running. Against 10 x 8 points a candidate of 10 x 7 ends here with 0, while 12 x 5 goes on
    // to the continuity test.
    if (pzCandidate != nullptr && pzCandidate->ucpnt <= pzOrg->ucpnt && pzCandidate->vcpnt <= pzOrg->vcpnt)
        return 0;
    return st_IsC1Surface(adTol[1], pzOrg, pbFlag);
}

// (distinct knots - 1) x (max(order, 4) - 1) + 1.
int st_GetNumCptOfBezierCurve(double dTol, const NW_CURVE* pzCurve, int* pnCpt)
{
    // Counts the points of the curve cut into Bezier pieces, where neighbours share an end point.
    // Knots 0, 1, 2 at order 4 give 2 x 3 + 1 = 7, the same knots at order 3 also give 7, and at
    // order 6 they give 11.
    int nKnot = 0;
    double* pdKnot = nullptr;
    if (const int iRc = gm_GetNbcKnots(dTol, pzCurve, &nKnot, &pdKnot))
        return ax_Fail("st_GetNumCptOfBezierCurve", iRc, "gm_GetNbcKnots");
    void* p = pdKnot;
    ax_free(&p);
    *pnCpt = (nKnot - 1) * (std::max(pzCurve->mord, ST_MIN_BEZIER_ORDER) - 1) + 1;
    return 0;
}

// Whether the net is complex enough, against its boundaries and middle
// iso-lines, that a self-intersection test before the approximation pays.
int st_IsSelfIntSurfCheckedBeforeApx(const double adTol[3], NF_SURFACE* pz, int* pbCheck)
{
    static const char* const NAME_SI = "st_IsSelfIntSurfCheckedBeforeApx";
    *pbCheck = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // For each direction, the average Bezier size of two boundaries and the middle iso-line after
    // knot removal. The product estimates how many points the shape needs, and the check is asked
    // for when it exceeds half the net's own Bezier size. Averages of 7 and 7 give 49: a 7 x 10
    // net (half is 35) is checked, a 13 x 10 net (half is 65) is not.
    double adAverage[2] = {0.0, 0.0};
    for (int iDir = 0; iDir < 2; ++iDir) {
        int nCurve = 0, nSum = 0;
        // Adds one curve to the sums of this direction; it returns a code so that the loops below
        // can leave on failure.
        auto Count = [&](const NW_CURVE* pzCurve) -> int {
            int nRemoved = 0;
            na::CurveHolder zReduced;
            // Just a positive code is a failure. When no reduced curve is handed out, the curve
            // itself is counted below.
            if (const int iRc = ax_RemoveKnotsFromCurve(adTol, pzCurve, &nRemoved, zReduced.Out()); iRc > 0)
                return ax_Fail(NAME_SI, iRc, "ax_RemoveKnotsFromCurve");
            int nCpt = 0;
            if (const int iRc = st_GetNumCptOfBezierCurve(adTol[1], zReduced.Get() != nullptr ? zReduced.Get() : pzCurve,
                                                          &nCpt))
                return iRc;
            nSum += nCpt;
            ++nCurve;
            return 0;
        };
        for (int iSide = 0; iSide < 2; ++iSide) {
            NW_CURVE* pzBoundary = nullptr;
            int bDegen = 0;
            // Boundaries are numbered from 1: numbers 1 and 2 in the first pass, 3 and 4 in the
            // second.
            if (const int iRc = ac_GetNbfBndCrv(pz, 2 * iDir + iSide + 1, &pzBoundary, &bDegen))
                return ax_Fail(NAME_SI, iRc, "ac_GetNbfBndCrv");
            // A boundary collapsed to a point is left out, as it would pull the average down
            // without saying anything about the shape.
            if (!bDegen && pzBoundary != nullptr)
                if (const int iRc = Count(pzBoundary))
                    return iRc;
        }
        const double dMidU = 0.5 * (pz->uknot[0] + pz->uknot[pz->ucpnt + pz->uord - 1]);
        const double dMidV = 0.5 * (pz->vknot[0] + pz->vknot[pz->vcpnt + pz->vord - 1]);
        na::CurveHolder zIso;
        // Both middle parameters are passed, and the flag picks the iso-line: 1 in the first pass,
        // 2 in the second.
        if (const int iRc = nfNbsUvv(&zTol, iDir == 0 ? 1 : 2, dMidU, dMidV, pz, zIso.Out()))
            return ax_Fail(NAME_SI, iRc, "nfNbsUvv");
        if (const int iRc = Count(zIso.Get()))
            return iRc;
        if (nCurve == 0)
            return 0;
        adAverage[iDir] = static_cast<double>(nSum) / nCurve;
    }
    int32_t nU = 0, nV = 0;
    if (const int iRc = gm_GetNumCptOfBezierSurface(adTol[1], pz, ST_MIN_BEZIER_ORDER, &nU, &nV))
        return ax_Fail(NAME_SI, iRc, "gm_GetNumCptOfBezierSurface");
    *pbCheck = adAverage[0] * adAverage[1] > static_cast<double>(nU) * nV * 0.5 ? 1 : 0;
    return 0;
}

// Runs the net approximation; 0 with a candidate, -1 nothing handed out.
int st_ApproximateSurfaceWrapper(const double adTol[3], double dAngle, int iMode, int bAvoidSelfInt, int bSelfIntFlag,
                                 NF_SURFACE* pzNbf, AX_ELEMENT* pzTSur, AX_ELEMENT* pzSurface, NF_SURFACE** ppzOut)
{
    char acText[160];
    if (ax_GetDebugLevel() > 4) {
        std::snprintf(acText, sizeof acText, "Surface approximation for [%" PRId32 "]", st_Id(pzTSur));
        ax_ShowMessageString(0, 5, acText);
    }
    na::SurfaceHolder zNew;
    int iRc = 0;
    // The switch sends the net straight to mkApNb36. The same variable is set later when the newer
    // routine fails, so both ways run through one call.
    bool bOld = st_Switch(AX_SW_USE_OLD_SRF_APX) == 1;
    if (!bOld) {
        int bWithin = 0, bExceeds = 0;
        iRc = ax_ApproximateNbf(adTol, -1.0, dAngle, bAvoidSelfInt, bSelfIntFlag, -1, pzNbf, zNew.Out(), &bWithin,
                                &bExceeds);
        // The older routine takes no self-intersection setting, so it may step in just when the
        // caller has not asked to avoid self-intersections. Otherwise the failure goes on to the
        // warning at the end.
        if (iRc > 0 && bAvoidSelfInt == 0) {
            st_Message(1, 3, 2, "Surface approximation Fail, Try to use mkApNb36");
            ax_Warn(NAME_WRAPPER, iRc, "ax_ApproximateNbf");
            zNew.Reset();
            bOld = true;
        } else if (iRc == 0 && bExceeds) {
            // A result with more points than the input is dropped, and -1 tells the caller to keep
            // what it has.
            if (ax_GetDebugLevel() == 6)
                ax_ShowMessageString(1, 6, " stop approximation because number of control point exceeds original surface");
            return -1;
        }
    }
    if (bOld) {
        iRc = mkApNb36(adTol, pzNbf, zNew.Out());
    }
    if (iRc == 0 && zNew.Get() != nullptr) {
        if (ax_GetDebugLevel() == 6) {
            std::snprintf(acText, sizeof acText, " point num org:(%" PRId32 ",%" PRId32 ") -> new:(%" PRId32 ",%" PRId32 ")",
                          pzNbf->ucpnt, pzNbf->vcpnt, zNew.Get()->ucpnt, zNew.Get()->vcpnt);
            ax_ShowMessageString(1, 6, acText);
        }
        *ppzOut = zNew.Release();
        return 0;
    }
    // Repair mode stores this net here and still answers -1, because no candidate is left for the
    // caller to weigh. Conversion does not come in and ends at the warning below.
    if (iRc == -1 && iMode == 0 && zNew.Get() != nullptr) {
        // What came back is the input cleaned of short segments: keep that.
        if (st_MarkGeneral(NAME_WRAPPER, zNew.Get()) != 0)
            return 1;
        if (ax_ReplaceSurfaceGeometry2(pzSurface, zNew.Get(), AX_UV_MODE_REMOVE) > 0)
            return ax_Fail(NAME_WRAPPER, 2, "ax_ReplaceSurfaceGeometry2");
        return -1;
    }
    if (ax_GetDebugLevel() > 1) {
        std::snprintf(acText, sizeof acText, "/ax_ApproximateSurface/ returned (%d) for surface(%" PRId32 ")\n", iRc,
                      st_Id(pzTSur));
        ax_ShowMessageString(3, 2, acText);
    }
    // Reached by a failure, by success without a net, and by -1 that brought nothing to store. All
    // of them become -1, so callers carry on with the old net and see a warning instead of an
    // error.
    ax_Warn(NAME_WRAPPER, iRc, "mkApNb40 or mkApNb36");
    return -1;
}

// Segment removal, then mkApNb40 on its result (decision 0).
int st_RemoveSegmentsAndApproximate(const double adTol[3], const double adRaised[3], double dAngle, int bAvoidSelfInt,
                                    NF_SURFACE* pzNbf, AX_ELEMENT* pzSurface)
{
    na::SurfaceHolder zRemoved;
    // The removal works with the raised distance tolerance, while the approximation after it uses
    // the caller's own. A failed removal ends with -1 and the surface untouched.
    if (mkRmvSeg(adRaised, pzNbf, zRemoved.Out()) != 0 || zRemoved.Get() == nullptr)
        return -1;
    if (const int iRc = st_MarkGeneral(NAME_ST_PATH, zRemoved.Get()))
        return iRc;
    const int iG1 = st_Switch(AX_SW_KEEP_G1_CONTINUITY);
    na::SurfaceHolder zApx;
    if (mkApNb40(adTol, dAngle, bAvoidSelfInt, zRemoved.Get(), zApx.Out()) == 0 && zApx.Get() != nullptr) {
        if (const int iRc = st_MarkGeneral(NAME_ST_PATH, zApx.Get()))
            return iRc;
        // Three outcomes: a positive code is an error, 0 means the approximated net is stored, and
        // a negative one means it was declined, so the net with just the short segments removed is
        // tried next.
        const int iRc = ax_ReplaceSurfaceGeometry3(pzSurface, zApx.Get(), AX_UV_MODE_REMOVE, iG1);
        if (iRc > 0)
            return ax_Fail(NAME_ST_PATH, 21, "ax_ReplaceSurfaceGeometry3");
        if (iRc == 0)
            return 0;
        if (const int iRc2 = ax_ReplaceSurfaceGeometry3(pzSurface, zRemoved.Get(), AX_UV_MODE_REMOVE, iG1); iRc2 > 0)
            return ax_Fail(NAME_ST_PATH, 22, "ax_ReplaceSurfaceGeometry3");
        return 0;
    }
    // Without an approximation the cleaned net is still stored, this time through the call that
    // takes no G1 setting. A refusal, being negative, counts as success.
    if (const int iRc = ax_ReplaceSurfaceGeometry2(pzSurface, zRemoved.Get(), AX_UV_MODE_REMOVE); iRc > 0)
        return ax_Fail(NAME_ST_PATH, 23, "ax_ReplaceSurfaceGeometry2");
    return 0;
}

// Either replaces the geometry itself (or finds nothing to do) and hands
// out nothing, or hands out a candidate for the caller to store.
int st_ApproximateNurbsSrf(const double adTol[3], const double adRaised[3], int iMode, int bAvoidSelfInt,
                           AX_ELEMENT* pzTSur, NF_SURFACE** ppzCandidate)
{
    if (ppzCandidate == nullptr)
        return ax_Fail(NAME_ST_PATH, 1, "NULL input");
    *ppzCandidate = nullptr;
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzNbf = nullptr;
    if (const int iRc = st_Surface(NAME_ST_PATH, pzTSur, &pzSurface, &pzNbf))
        return iRc;
    double dAngle = -1.0;
    if (const int iRc = st_AngleTolerance(NAME_ST_PATH, adTol, &dAngle))
        return iRc;

    // Conversion stores its result here and hands out no candidate, so the size and
    // self-intersection comparisons further down apply to repair alone.
    if (iMode == 1) {
        na::SurfaceHolder zNew;
        const int iRc = st_ApproximateSurfaceWrapper(adTol, dAngle, 1, bAvoidSelfInt, 0, pzNbf, pzTSur, pzSurface,
                                                     zNew.Out());
        // A negative answer means there is no converted net; the pending error record is cleared
        // and the old net stays, with 0 as result.
        if (iRc < 0) {
            ax_ErrorClear(NAME_ST_PATH, iRc, "st_ApproximateSurfaceWrapper", __FILE__, __LINE__);
            return 0;
        }
        if (iRc > 0)
            return ax_Fail(NAME_ST_PATH, 11, "st_ApproximateSurfaceWrapper");
        // Bezier form: every knot raised to order - 1, then a plain net.
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // The directions are done one after the other: zU has its u knots raised and is the input
        // for v, so zUV ends up in Bezier form both ways.
        na::SurfaceHolder zU, zUV;
        if (const int iRc2 = nfMdfKnt(&zTol, 0, zNew.Get(), zU.Out()))
            return ax_Fail(NAME_ST_PATH, 12, "nfMdfKnt");
        if (const int iRc2 = nfMdfKnt(&zTol, 1, zU.Get(), zUV.Out()))
            return ax_Fail(NAME_ST_PATH, 13, "nfMdfKnt");
        // The helpers have written their own error records, so the code is returned without
        // another one.
        if (st_ClearRational(NAME_ST_PATH, zUV.Get()) != 0 || st_MarkGeneral(NAME_ST_PATH, zUV.Get()) != 0)
            return 14;
        const int iReplace = ax_ReplaceSurfaceGeometry2(pzSurface, zUV.Get(), AX_UV_MODE_REMOVE);
        if (iReplace < 0)
            ax_ErrorClear(NAME_ST_PATH, 15, "ax_ReplaceSurfaceGeometry2", __FILE__, __LINE__);
        else if (iReplace > 0)
            return ax_Fail(NAME_ST_PATH, 15, "ax_ReplaceSurfaceGeometry2");
        return 0;
    }

    int iDecision = ST_APX_NOT_NEEDED;
    if (const int iRc = DecideToApproximateSurface(pzNbf, &iDecision))
        return ax_Fail(NAME_ST_PATH, 2, "DecideToApproximateSurface");
    // Even then short segments are removed. That function stores its own result, so *ppzCandidate
    // stays null and the caller has nothing more to do.
    if (iDecision == ST_APX_NOT_NEEDED)
        return st_RemoveSegmentsAndApproximate(adTol, adRaised, dAngle, bAvoidSelfInt, pzNbf, pzSurface);

    double dSelfTol = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), ST_TOL_COINCIDENCE, &dSelfTol))
        return ax_Fail(NAME_ST_PATH, 3, "ax_GetModelTolerance");
    // A pre-check answers whether the input is free of self-intersection
    // now, so that the approximation can be asked to stay so.
    int bOrgFlag = 0;
    // Called without a candidate, this asks whether the input is a non-rational C1 net of low
    // order. A failure is just warned about and leads to the way without a pre-check.
    if (st_EvaluateOrgSrf4CptNumCheck(adTol, pzNbf, nullptr, &bOrgFlag) != 0) {
        ax_Warn(NAME_ST_PATH, 4, "st_EvaluateOrgSrf4CptNumCheck");
        bOrgFlag = 0;
    }
    bool bPreChecked = false;
    int bOrgSelfInt = 0;
    int bSelfIntFlag = 0;
    if (bOrgFlag == 1 && iMode == 0) {
        int bCheck = 0;
        if (st_IsSelfIntSurfCheckedBeforeApx(adTol, pzNbf, &bCheck) != 0) {
            ax_Warn(NAME_ST_PATH, 4, "st_IsSelfIntSurfCheckedBeforeApx");
            bCheck = 0;
        }
        if (bCheck) {
            bPreChecked = true;
            // The costly test of the input runs for this decision alone. When the test itself
            // fails, the input is taken to have no self-intersection.
            if (iDecision == ST_APX_MANY_CPT) {
                int bFound = 0;
                if (gm_CheckSelfIntSurf2(adTol, dSelfTol, pzNbf, &bFound, nullptr) != 0) {
                    ax_Warn(NAME_ST_PATH, 4, "gm_CheckSelfIntSurf2");
                    bFound = 0;
                }
                bOrgSelfInt = bFound;
            }
            // 1 when no self-intersection of the input is on record. The wrapper passes it to
            // ax_ApproximateNbf, and it stays 0 when there was no pre-check.
            bSelfIntFlag = bOrgSelfInt == 0 ? 1 : 0;
        }
    }

    na::SurfaceHolder zCandidate;
    const int iWrap = st_ApproximateSurfaceWrapper(adTol, dAngle, iMode, bAvoidSelfInt, bSelfIntFlag, pzNbf, pzTSur,
                                                   pzSurface, zCandidate.Out());
    // The wrapper has either stored a cleaned net itself or found nothing usable; both end as 0
    // with no candidate.
    if (iWrap < 0) {
        ax_ErrorClear(NAME_ST_PATH, iWrap, "st_ApproximateSurfaceWrapper", __FILE__, __LINE__);
        return 0;
    }
    if (iWrap > 0)
        return ax_Fail(NAME_ST_PATH, 16, "st_ApproximateSurfaceWrapper");

    // The candidate gets up to three chances: by the nature of the input, by its size, and by
    // curing a self-intersection. The first that succeeds settles it, which keeps the expensive
    // intersection tests for last.
    bool bAccept = false;
    if (iDecision == ST_APX_MANY_CPT) {
        int iRatU = 0, iRatV = 0;
        if (const int iRc = gm_CheckNbfRational(adTol, pzNbf, &iRatU, &iRatV))
            return ax_Fail(NAME_ST_PATH, 17, "gm_CheckNbfRational");
        // With many control points as the reason, a rational input is given up at once, whatever
        // the size of the non-rational candidate.
        bAccept = iRatU != 0 || iRatV != 0;
    } else {
        int bFlag = 1;
        if (st_EvaluateOrgSrf4CptNumCheck(adTol, pzNbf, zCandidate.Get(), &bFlag) != 0) {
            // When the evaluation fails, the input is taken as worth keeping, so the candidate has
            // to win through its size or a cure.
            ax_Warn(NAME_ST_PATH, 18, "st_EvaluateOrgSrf4CptNumCheck");
            bFlag = 1;
        }
        bAccept = bFlag == 0;
    }
    if (!bAccept) {
        int32_t nOrgU = 0, nOrgV = 0, nNewU = 0, nNewV = 0;
        if (const int iRc = gm_GetNumCptOfBezierSurface(adTol[1], pzNbf, ST_MIN_BEZIER_ORDER, &nOrgU, &nOrgV))
            return ax_Fail(NAME_ST_PATH, 19, "gm_GetNumCptOfBezierSurface");
        if (const int iRc = gm_GetNumCptOfBezierSurface(adTol[1], zCandidate.Get(), ST_MIN_BEZIER_ORDER, &nNewU, &nNewV))
            return ax_Fail(NAME_ST_PATH, 20, "gm_GetNumCptOfBezierSurface");
        // Compares the sizes in Bezier form, so that differing knot multiplicities do not distort
        // them; a tie goes to the candidate. The products are taken in 64 bits, since 50000 x
        // 50000 = 2500000000 no longer fits an int32_t.
        bAccept = static_cast<int64_t>(nOrgU) * nOrgV >= static_cast<int64_t>(nNewU) * nNewV;
    }
    if (!bAccept) {
        // Only worth it when it cures a self-intersection of the input.
        int bOrg = bOrgSelfInt;
        // The pre-check has already settled the answer for the input; it is not computed a second
        // time.
        if (!bPreChecked) {
            if (gm_CheckSelfIntSurf2(adTol, dSelfTol, pzNbf, &bOrg, nullptr) != 0) {
                ax_Warn(NAME_ST_PATH, 21, "gm_CheckSelfIntSurf2");
                bOrg = 0;
            }
        }
        if (bOrg) {
            // Starts and falls back at 1, the opposite of the input's flag: if the candidate
            // cannot be tested, no cure is proven and the input stays.
            int bNew = 1;
            if (gm_CheckSelfIntSurf2(adTol, dSelfTol, zCandidate.Get(), &bNew, nullptr) != 0) {
                ax_Warn(NAME_ST_PATH, 22, "gm_CheckSelfIntSurf2");
                bNew = 1;
            }
            bAccept = bNew == 0;
        }
    }
    // A rejected candidate is not an error: the holder frees it, and the caller sees 0 with a null
    // pointer.
    if (!bAccept)
        return 0;
    // The flags are cleared after acceptance, so the net leaves here marked as general and
    // non-rational in both directions.
    if (st_ClearRational(NAME_ST_PATH, zCandidate.Get()) != 0 || st_MarkGeneral(NAME_ST_PATH, zCandidate.Get()) != 0)
        return 23;
    *ppzCandidate = zCandidate.Release();
    return 0;
}

// Bad when the candidate bends by 60 degrees against the input, or is worse
// in curvature.
int st_CheckSurfaceQuality(const double adTol[3], const NF_SURFACE* pzOrg, const NF_SURFACE* pzNew, int* pbBad)
{
    *pbBad = 0;
    if (const int iRc = gm_CheckSurfaceBendAngle(adTol, 60.0, 0, 1, pzOrg, pzNew, pbBad))
        return ax_Fail("st_CheckSurfaceQuality", iRc, "gm_CheckSurfaceBendAngle");
    // The curvature test writes the same flag, so it must not run once the bend test has found the
    // candidate bad, or it could wipe that finding out.
    if (*pbBad)
        return 0;
    if (const int iRc = gm_IsWorseSurfaceInCurvature(1, pzOrg, pzNew, pbBad, nullptr))
        return ax_Fail("st_CheckSurfaceQuality", iRc, "gm_IsWorseSurfaceInCurvature");
    return 0;
}

// Turns the code of a form-keeping operation into the dispatcher's answer. 0 and -1 both end as 0,
// the latter with its error record cleared. Other codes send the surface through the general path,
// whose result is returned; a forbid-change -100 meets that path's own test and comes back as
// -100.
int st_AfterKindOperation(const double adTol[3], const double adRaised[3], int iMode, int bAvoidSelfInt,
                          AX_ELEMENT* pzTSur, int iRc)
{
    if (iRc == -1) {
        ax_ErrorClear(NAME_DISPATCH, iRc, "nothing to approximate", __FILE__, __LINE__);
        return 0;
    }
    if (iRc == 0)
        return 0;
    return ax_ApproximateNurbsSrf(adTol, adRaised, iMode, bAvoidSelfInt, pzTSur);
}

}  // namespace

// The general path for one trimmed surface: it gets a candidate from st_ApproximateNurbsSrf, may
// look for a better shaped one, and stores the winner. 0 covers both a stored net and one left as
// it was. -100 marks a forbidden change, -1 a segment removal that gave nothing, and positive
// codes are errors.
int ax_ApproximateNurbsSrf(const double adTol[3], const double adRaised[3], int iMode, int bAvoidSelfInt,
                           AX_ELEMENT* pzTSur)
{
    if (adTol == nullptr || adRaised == nullptr || pzTSur == nullptr)
        return ax_Fail(NAME_PATH, 1, "NULL input");
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzNbf = nullptr;
    if (const int iRc = st_Surface(NAME_PATH, pzTSur, &pzSurface, &pzNbf))
        return iRc;

    // In conversion, a general net of order 4 or less in both directions needs no lower order, so
    // it just loses its short segments. A net that cannot be stored is no failure here: the record
    // is cleared and the old net stays.
    if (iMode == 1 && pzNbf->type == NF_TYPE_GENERAL && pzNbf->uord <= 4 && pzNbf->vord <= 4) {
        na::SurfaceHolder zRemoved;
        if (mkRmvSeg(adRaised, pzNbf, zRemoved.Out()) != 0 || zRemoved.Get() == nullptr)
            return ax_Fail("st_RemoveShortSegment", -1, "mkRmvSeg");
        if (const int iRc = st_MarkGeneral("st_RemoveShortSegment", zRemoved.Get()))
            return iRc;
        if (ax_ReplaceSurfaceGeometry2(pzSurface, zRemoved.Get(), AX_UV_MODE_REMOVE) != 0)
            ax_ErrorClear("st_RemoveShortSegment", 2, "ax_ReplaceSurfaceGeometry2", __FILE__, __LINE__);
        return 0;
    }

    int bForbid = 0;
    if (const int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid))
        return ax_Fail(NAME_PATH, iRc, "ax_TSurIsForbidChange");
    // Applies in repair and in conversion alike, unlike the mode-dependent test of the
    // form-keeping operations for revolutions, helices and swept surfaces.
    if (bForbid)
        return -100;

    na::SurfaceHolder zCandidate;
    if (const int iRc = st_ApproximateNurbsSrf(adTol, adRaised, iMode, bAvoidSelfInt, pzTSur, zCandidate.Out()))
        return iRc;
    // The work is done or there was nothing to do; in neither case is anything left to store.
    if (zCandidate.Get() == nullptr)
        return 0;

    // The shape test needs both the switch and a positive tolerance factor. The factor matters
    // because the remedy is a second run with it set to -1, which would change nothing in this
    // test's favour if it were already off.
    if (st_Switch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY) != 0 &&
        ax_GetTolFactor4ApproximatingSurface(ax_GetModel()) > 0.0) {
        int bBad = 0;
        if (st_CheckSurfaceQuality(adTol, pzNbf, zCandidate.Get(), &bBad) != 0) {
            ax_Warn(NAME_PATH, 3, "st_CheckSurfaceQuality");
            // A test that fails counts as passed, so the first candidate is stored just as it
            // would be without the switch.
            bBad = 0;
        }
        if (bBad) {
            na::SurfaceHolder zSecond;
            int iRc = 0;
            {
                // The block ends before the result is looked at, so the old factor is back in the
                // model on the error return below as well.
                StTolFactorGuard zGuard;
                ax_SetTolFactor4ApproximatingSurface(ax_GetModel(), -1.0);
                iRc = st_ApproximateNurbsSrf(adTol, adRaised, iMode, bAvoidSelfInt, pzTSur, zSecond.Out());
            }
            // An error in the second run ends the whole call, and the first candidate is dropped
            // with it.
            if (iRc != 0)
                return iRc;
            if (zSecond.Get() != nullptr) {
                int bSecondBad = 1;
                if (st_CheckSurfaceQuality(adTol, pzNbf, zSecond.Get(), &bSecondBad) != 0) {
                    ax_Warn(NAME_PATH, 4, "st_CheckSurfaceQuality");
                    // Here a failed test counts as bad: the second candidate replaces the first
                    // just when it is known to be better shaped. Otherwise the first one is stored
                    // in spite of its finding.
                    bSecondBad = 1;
                }
                if (!bSecondBad)
                    zCandidate.Reset(zSecond.Release());
            }
        }
    }

    const int iRc = ax_ReplaceSurfaceGeometry3(pzSurface, zCandidate.Get(), AX_UV_MODE_REMOVE,
                                               st_Switch(AX_SW_KEEP_G1_CONTINUITY));
    if (iRc > 0)
        return ax_Fail(NAME_PATH, iRc, "ax_ReplaceSurfaceGeometry3");
    // The colour marks faces whose net was really replaced. A negative code means the new net was
    // declined, and the call still succeeds without colouring.
    if (iRc == 0)
        st_MarkColour(pzTSur);
    return 0;
}

// Approximates a surface swept along a straight line by approximating its directrix and sweeping
// it again, which keeps the sweep exact. If that form is not wanted or not present, the general
// path takes over with the same mode. The rotation parameter of the net serves here as the sweep
// direction, 0 for u and 1 for v.
int ax_ApproximateTabCyl(const double adTol[3], int iMode, int bAvoidSelfInt, AX_ELEMENT* pzTSur)
{
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(NAME_TABCYL, 2, "NULL input");
    if (iMode == 0) {
        int bForbid = 0;
        if (const int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid))
            return ax_Fail(NAME_TABCYL, iRc, "ax_TSurIsForbidChange");
        if (bForbid)
            return -100;
    }
    double adRaised[3];
    if (const int iRc = st_RaisedTolerances(NAME_TABCYL, adTol, adRaised))
        return iRc;
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzNbf = nullptr;
    if (const int iRc = st_Surface(NAME_TABCYL, pzTSur, &pzSurface, &pzNbf))
        return iRc;
    int iSweep = -1;
    if (const int iRc = ac_GetNbfRotationParam(pzNbf, &iSweep))
        return ax_Fail(NAME_TABCYL, iRc, "ac_GetNbfRotationParam");
    if (iSweep != 0 && iSweep != 1) {
        int32_t iDir = -1;
        if (const int iRc = gm_CheckSweepDir(adTol, pzNbf, &iDir))
            return ax_Fail(NAME_TABCYL, iRc, "gm_CheckSweepDir");
        // Tested before it is stored, so an undecided direction leaves the record as it was and
        // ends with code 1.
        if (iDir != 0 && iDir != 1)
            return ax_Fail(NAME_TABCYL, 1, "Cannot judge sweep direction");
        if (const int iRc = ac_SetNbfRotationParam(pzNbf, iDir))
            return ax_Fail(NAME_TABCYL, iRc, "ac_SetNbfRotationParam");
        iSweep = iDir;
    }
    // A straight sweep has two points at order 2 in the sweep direction: with iSweep 0, a net of 2
    // x 9 points and uord 2 qualifies, while 3 x 9 does not.
    const bool bLinear = iSweep == 0 ? pzNbf->uord == 2 && pzNbf->ucpnt == 2 : pzNbf->vord == 2 && pzNbf->vcpnt == 2;
    // Conversion goes by the switch and ignores bLinear, while repair goes by bLinear and ignores
    // the switch.
    if ((iMode == 1 && st_Switch(AX_SW_TABCYL_FORM) == 0) || (iMode != 1 && !bLinear))
        return ax_ApproximateNurbsSrf(adTol, adRaised, iMode, bAvoidSelfInt, pzTSur);

    na::CurveHolder zDirectrix;
    double adVec[3];
    if (const int iRc = ax_gtcstc(1, pzSurface, zDirectrix.Out(), adVec))
        return ax_Fail(NAME_TABCYL, iRc, "ax_gtcstc");
    na::CurveHolder zNew;
    const int iApx = ax_ApproximateNurbsCurve3(adTol, iMode, st_Switch(AX_SW_APPROXIMATE_RATIONAL_GENERAL_SURFACE) != 0,
                                               st_Switch(AX_SW_APX_LMT_SRF_ORD), st_Switch(AX_SW_APPROXIMATE_SRF),
                                               zDirectrix.Get(), zNew.Out());
    // The directrix needs no approximation, so unlike the revolution the surface is not built
    // again.
    if (iApx == -1)
        return 0;
    if (iApx != 0)
        return ax_Fail(NAME_TABCYL, iApx, "ax_ApproximateNurbsCurve3");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::SurfaceHolder zSwept;
    if (const int iRc = nfSweepf(&zTol, zNew.Get(), adVec, zSwept.Out()))
        return ax_Fail(NAME_TABCYL, iRc, "nfSweepf");
    // The sweep runs in v; a surface swept in u is transposed.
    if (iSweep == 0) {
        na::SurfaceHolder zTransposed;
        if (const int iRc = nfTrpNbf(zSwept.Get(), zTransposed.Out()))
            return ax_Fail(NAME_TABCYL, iRc, "nfTrpNbf");
        zSwept.Reset(zTransposed.Release());
    }
    // The sweep starts from a curve and a vector, so the new net has to be told its direction,
    // after the transposition that settles it.
    if (const int iRc = ac_SetNbfRotationParam(zSwept.Get(), iSweep))
        return ax_Fail(NAME_TABCYL, iRc, "ac_SetNbfRotationParam");
    const int iRc = ax_ReplaceSurfaceGeometry3(pzSurface, zSwept.Get(), AX_UV_MODE_RESET,
                                               st_Switch(AX_SW_KEEP_G1_CONTINUITY));
    if (iRc > 0)
        return ax_Fail(NAME_TABCYL, iRc, "ax_ReplaceSurfaceGeometry3");
    return 0;
}

// Chooses the method by the type of the net. In repair the known kinds keep their form; in
// conversion each but the helix has a switch that says whether it may, and otherwise it goes to
// the general path. Results of form-keeping operations pass through After, which adds the
// fallback, while results of a direct NurbsPath call for those kinds are returned as they come.
int ax_ApproximateSurface3(const double adTol[3], int iMode, int bAvoidSelfInt, AX_ELEMENT* pzTSur)
{
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(NAME_DISPATCH, 1, "NULL input");
    double adRaised[3];
    if (const int iRc = st_RaisedTolerances(NAME_DISPATCH, adTol, adRaised))
        return iRc;
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzNbf = nullptr;
    if (const int iRc = st_Surface(NAME_DISPATCH, pzTSur, &pzSurface, &pzNbf))
        return iRc;
    auto NurbsPath = [&](int iPathMode) {
        return ax_ApproximateNurbsSrf(adTol, adRaised, iPathMode, bAvoidSelfInt, pzTSur);
    };
    auto After = [&](int iRc) { return st_AfterKindOperation(adTol, adRaised, iMode, bAvoidSelfInt, pzTSur, iRc); };
    const bool bConversion = iMode == 1;
    switch (pzNbf->type) {
    case NF_TYPE_GENERAL: {
        const int iRc = NurbsPath(iMode);
        // For a general net there is no other method to fall back on, so -1 and the forbid-change
        // -100 are cleared and reported as success.
        if (iRc < 0) {
            ax_ErrorClear(NAME_DISPATCH, iRc, NAME_PATH, __FILE__, __LINE__);
            return 0;
        }
        return iRc;
    }
    case NF_TYPE_CYLINDER:
        if (bConversion && st_Switch(AX_SW_CYLINDER_FORM) == 0)
            return NurbsPath(iMode);
        return After(ax_ApproximateCylinder(adTol, pzTSur));
    case NF_TYPE_CONE:
        if (bConversion && st_Switch(AX_SW_CONE_FORM) == 0)
            return NurbsPath(iMode);
        return After(ax_ApproximateCone(adTol, pzTSur));
    case NF_TYPE_SPHERE:
        if (bConversion && st_Switch(AX_SW_SPHERE_FORM) == 0)
            return NurbsPath(iMode);
        return After(ax_ApproximateSphere(adTol, pzTSur));
    case NF_TYPE_TORUS:
        // In conversion a torus has a second chance: if its own form is not wanted but that of a
        // revolution is, it is rebuilt as a revolution before the general path is tried.
        if (!bConversion || st_Switch(AX_SW_TORUS_FORM) != 0)
            return After(ax_ApproximateTorus(adTol, pzTSur));
        if (st_Switch(AX_SW_REVOLVE_FORM) == 0)
            return NurbsPath(iMode);
        // The type is changed on the stored record itself, ahead of the rebuild, and the calls
        // that follow see a revolution.
        if (const int iRc = ac_SetNbfType(pzNbf, NF_TYPE_REVOLUTION))
            return ax_Fail(NAME_DISPATCH, iRc, "ac_SetNbfType");
        // 0 and -1 both end as 0 in After. Other codes go to the general path, which After would
        // also do; the mode is 1 in either case.
        if (const int iRc = ax_ApproximateRevolution(adTol, 1, pzTSur); iRc == 0 || iRc == -1)
            return After(iRc);
        return NurbsPath(1);
    case NF_TYPE_REVOLUTION:
        if (!bConversion || st_Switch(AX_SW_REVOLVE_FORM) != 0)
            return After(ax_ApproximateRevolution(adTol, iMode, pzTSur));
        return NurbsPath(iMode);
    case NF_TYPE_TABCYL:
        if (!bConversion || st_Switch(AX_SW_TABCYL_FORM) != 0) {
            const int iRc = ax_ApproximateTabCyl(adTol, iMode, bAvoidSelfInt, pzTSur);
            // A positive code is put on the error stack before After tries the general path, so
            // the cause is recorded even if the fallback succeeds.
            if (iRc > 0)
                ax_ErrorPush(NAME_TABCYL, iRc, NAME_TABCYL, __FILE__, __LINE__);
            return After(iRc);
        }
        return NurbsPath(iMode);
    case NF_TYPE_HELIX:
        // No form switch is asked in either mode. An unreadable helix (99) continues on the
        // general path, and -1 for a good profile becomes 0.
        return After(ax_ApproximateHelix(adTol, iMode, pzTSur));
    default:
        // Planes, infinite planes: nothing to better.
        return 0;
    }
}

int ax_ApproximateSurface(const double adTol[3], int iMode, AX_ELEMENT* pzTSur)
{
    // 0 does not ask to avoid self-intersections, which also leaves mkApNb36 available as a second
    // attempt.
    return ax_ApproximateSurface3(adTol, iMode, 0, pzTSur);
}

// Approximates a surface in repair mode if it has creases and none is sharper than the given
// threshold. A surface without creases, or with a sharper one, is left alone with 0. Exceptions
// are caught here and turned into code 99, so none leaves the function.
int ax_ApproximateCreasedSurface(AX_ELEMENT* pzTSur, const AX_CREASE_APX* pzCrease)
{
    try {
        if (pzTSur == nullptr || pzCrease == nullptr)
            return ax_Fail(NAME_CREASE, 1, "NULL input");
        NF_SURFACE* pzNbf = nullptr;
        if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzNbf); iRc != 0 || pzNbf == nullptr)
            return ax_Fail(NAME_CREASE, 12, "ax_GetTSurGeometryPtr");
        int nU = 0, nV = 0;
        double *pdAngleU = nullptr, *pdAngleV = nullptr;
        int iCrease = 0;
        {
            // The crease check reads its angle limit from the model, so the caller's limit is put
            // there for this block. It must be restored before the approximation below, because
            // st_AngleTolerance reads the same tolerance.
            StModelToleranceGuard zGuard(ST_TOL_ANGLE);
            if (!zGuard.Saved() || ax_SetModelTolerance(ax_GetModel(), ST_TOL_ANGLE, pzCrease->dAngleTol) != 0)
                return ax_Fail(NAME_CREASE, 11, "ax_SetModelTolerance");
            iCrease = ax_CheckSurfaceCrease(pzCrease->adTol, pzNbf, &nU, nullptr, &pdAngleU, &nV, nullptr, &pdAngleV,
                                            nullptr);
        }
        // The sharpest crease over both directions; the null tests cover a count that comes
        // without an array.
        double dLargest = 0.0;
        for (int k = 0; k < nU && pdAngleU != nullptr; ++k)
            dLargest = std::max(dLargest, pdAngleU[k]);
        for (int k = 0; k < nV && pdAngleV != nullptr; ++k)
            dLargest = std::max(dLargest, pdAngleV[k]);
        // Freed before iCrease is looked at, so a failed check releases the arrays too.
        void* p = pdAngleU;
        ax_free(&p);
        p = pdAngleV;
        ax_free(&p);
        if (iCrease != 0)
            return ax_Fail(NAME_CREASE, 13, "ax_CheckSurfaceCrease");
        // One sharp crease rules out the whole surface: angles 2 and 5 against a threshold of 4
        // leave it untouched, and against 6 it is approximated. An angle equal to the threshold
        // still passes.
        if (nU + nV == 0 || dLargest > pzCrease->dThreshold)
            return 0;
        // Negative codes count as failure as well, so a forbid-change -100 on a form-keeping kind
        // is reported as 21.
        if (ax_ApproximateSurface(pzCrease->adTol, 0, pzTSur) != 0)
            return ax_Fail(NAME_CREASE, 21, "ax_ApproximateSurface");
        return 0;
    } catch (const KxuException&) {
        return ax_Fail(NAME_CREASE, 99, "KxuException");
    } catch (const std::exception& e) {
        return ax_Fail(NAME_CREASE, 99, e.what());
    } catch (...) {
        return ax_Fail(NAME_CREASE, 99, "Unknown exception");
    }
}
