/*
 * Finds the poles of a face's surface that degenerate UV curves of its loop run into, builds a
 * surface extended at those poles and puts it under the face. Control passes from the body entry
 * to the face visit and on to the one-face step, which gathers the poles, plans the extension,
 * tries candidates and replaces the surface. PoleData carries the UV-curve findings into the plan,
 * and the distance sets drive the candidate loop. Each replacement has to be followed by
 * ax_stfcpu, because it takes the face's UV curves away. When a pole was tried without success,
 * the face visit may run the step again on an approximated surface.
 */
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithDegenUvcInBody.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_cleaner/face_surface_repair/st_PoleExtensionCheck.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/routine_entry/ax_GetSurfaceDegenPoints.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_StringUtil.h"
#include "vuq_uv/ax_stfcpu.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

const char* const NAME_STEP = "st_ExtendSurfWithDegenUvc";
const char* const NAME_FACE = "st_ExtendUndelyingSurf";
const char* const NAME_UVC = "st_CheckUvcDegen";
const char* const NAME_BODY = "ax_ExtendSurfWithDegenUvcInBody";

// Bits of switch 211.
enum : int { EXT_DEGEN_ANY_TYPE = 2, EXT_DEGEN_UNVALIDATED = 4 };
// Codes of the degenerate points: the two boundaries of the first kind (v
// start, v end), then of the second kind (u start, u end).
enum : int32_t { DEGEN_V_START = 11, DEGEN_V_END = 12, DEGEN_U_START = 13, DEGEN_U_END = 14 };
// Extension modes of ftExtSrfAtPole: leave, or extend with the reference
// point at a position parameter.
enum : int { POLE_MODE_LEAVE = 0, POLE_MODE_AT_POSITION = 3 };
// Side of a kind: the first boundary met, the second, both; none yet.
enum : int { SIDE_NONE = -1, SIDE_FIRST = 0, SIDE_SECOND = 1, SIDE_BOTH = 2 };
// A face whose creation status says it stays as it is.
const int kCreateStatusKept = 3;
const double kDegreeToRadian = 0.017453292519943295;

// Relies on the four codes being consecutive, 11 to 14. The -1 in unfilled slots of aiCode fails
// the test, so the loops over degenerate points skip such a slot.
bool IsKnownCode(int32_t iCode)
{
    return iCode >= DEGEN_V_START && iCode <= DEGEN_U_END;
}
// 0 for the first kind (a v boundary, its points along u), 1 for the second.
int KindOf(int32_t iCode)
{
    return iCode <= DEGEN_V_END ? 0 : 1;
}
// The gm_ExtendSurface boundary past the degenerate point's boundary.
int BoundaryOf(int32_t iCode)
{
    switch (iCode) {
    case DEGEN_V_START:
        return 3;
    case DEGEN_V_END:
        return 4;
    case DEGEN_U_START:
        return 1;
    default:
        return 2;
    }
}

// What the UV-curve visit gathers at the degenerate points of one face.
struct PoleData {
    double adTol[3] = {0, 0, 0};
    double x = 0.0;
    // Ends of degenerate curves count as lying at a pole only when they are strictly closer than
    // this distance.
    double dNear = 0.0;
    int32_t nDegen = 0;
    // Runs parallel to aadPoint, anCount and adSum: index i means the same degenerate point in all
    // four, and only the first nDegen entries are in use.
    int32_t aiCode[4] = {-1, -1, -1, -1};
    double aadPoint[4][3] = {};
    int32_t anCount[4] = {0, 0, 0, 0};
    // Stays 1 until a curve end that meets a pole turns out to have no 2D curve. From then on the
    // sums are incomplete, and the plan falls back to position 0.5 instead of the mean.
    int32_t bAllUv = 1;
    // Sum of the 2D coordinates of the matching curve ends, u for the first kind and v for the
    // second. Divided by anCount it gives the position of the extension's reference point.
    double adSum[4] = {0, 0, 0, 0};
};

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Visitor for one UV curve; lData is the address of the PoleData being filled. Curves that are not
// degenerate add nothing. Both ends of a degenerate curve are compared with each pole, so one
// curve can count twice. Example: a curve along the v start from u = 0.2 to u = 0.6, with both
// ends near the pole, adds 2 to the count and 0.8 to the sum, which later gives position 0.4.
int st_CheckUvcDegen(AX_ELEMENT* pzUvc, int64_t lData)
{
    PoleData* pz = reinterpret_cast<PoleData*>(lData);
    if (pz == nullptr)
        return ax_Fail(NAME_UVC, 1, "NULL pointer");
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(NAME_UVC, 11, "ax_CheckUvcDegen");
    if (bDegen == 0)
        return 0;
    int iDir = 0;
    double adEnd[2][3] = {};
    if (ax_GetUvcInfoInLoop(pzUvc, &iDir, nullptr, nullptr, nullptr, adEnd[0], adEnd[1]) != 0)
        return ax_Fail(NAME_UVC, 12, "ax_GetUvcInfoInLoop");
    for (int32_t i = 0; i < pz->nDegen && i < 4; ++i) {
        if (!IsKnownCode(pz->aiCode[i]))
            continue;
        for (int e = 0; e < 2; ++e) {
            // Written as a negated "less than", so a distance that is not a number is skipped too.
            if (!(Distance(adEnd[e], pz->aadPoint[i]) < pz->dNear))
                continue;
            ++pz->anCount[i];
            // The count above still goes up, since it decides whether the pole is extended at all;
            // only the position is no longer worth collecting.
            if (pz->bAllUv == 0)
                continue;
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
                return ax_Fail(NAME_UVC, 21, "ax_GetUvc2DCurveGeometryPtr");
            if (iStatus == 0 || pz2D == nullptr) {
                pz->bAllUv = 0;
                continue;
            }
            double adStart[3] = {0, 0, 0}, adStop[3] = {0, 0, 0};
            if (gm_GetNbcTerminals(pz->adTol, pz2D, 0, adStart, adStop, nullptr, nullptr) != 0)
                return ax_Fail(NAME_UVC, 22, "gm_GetNbcTerminals");
            // The 2D curve runs in the edge's sense: the loop's start of a
            // reversed use is the 2D curve's end.
            const bool b2DStart = (e == 0 && iDir == 1) || (e == 1 && iDir == -1);
            const double* ad = b2DStart ? adStart : adStop;
            // On a v boundary the points differ in u, so u is the coordinate that tells where
            // along the boundary the curve ends; on a u boundary it is v.
            pz->adSum[i] += KindOf(pz->aiCode[i]) == 0 ? ad[0] : ad[1];
        }
    }
    return 0;
}

// A setting's text, null when unset or empty.
const char* EnvText(const char* acName)
{
    const char* ac = std::getenv(acName);
    return ac != nullptr && *ac != '\0' ? ac : nullptr;
}

// acFormat is used as the format string itself, so it must hold exactly one conversion, and that
// for a double.
void ShowSetting(const char* acFormat, double d)
{
    char acLine[256];
    std::snprintf(acLine, sizeof acLine, acFormat, d);
    ax_ShowMessageString(AX_MESSAGE_INFO, 2, acLine);
}

// A ratio: a finite number above 0.
void ReadRatio(const char* acName, const char* acFormat, double* pd)
{
    double d = 0.0;
    if (!ax_ParseWholeReal(EnvText(acName), &d) || !(d > 0.0))
        return;
    *pd = d;
    ShowSetting(acFormat, d);
}

// A flag: a whole number of at least 0.
void ReadFlag(const char* acName, const char* acText, int32_t* pi)
{
    double d = 0.0;
    if (!ax_ParseWholeReal(EnvText(acName), &d) || d < 0.0 || d != std::floor(d) ||
        d > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return;
    *pi = static_cast<int32_t>(d);
    char acLine[256];
    std::snprintf(acLine, sizeof acLine, "%s (%" PRId32 ")", acText, *pi);
    ax_ShowMessageString(AX_MESSAGE_INFO, 2, acLine);
}

// One try's distances: the first kind's, the second kind's, past the pole.
struct DistanceSet {
    double adExt[2];
    // Not used while candidates are built; it comes into play only after one is accepted, as the
    // distance of the further extension.
    double dPole;
};

// The extension plan of one face.
struct Plan {
    // All three arrays are indexed by KindOf. Mode 0 with side -1 means that no pole of that kind
    // is extended. The position 0.5 is the default when no usable mean exists.
    int aiMode[2] = {POLE_MODE_LEAVE, POLE_MODE_LEAVE};
    int aiSide[2] = {SIDE_NONE, SIDE_NONE};
    double adPos[2] = {0.5, 0.5};
};

// A face whose surface was replaced gets its UV curves back when a later
// stage fails.
class UvCurvesAgain {
public:
    explicit UvCurvesAgain(AX_ELEMENT* pzFace) : m_pzFace(pzFace) {}
    // A destructor cannot return a code, so a failure here only gives a warning. While armed it
    // covers every early return between the first replacement and the normal rebuild of the UV
    // curves.
    ~UvCurvesAgain()
    {
        if (m_bArmed && ax_stfcpu(m_pzFace) != 0)
            ax_Warn(NAME_STEP, 79, "ax_stfcpu");
    }
    // A copy would run the rebuild a second time for the same face.
    UvCurvesAgain(const UvCurvesAgain&) = delete;
    UvCurvesAgain& operator=(const UvCurvesAgain&) = delete;
    void Arm(bool b) { m_bArmed = b; }

private:
    AX_ELEMENT* m_pzFace;
    bool m_bArmed = false;
};

// The approximation step of the face visit: the face's surface as it was,
// put back when the retry leaves the face unextended.
int PutBack(AX_ELEMENT* pzFace, const NF_SURFACE* pzSaved)
{
    if (ax_ReplaceFaceBaseSurface(pzFace, pzSaved) != 0)
        return ax_Fail(NAME_FACE, 34, "ax_ReplaceFaceBaseSurface");
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(NAME_FACE, 35, "ax_stfcpu");
    return 0;
}

}  // namespace

void st_ReadExtendDegenSurfEnv(StExtendDegenSurfEnv* pzEnv)
{
    if (pzEnv == nullptr)
        return;
    *pzEnv = StExtendDegenSurfEnv();
    ReadRatio("QRV_EXT_DEGEN_SRF_RATIO", "Ext ratio for pole surf. from env (Coinc)=(%lf)", &pzEnv->dRatio);
    ReadRatio("QRV_EXT_DEGEN_SRF_RATIO_POLE", "Ext ratio for pole surf. from env (Coinc Pole)=(%lf)",
              &pzEnv->dRatioPole);
    ReadFlag("QRV_EXT_DEGEN_SRF_FACE_AREA", "Check only Face area in extending degen surf?", &pzEnv->iFaceArea);
    ReadFlag("QRV_EXT_DEGEN_SRF_WIDE", "Try wide extension of degen surf?", &pzEnv->iWide);
    ReadRatio("QRV_SRF_EXT_RATIO_DEGEN_BND", "Ext ratio for pole surf. from env (Boundary)=(%lf)",
              &pzEnv->dRatioBnd);
}

// Works in stages: decide whether the surface qualifies, collect the poles met by degenerate
// curves, plan mode, side and position for each kind, try candidates over the distance sets and
// knot passes, then replace the surface and try to extend it further. A return of 0 does not say
// that anything changed; the two output flags do.
int st_ExtendSurfWithDegenUvc(const double adTol[3], double x, AX_ELEMENT* pzFace, int* pbExtended,
                              int* pbSucceeded)
{
    return KXU_GUARD_RC(NAME_STEP, 99, [&]() -> int {
        int bExtendedLocal = 0, bSucceededLocal = 0;
        // The references fall back to locals when the caller passes null, so the code below can
        // set both flags without testing. They are cleared before the first return, and a caller
        // reads defined values even after a failure.
        int& bExtended = pbExtended != nullptr ? *pbExtended : bExtendedLocal;
        int& bSucceeded = pbSucceeded != nullptr ? *pbSucceeded : bSucceededLocal;
        bExtended = 0;
        bSucceeded = 0;
        if (adTol == nullptr)
            return ax_Fail(NAME_STEP, 1, "NULL pointer");
        StExtendDegenSurfEnv zEnv;
        st_ReadExtendDegenSurfEnv(&zEnv);
        const int iSwitch = st_RepairSwitch(AX_SW_EXTEND_SURF_DEGEN);
        const bool bUnvalidated = (iSwitch & EXT_DEGEN_UNVALIDATED) != 0;

        int iStatus = 0;
        if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
            return ax_Fail(NAME_STEP, 2, "ax_GetFaceCreateStatus");
        if (iStatus == kCreateStatusKept)
            return 0;

        // The face's surface as the step found it: the work copy and the
        // reference of the last judgement.
        grh::SurfaceHolder zCopy;
        if (ax_CopyFaceSurfGeometry(pzFace, &zCopy.p) != 0 || zCopy.p == nullptr)
            return ax_Fail(NAME_STEP, 21, "ax_CopyFaceSurfGeometry");
        int iType = -1;
        if (ac_GetNbfType(zCopy.p, &iType) != 0)
            return ax_Fail(NAME_STEP, 22, "ac_GetNbfType");
        // Without bit value 2 only two types go on: a general surface, and a cone when its own
        // switch is on and its UV-parallel check passes.
        if ((iSwitch & EXT_DEGEN_ANY_TYPE) == 0) {
            if (iType == NF_TYPE_CONE) {
                if (st_RepairSwitch(AX_SW_EXTEND_SURF_UV_PARALLEL) == 0)
                    return 0;
                double t = -1.0;
                // Falls back to the tolerance at index 3 when the dedicated one cannot be read or
                // is not above 0.
                if (ax_GetTol4ExtendUvParallelSurf(ax_GetModel(), &t) != 0 || !(t > 0.0)) {
                    if (ax_GetTolByIndex(3, &t) != 0)
                        return ax_Fail(NAME_STEP, 3, "ax_GetTolByIndex");
                }
                int nValue = 0;
                double adParam[8] = {}, adAngle[4] = {};
                if (gm_CheckNbfUvParallel(t, zCopy.p, 0, &nValue, adParam, adAngle) != 0)
                    return ax_Fail(NAME_STEP, 4, "gm_CheckNbfUvParallel");
                if (nValue <= 0)
                    return 0;
                // A single angle above the tolerance is enough to leave the cone alone. The bound
                // of 4 keeps the index inside adAngle even if nValue is larger.
                for (int i = 0; i < nValue && i < 4; ++i)
                    if (adAngle[i] > t)
                        return 0;
            } else if (iType != NF_TYPE_GENERAL) {
                return 0;
            }
        }

        // The pole check takes x as its third tolerance in place of adTol[2]. The same triple is
        // used for the copy, the candidates and the further surface, so their pole results can be
        // compared.
        const double adPoleTol[3] = {adTol[0], adTol[1], x};
        int iUPole = 0, iVPole = 0;
        if (gm_CheckNbfPole(adPoleTol, zCopy.p, &iUPole, &iVPole) != 0)
            return ax_Fail(NAME_STEP, 23, "gm_CheckNbfPole");
        if (iUPole <= 0 && iVPole <= 0)
            return 0;
        int iUCls = 0, iVCls = 0;
        if (gm_CheckNbfOpnClsForDiv(adTol, zCopy.p, &iUCls, &iVCls) != 0)
            return ax_Fail(NAME_STEP, 33, "gm_CheckNbfOpnCls");
        // A surface reported as 1 or 2 in either direction is left as it is, with both flags still
        // 0.
        if (iUCls == 1 || iUCls == 2 || iVCls == 1 || iVCls == 2)
            return 0;

        // The visit below reads the UV curves of the loop, so they have to be there before it
        // starts.
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(NAME_STEP, 34, "ax_stfcpu");
        PoleData zPole;
        std::copy(adTol, adTol + 3, zPole.adTol);
        zPole.x = x;
        zPole.dNear = bUnvalidated ? 10.0 * x : x;
        if (ax_GetSurfaceDegenPoints(adTol, zCopy.p, iUPole, iVPole, &zPole.nDegen, zPole.aiCode, zPole.aadPoint) !=
            0)
            return ax_Fail(NAME_STEP, 35, "ax_GetSurfaceDegenPoints");
        // Keeps the count within the four slots of PoleData, because the loops below index its
        // arrays with nothing but nDegen as their limit.
        zPole.nDegen = std::min<int32_t>(std::max<int32_t>(zPole.nDegen, 0), 4);
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
            return ax_Fail(NAME_STEP, 36, "ax_GetFaceFirstLoop");
        if (pzLoop == nullptr) {
            ax_ErrorPush(NAME_STEP, 0, "no loop in face", __FILE__, __LINE__);
            return 37;
        }
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckUvcDegen, AX_WALK_GO_ON,
                                reinterpret_cast<int64_t>(&zPole)) != 0)
            return ax_Fail(NAME_STEP, 38, "ax_DoForAllWithData");

        Plan zPlan;
        for (int32_t i = 0; i < zPole.nDegen; ++i) {
            const int32_t iCode = zPole.aiCode[i];
            // A degenerate point that no degenerate UV curve ends at is not extended.
            if (!IsKnownCode(iCode) || zPole.anCount[i] <= 0)
                continue;
            const int k = KindOf(iCode);
            const int iSide = iCode == DEGEN_V_START || iCode == DEGEN_U_START ? SIDE_FIRST : SIDE_SECOND;
            zPlan.aiMode[k] = POLE_MODE_AT_POSITION;
            zPlan.adPos[k] = zPole.adSum[i] / zPole.anCount[i];
            // The first pole of a kind sets the side, and a pole at the opposite boundary turns it
            // into both. Example: codes 11 and 12 both met give side 0 and then side 2 for kind 0.
            zPlan.aiSide[k] = zPlan.aiSide[k] == SIDE_NONE || zPlan.aiSide[k] == iSide ? iSide : SIDE_BOTH;
        }
        // Leaving here keeps bExtended at 0, which tells the face visit that there was nothing to
        // try, so it does not approximate the surface.
        if (zPlan.aiMode[0] == POLE_MODE_LEAVE && zPlan.aiMode[1] == POLE_MODE_LEAVE)
            return 0;
        bExtended = 1;
        // adPos holds one value per kind, and with poles on both sides the later one has
        // overwritten the earlier. The middle is used then, and also when a 2D curve was missing
        // and the mean is not complete.
        for (int k = 0; k < 2; ++k)
            if (zPlan.aiSide[k] == SIDE_BOTH || zPole.bAllUv == 0)
                zPlan.adPos[k] = 0.5;

        // Is 1 only when poles of the first kind alone are extended; with the second kind alone or
        // with both it is 0.
        const int iDirFlag = zPlan.aiMode[0] != POLE_MODE_LEAVE && zPlan.aiMode[1] == POLE_MODE_LEAVE ? 1 : 0;
        StCheckPoints zPoints;
        if (zEnv.iFaceArea != 0 && st_SetupDistanceCheckPoint(adTol, pzFace, iDirFlag, &zPoints) != 0)
            return ax_Fail(NAME_STEP, 41, "st_SetupDistanceCheckPoint");

        const double f = x * zEnv.dRatio, p = x * zEnv.dRatioPole;
        // The normal distances are the only set unless wide extension is on. The default ratios
        // give 5 times x for the extension and 2.5 times x past the pole.
        std::vector<DistanceSet> vSet = {{{f, f}, p}};
        if (zEnv.iWide != 0) {
            for (int k = 0; k < 2; ++k) {
                if (zPlan.aiMode[k] == POLE_MODE_LEAVE)
                    continue;
                double dShortest = 0.0, dLongest = 0.0;
                if (gm_CalcMinMaxOfIsoparaLength(adTol, zCopy.p, 1 - k, &dShortest, &dLongest) != 0)
                    return ax_Fail(NAME_STEP, k == 0 ? 42 : 43, "gm_CalcMinMaxOfIsoparaLength");
                const double w = dLongest * zEnv.dRatioBnd;
                // The wide set is worth a try only if it is clearly larger than the normal one.
                // Example: x = 0.01 gives f = 0.05, and a longest iso curve of 200 at ratio 0.05
                // gives w = 10, well above 0.1. A curve of length 1 gives w = 0.05 and adds
                // nothing.
                if (!(w > 2.0 * f))
                    continue;
                // The normal set is appended once and the first entry then widened, so the wide
                // distances are tried first and the normal ones remain as the second choice. A
                // kind that does not qualify keeps f in the wide set.
                if (vSet.size() == 1)
                    vSet.push_back({{f, f}, p});
                vSet[0].adExt[k] = w;
                // When both kinds are widened, the larger width becomes the distance past the
                // pole.
                vSet[0].dPole = k == 0 ? w : std::max(vSet[0].dPole, w);
            }
        }

        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        grh::SurfaceHolder zAccepted;
        const DistanceSet* pzAccepted = nullptr;
        int aiCandidatePole[2] = {0, 0};
        // The outer loop goes through the distances and the inner one through up to three knot
        // passes. Each pass starts again from zCopy, so knots from one pass do not pile up in the
        // next. A break in the inner loop gives up the current distances and moves on to the next
        // set, if there is one.
        for (const DistanceSet& zSet : vSet) {
            for (int iPass = 0; iPass < 3 && pzAccepted == nullptr; ++iPass) {
                int bInserted = 0, bTooShort = 0;
                grh::SurfaceHolder zKnotted;
                if (st_InsertKnot(adTol, zCopy.p, iPass, zPlan.aiMode, zPlan.aiSide, zSet.adExt, &bInserted,
                                  &bTooShort, &zKnotted.p) != 0)
                    return ax_Fail(NAME_STEP, 45, "st_InsertKnot");
                if (bTooShort != 0)
                    break;
                if (iPass > 0 && bInserted == 0)
                    return 0;
                grh::SurfaceHolder zCandidate;
                if (ftExtSrfAtPole(&zTol, adTol[2], zKnotted.p, zPlan.aiMode[0], zPlan.aiMode[1], zSet.adExt[0],
                                   zSet.adExt[1], zPlan.aiSide[0], zPlan.aiSide[1], zPlan.adPos[0], zPlan.adPos[1],
                                   &zCandidate.p, nullptr, nullptr) != 0 ||
                    zCandidate.p == nullptr)
                    return ax_Fail(NAME_STEP, 53, "st_ExtendSurfaceAtPole");
                if (ax_NormalizeSurface(zCandidate.p) != 0)
                    return ax_Fail(NAME_STEP, 54, "ax_NormalizeSurface");
                // The result is kept outside the loops because the further surface is later
                // compared with the accepted candidate. The loops stop at acceptance, so it still
                // belongs to that candidate.
                if (gm_CheckNbfPole(adPoleTol, zCandidate.p, &aiCandidatePole[0], &aiCandidatePole[1]) != 0)
                    return ax_Fail(NAME_STEP, 55, "gm_CheckNbfPole");
                int bFolded = 0;
                if (gm_CheckFoldingExtension(adTol, zKnotted.p, zCandidate.p, zPlan.aiMode[0], zPlan.aiMode[1],
                                             &bFolded) != 0)
                    return ax_Fail(NAME_STEP, 56, "gm_CheckFoldingExtension");
                // With bit value 4 this value is never changed, so the first candidate built is
                // taken even if the folding check reports a fold.
                int iValid = ST_CANDIDATE_ACCEPTED;
                if (!bUnvalidated) {
                    if (bFolded != 0)
                        break;
                    if (st_ValidateNewSurface(adTol, x, pzFace, nullptr, zEnv.iFaceArea, iDirFlag, zPoints,
                                              zCandidate.p, &iValid) != 0)
                        return ax_Fail(NAME_STEP, 61, "st_ValidateNewSurface");
                }
                // A verdict that is neither accepted nor rejected falls through both branches, and
                // the next pass tries again with the same distances.
                if (iValid >= ST_CANDIDATE_ACCEPTED) {
                    zAccepted.p = zCandidate.Release();
                    // Points into vSet, which must not grow or shrink from here on, because the
                    // set is read again after the loops.
                    pzAccepted = &zSet;
                } else if (iValid == ST_CANDIDATE_REJECTED) {
                    break;
                }
            }
            if (pzAccepted != nullptr)
                break;
        }
        // Returns with bExtended at 1 and bSucceeded at 0, the combination that makes the face
        // visit consider a second try.
        if (pzAccepted == nullptr)
            return 0;

        if (ax_ReplaceFaceBaseSurface(pzFace, zAccepted.p) != 0)
            return ax_Fail(NAME_STEP, 72, "ax_ReplaceFaceBaseSurface");
        // Set as soon as the face has its new surface, so a failure in a later stage returns its
        // code with this flag still at 1.
        bSucceeded = 1;
        UvCurvesAgain zUv(pzFace);
        zUv.Arm(true);
        if (pzAccepted->dPole > adTol[1]) {
            grh::SurfaceHolder zFurther;
            // Works on a copy, so zAccepted stays as it was put under the face while the copy
            // grows pole by pole.
            if (nfCpyNbf(zAccepted.p, &zFurther.p) != 0)
                return ax_Fail(NAME_STEP, 74, "nfCpyNbf");
            for (int32_t i = 0; i < zPole.nDegen; ++i) {
                if (!IsKnownCode(zPole.aiCode[i]) || zPole.anCount[i] <= 0)
                    continue;
                grh::SurfaceHolder zNext;
                if (gm_ExtendSurface(adTol, zFurther.p, BoundaryOf(zPole.aiCode[i]), pzAccepted->dPole, &zNext.p) !=
                        0 ||
                    zNext.p == nullptr) {
                    // A pole that cannot be extended is skipped with a warning, and the next one
                    // continues from the last surface that worked.
                    ax_Warn(NAME_STEP, 73, "gm_ExtendSurface");
                    continue;
                }
                // The old surface is freed before the holder takes over the new one; otherwise its
                // pointer would be overwritten and the memory lost.
                nfFreNbf(&zFurther.p);
                zFurther.p = zNext.Release();
            }
            int iValid = ST_CANDIDATE_REJECTED;
            // Unlike the candidate check, this one runs with bit value 4 as well and also receives
            // the original surface. A rejection is no failure: the face keeps the surface accepted
            // before.
            if (st_ValidateNewSurface(adTol, x, pzFace, zCopy.p, zEnv.iFaceArea, iDirFlag, zPoints, zFurther.p,
                                      &iValid) != 0) {
                ax_Warn(NAME_STEP, 61, "st_ValidateNewSurface");
                // Disarmed first, because the rebuild follows here explicitly and its failure can
                // still be returned as a code. The destructor would otherwise run it again.
                zUv.Arm(false);
                if (ax_stfcpu(pzFace) != 0)
                    return ax_Fail(NAME_STEP, 79, "ax_stfcpu");
                return 0;
            }
            if (bUnvalidated && iValid >= ST_CANDIDATE_ACCEPTED) {
                int iU = 0, iV = 0;
                if (gm_CheckNbfPole(adPoleTol, zFurther.p, &iU, &iV) != 0)
                    return ax_Fail(NAME_STEP, 75, "gm_CheckNbfPole");
                // Turns down a further surface that shows a pole in a direction where the accepted
                // candidate had none. A pole that the candidate already had does not count against
                // it.
                if ((iU > 0 && aiCandidatePole[0] <= 0) || (iV > 0 && aiCandidatePole[1] <= 0))
                    iValid = ST_CANDIDATE_REJECTED;
            }
            if (iValid >= ST_CANDIDATE_ACCEPTED && ax_ReplaceFaceBaseSurface(pzFace, zFurther.p) != 0)
                return ax_Fail(NAME_STEP, 76, "ax_ReplaceFaceBaseSurface");
        }
        // The replacement took the face's UV curves; the face gets them
        // back on its new surface.
        zUv.Arm(false);
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(NAME_STEP, 79, "ax_stfcpu");
        // The fit needs three things together: the switch at 3, a negative return from the check
        // and the mark set. A positive return is a failure, and a return of 0 skips the fit.
        if (st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) == 3) {
            int bMarked = 0;
            const int iRc = hl_IsGapMarkedFace(pzFace, &bMarked);
            if (iRc > 0)
                return ax_Fail(NAME_STEP, 77, "hl_IsGapMarkedFace");
            if (iRc < 0 && bMarked != 0) {
                int bChanged = 0;
                if (hl_FitFaceSurfToEdges(pzFace, st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY), &bChanged) != 0)
                    return ax_Fail(NAME_STEP, 78, "hl_FitFaceSurfToEdges");
            }
        }
        return 0;
    });
}

// lData is the address of the caller's StExtendDegenStepData, which has to stay alive for the
// whole walk. The step runs once on the surface as it is; if that calls for a retry, the surface
// is approximated, put under the face and the step runs again.
int st_ExtendUndelyingSurf(AX_ELEMENT* pzFace, int64_t lData)
{
    const StExtendDegenStepData* pzData = reinterpret_cast<const StExtendDegenStepData*>(lData);
    if (pzData == nullptr)
        return ax_Fail(NAME_FACE, 1, "NULL pointer");
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return ax_Fail(NAME_FACE, 10, "st_IsForbidChange");
    if (bForbid != 0)
        return AX_RC_FORBID_CHANGE;
    const int iSwitch = st_RepairSwitch(AX_SW_EXTEND_SURF_DEGEN);

    int bExtended = 0, bSucceeded = 0;
    if (st_ExtendSurfWithDegenUvc(pzData->adTol, pzData->x, pzFace, &bExtended, &bSucceeded) != 0)
        return ax_Fail(NAME_FACE, 11, NAME_STEP);
    // With bit value 4 the second run follows even a successful first one and then starts from the
    // surface that run left behind.
    if (bExtended != 0 && ((iSwitch & EXT_DEGEN_UNVALIDATED) != 0 || bSucceeded == 0)) {
        double dAngle = -1.0;
        ax_GetModelTolerance(ax_GetModel(), 3, &dAngle);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(NAME_FACE, 21, "ax_GetFaceTSur");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME_FACE, 22, "ax_GetTSurGeometryPtr");
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(NAME_FACE, 23, "ac_GetNbfType");
        // A cone that the first try admitted through its own switch gets no second try unless bit
        // value 2 is set.
        if (iType == NF_TYPE_GENERAL || (iSwitch & EXT_DEGEN_ANY_TYPE) != 0) {
            grh::SurfaceHolder zApprox, zSaved;
            // The angle is read in degrees and handed over in radians: 0.5 becomes about 0.0087.
            if (mkApNb39(pzData->adTol, dAngle * kDegreeToRadian, pzSurface, &zApprox.p) != 0 ||
                zApprox.p == nullptr)
                return ax_Fail(NAME_FACE, 31, "mkApNb39");
            // Marks the approximation as a general surface, so the type test of the second run
            // lets it through.
            if (ac_SetNbfType(zApprox.p, NF_TYPE_GENERAL) != 0)
                return ax_Fail(NAME_FACE, 32, "ac_SetNbfType");
            // A retry that does not extend puts the surface it started
            // from back, not the approximation.
            if (nfCpyNbf(pzSurface, &zSaved.p) != 0)
                return ax_Fail(NAME_FACE, 31, "nfCpyNbf");
            if (ax_ReplaceFaceBaseSurface(pzFace, zApprox.p) != 0)
                return ax_Fail(NAME_FACE, 33, "ax_ReplaceFaceBaseSurface");
            const int iRc = st_ExtendSurfWithDegenUvc(pzData->adTol, pzData->x, pzFace, &bExtended, &bSucceeded);
            // The surface goes back before a failure of the retry is reported, so the
            // approximation does not stay under the face. If putting it back fails, that code is
            // returned instead.
            if (iRc != 0 || bSucceeded == 0) {
                if (const int iBack = PutBack(pzFace, zSaved.p))
                    return iBack;
                if (iRc != 0)
                    return ax_Fail(NAME_FACE, 23, NAME_STEP);
            }
        }
    }
    if (bExtended != 0 && ax_GetDebugLevel() > 5) {
        int32_t iId = 0;
        ax_getidx(pzFace, &iId);
        char acLine[128];
        std::snprintf(acLine, sizeof acLine, "Face[%" PRId32 "] Degen. extension %s", iId,
                      bSucceeded != 0 ? "success" : "fail");
        ax_ShowMessageString(AX_MESSAGE_INFO, 6, acLine);
    }
    return 0;
}

int ax_ExtendSurfWithDegenUvcInBody(AX_ELEMENT* pzBody)
{
    // New trimmed surfaces take their ids from the current body.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(NAME_BODY, AX_RC_INTERNAL, "ax_SetCurrentBody");
    // Lives on the stack and reaches the face visit as an integer address, so both tolerances must
    // be filled in before the walk begins.
    StExtendDegenStepData zData;
    if (ax_GetTol(zData.adTol) != 0)
        return ax_Fail(NAME_BODY, 11, "ax_GetTol");
    if (ax_GetTolByIndex(0, &zData.x) != 0)
        return ax_Fail(NAME_BODY, 12, "ax_GetTolByIndex");
    const int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_ExtendUndelyingSurf, AX_WALK_GO_ON,
                                          reinterpret_cast<int64_t>(&zData), AX_STEP_PROGRESS_FROM,
                                          AX_STEP_PROGRESS_TO);
    return iRc != 0 ? ax_Fail(NAME_BODY, 20, "ax_DoForAllWithDataPB") : 0;
}

int ax_ExtendSurfWithDegenUvcAll()
{
    // No body has to be made current here, since the body entry does that for itself each time it
    // is called.
    return st_ForEachLoadedBody(ax_ExtendSurfWithDegenUvcInBody);
}
