/*
 * Decides in which of its two parameter directions a face closes around its surface, and on
 * request trims the base surface of such a face. The surface's open/closed flags are read first,
 * then the seam edges of the outer loop are counted, and only where these do not settle the answer
 * do the box of the UV curves and two iso-parameter curves decide. With repair on, a seamless face
 * is trimmed and the question is put again to the surface it then has. ax_ckfccl and ax_ckfccl2
 * fold the two directions into one flag on top of ax_ckfccl3.
 */
#include "vuq_topology/seam_pole/ax_ckfccl3.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/seam_pole/ax_BreakEdgePassPoleInTSur.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_cllpar.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_ckfccl3";

// Frees an iso-parameter curve on every exit.
struct CurveHolder {
    NW_CURVE* pz = nullptr;
    ~CurveHolder()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
};

// Writes the model's margin flag back on every exit.
struct MarginFlagRestore {
    // Also read by the repair, which clears the model's flag only when this value is non-zero.
    int iSaved;
    MarginFlagRestore() : iSaved(ax_GetFlagToSpecifyMarginInTrimSurf(ax_GetModel())) {}
    ~MarginFlagRestore() { ax_SetFlagToSpecifyMarginInTrimSurf(ax_GetModel(), iSaved); }
};

// Both 1 and 2 count as closed; every other value, such as the -1 written to reset a flag, counts
// as open.
bool IsClosedFlag(int i)
{
    return i == 1 || i == 2;
}

// A degenerate UV curve off the surface boundary makes a face illegal for
// the UV test (a pole curve of a loop of type 2 is allowed).
int IsDegenUvcOnPole(AX_ELEMENT* pzUvc, bool* pbIllegal)
{
    static const char* const NAME_POLE = "st_IsDegenUvcOnPole";
    *pbIllegal = false;
    int iDegen = 0, iBnd = 0, iType = 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(NAME_POLE, 11, "ax_GetUvcCurveDegenFlag");
    // Only the value 1 is treated as degenerate; an ordinary curve is legal wherever it lies.
    if (iDegen != 1)
        return 0;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
        return ax_Fail(NAME_POLE, 12, "ax_GetUvcBndFlag");
    // Flag 0 is refused outright and -1 depends on the loop, while any other flag keeps the false
    // set on entry. A curve flagged -1 is legal in a loop of type 2 and illegal in a loop of type
    // 1.
    if (iBnd == 0) {
        *pbIllegal = true;
    } else if (iBnd == -1) {
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
            return ax_Fail(NAME_POLE, 13, "ax_GetUvcLoop");
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            return ax_Fail(NAME_POLE, 14, "ax_GetLoopType");
        *pbIllegal = iType != 2;
    }
    return 0;
}

// Looks at the first outer loop only: first the sign of its UV area, then its curves one by one
// until one is illegal. A non-zero return means that data could not be read, not that the face is
// illegal.
int IsFaceUvGeomIllegal(AX_ELEMENT* pzFace, bool* pbIllegal)
{
    static const char* const NAME_ILLEGAL = "st_IsFaceUvGeomIllegal";
    *pbIllegal = false;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME_ILLEGAL, 11, "ax_GetFaceFirstOuterLoop");
    double dArea = 0.0;
    if (ax_cllpar(AX_CLLPAR_SIGNED_AREA, pzLoop, &dArea) != 0)
        return ax_Fail(NAME_ILLEGAL, 12, "ax_cllpar");
    // A negative area settles the matter without a look at the curves; an area of exactly zero
    // still goes on to them.
    if (dArea < 0.0) {
        *pbIllegal = true;
        return 0;
    }
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_ILLEGAL, 21, "ax_GetLoopAllUVc");
    for (AX_ELEMENT* pzUvc : vUvc) {
        if (IsDegenUvcOnPole(pzUvc, pbIllegal) != 0)
            return ax_Fail(NAME_ILLEGAL, 21, "st_IsDegenUvcOnPole");
        // IsDegenUvcOnPole resets the flag on entry, so a true result has to be acted on before
        // the next curve overwrites it.
        if (*pbIllegal)
            return 0;
    }
    return 0;
}

// The loop-start and loop-end points of a UV curve's 2D curve; false
// without 2D curve.
bool Uv2DEnds(const double adTol[3], AX_ELEMENT* pzUvc, double adBegin[3], double adEnd[3], int* piRc)
{
    *piRc = 0;
    int iDir = 0, iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0) {
        *piRc = 11;
        return false;
    }
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0) {
        *piRc = 12;
        return false;
    }
    // A missing 2D curve is no error: the result is false with *piRc still 0, which is how the
    // caller tells it from a failed access.
    if (iStatus != 1 || pz2D == nullptr)
        return false;
    double s[3], e[3];
    if (gm_GetNbcTerminals(adTol, pz2D, 0, s, e, nullptr, nullptr) != 0) {
        *piRc = 13;
        return false;
    }
    // With direction -1 the loop runs the curve backwards and the ends change places: a curve from
    // u 0.2 to 0.7 then begins at 0.7 and ends at 0.2.
    const double* b = iDir == -1 ? e : s;
    const double* f = iDir == -1 ? s : e;
    std::copy(b, b + 3, adBegin);
    std::copy(f, f + 3, adEnd);
    return true;
}

// Whether the outer loop's UV curves join without a jump of half the
// surface's range in the direction (0 u, 1 v).
int IsFaceUvGeomClosed(AX_ELEMENT* pzFace, const double adTol[3], double dRange, int iDir, bool* pbClosed)
{
    static const char* const NAME_CLOSED = "st_IsFaceUvGeomClosed";
    *pbClosed = false;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME_CLOSED, 11, "ax_GetFaceFirstOuterLoop");
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_CLOSED, 12, "st_IsUvGeomConnect");
    const size_t n = vUvc.size();
    // The modulus joins the last curve to the first, so the ring is tested all the way round; a
    // loop of one curve is compared with itself.
    for (size_t i = 0; i < n; ++i) {
        double b0[3], e0[3], b1[3], e1[3];
        int iRc = 0;
        // The second call runs only when the first succeeded, so iRc belongs to the call that
        // returned false.
        if (!Uv2DEnds(adTol, vUvc[i], b0, e0, &iRc) || !Uv2DEnds(adTol, vUvc[(i + 1) % n], b1, e1, &iRc)) {
            if (iRc != 0)
                return ax_Fail(NAME_CLOSED, 12, "st_IsUvGeomConnect");
            return 0;  // a UV curve without 2D curve: not closed
        }
        // Only the coordinate of the tested direction counts. In a range of 0 to 1, a joint from u
        // 0.98 to 0.01 jumps by 0.97, which is more than 0.5, and the loop is not closed; a joint
        // from 0.40 to 0.41 passes.
        if (std::fabs(e0[iDir] - b1[iDir]) > 0.5 * dRange)
            return 0;
    }
    *pbClosed = true;
    return 0;
}

} // namespace

int st_CountSeamEdgesInLoop(AX_ELEMENT* pzLoop, int* pnSeam)
{
    if (pzLoop == nullptr || pnSeam == nullptr)
        return 1;
    *pnSeam = 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return 2;
    // The second set keeps an edge met three times from counting twice: edges A, B, A, C, A give
    // one seam.
    std::set<AX_ELEMENT*> setSeen, setSeam;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return 2;
        if (!setSeen.insert(pzEdge).second)
            setSeam.insert(pzEdge);
    }
    *pnSeam = static_cast<int>(setSeam.size());
    return 0;
}

// Takes in the curves of every loop listed for the face, not just the outer one. One UV curve
// without a usable 2D curve fails the whole call, since a box made from the others could be too
// small.
int st_CalculateUVMinMaxOfFace(AX_ELEMENT* pzFace, double adBox[4])
{
    if (pzFace == nullptr || adBox == nullptr)
        return 1;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return 1;
    // The box starts inverted so that the first point sets both bounds. It stays inverted when no
    // UV curve was met, which the last line turns into code 3.
    adBox[0] = adBox[2] = HUGE_VAL;
    adBox[1] = adBox[3] = -HUGE_VAL;
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return 2;
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return 2;
        for (AX_ELEMENT* pzUvc : vUvc) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus != 1 || pz2D == nullptr)
                return 3;
            double t0 = 0.0, t1 = 0.0;
            if (ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
                return 4;
            // Sampled densely enough for the box of a UV curve to the
            // precision the closed-face test needs (its ends exactly).
            const int nStep = 64;
            for (int k = 0; k <= nStep; ++k) {
                const double t = k == nStep ? t1 : t0 + (t1 - t0) * k / nStep;
                double p[3];
                if (ax_gtptvc(adTol, 0, t, pz2D, p, nullptr, nullptr) != 0)
                    return 4;
                adBox[0] = std::min(adBox[0], p[0]);
                adBox[1] = std::max(adBox[1], p[0]);
                adBox[2] = std::min(adBox[2], p[1]);
                adBox[3] = std::max(adBox[3], p[1]);
            }
        }
    }
    return adBox[0] <= adBox[1] ? 0 : 3;
}

// The operation itself; the interface function guards it.
static int st_ckfccl3Body(AX_ELEMENT* pzFace, int iRepair, int* piClosedU, int* piClosedV)
{
    // Constructed before the first return and before the repair clears the flag, so the value
    // written back is the one found on entry.
    const MarginFlagRestore zMargin;
    if (piClosedU == nullptr || piClosedV == nullptr)
        return ax_Fail(NAME, 1, "bad output");
    *piClosedU = *piClosedV = 0;

    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    AX_ELEMENT* pzLoop = nullptr;
    // There is no separate null test for the face: a null face fails in this access and gives code
    // 3.
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(NAME, 3, "ax_GetFaceFirstOuterLoop");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 4, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 5, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 6, "gm_CheckNbfOpnClsForDiv");
    int aiClosed[2] = {IsClosedFlag(iU) ? 1 : 0, IsClosedFlag(iV) ? 1 : 0};

    int nSeam = 0;
    if (st_CountSeamEdgesInLoop(pzLoop, &nSeam) != 0)
        return ax_Fail(NAME, 11, "ax_CollectSeamEdgesInLoop");

    // Without a seam edge, a surface open both ways ends the work here. A seam edge contradicts
    // the open flags, and that is the one case in which they are reset and tested again.
    if (aiClosed[0] == 0 && aiClosed[1] == 0) {
        if (nSeam == 0)
            return 0;
        // The stored flags may be stale: decide them again.
        if (ac_SetNbfCloseFlag(pzSurface, 0, -1) != 0)
            return ax_Fail(NAME, 12, "ac_SetNbfCloseFlag");
        if (ac_SetNbfCloseFlag(pzSurface, 1, -1) != 0)
            return ax_Fail(NAME, 13, "ac_SetNbfCloseFlag");
        if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) != 0)
            return ax_Fail(NAME, 14, "gm_CheckNbfOpnClsForDiv");
        aiClosed[0] = IsClosedFlag(iU) ? 1 : 0;
        aiClosed[1] = IsClosedFlag(iV) ? 1 : 0;
        if (aiClosed[0] == 0 && aiClosed[1] == 0)
            return 0;
    }

    CurveHolder azIso[2];
    // Two cases need the box. On a surface closed both ways, a seam edge does not tell which
    // direction it belongs to; and without seam edge or repair, the surface's closure cannot tell
    // a small patch from a full turn. A seam edge on a surface closed one way already settles the
    // answer, and with repair a seamless face goes on by the surface's closure alone.
    const bool bDetailed = (aiClosed[0] == 1 && aiClosed[1] == 1 && nSeam > 0) || (nSeam == 0 && iRepair == 0);
    if (bDetailed) {
        double dDupTol = ax_GetTolCheckClosedFace(ax_GetModel());
        if (dDupTol < 0.0)
            dDupTol = adTol[2];
        double adBox[4];
        if (st_CalculateUVMinMaxOfFace(pzFace, adBox) != 0)
            return ax_Fail(NAME, 21, "ax_CalculateUVMinMaxOfFace2");
        // Only a seamless face has its UV curves tested; an illegal one is answered as not closed,
        // with return code 0.
        if (nSeam == 0) {
            bool bIllegal = false;
            if (IsFaceUvGeomIllegal(pzFace, &bIllegal) != 0)
                return ax_Fail(NAME, 22, "st_IsFaceUvGeomIllegal");
            if (bIllegal)
                return 0;
        }
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 23, "ax_GetFaceSurfGeometryPtr");
        double adRange[4];
        // The range comes in the same order as adBox, u bounds before v bounds, so 2 * iDir picks
        // the lower bound in both arrays.
        if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            return ax_Fail(NAME, 24, "gm_GetSurfParamRange");
        for (int iDir = 0; iDir < 2; ++iDir) {
            if (aiClosed[iDir] == 0)
                continue;
            const double lo = adRange[2 * iDir], hi = adRange[2 * iDir + 1];
            const double fmin = adBox[2 * iDir], fmax = adBox[2 * iDir + 1];
            // A box reaching past the range gives negative differences and passes as well.
            if (fmin - lo < adTol[1] && hi - fmax < adTol[1])
                continue;  // spans the whole range
            // Counts as open from here on; only the curve comparison at the end of the loop can
            // set it back, and a face with seam edges does not get that far.
            aiClosed[iDir] = 0;
            if (nSeam > 0)
                continue;
            // In a range of 0 to 1, a box from 1/12 to 11/12 (0.083 to 0.917) goes on, while one
            // that starts at 2/12 (0.167) or ends at 10/12 (0.833) stays open.
            if (!(fmin <= lo + 0.1 * (hi - lo) && lo + 0.9 * (hi - lo) <= fmax))
                continue;
            bool bClosed = false;
            if (IsFaceUvGeomClosed(pzFace, adTol, hi - lo, iDir, &bClosed) != 0)
                return ax_Fail(NAME, 25, "st_IsFaceUvGeomClosed");
            if (!bClosed)
                continue;
            // The iso lines at the box ends must be one curve in space.
            const double a = std::clamp(fmin, lo, hi), b = std::clamp(fmax, lo, hi);
            const char* acIso = iDir == 0 ? "nfVisoCv" : "nfUisoCv";
            // For the u direction a and b are u values, for the v direction v values. They were
            // clamped because a box may reach past the surface's range.
            const int iIso0 = iDir == 0 ? nfVisoCv(pzSurface, a, &azIso[0].pz) : nfUisoCv(pzSurface, a, &azIso[0].pz);
            if (iIso0 != 0 || azIso[0].pz == nullptr)
                return ax_Fail(NAME, 26, acIso);
            const int iIso1 = iDir == 0 ? nfVisoCv(pzSurface, b, &azIso[1].pz) : nfUisoCv(pzSurface, b, &azIso[1].pz);
            if (iIso1 != 0 || azIso[1].pz == nullptr)
                return ax_Fail(NAME, 26, acIso);
            int bDuplicate = 0;
            if (gm_CheckDuplicateNbs(adTol, dDupTol, azIso[0].pz, azIso[1].pz, &bDuplicate) != 0)
                return ax_Fail(NAME, 27, "gm_CheckDuplicateNbs2");
            aiClosed[iDir] = bDuplicate != 0 ? 1 : 0;
            // Freed inside the loop because the second direction writes into the same two holders;
            // on the failure returns above, the holders' destructors do it.
            nwFreNbs(&azIso[0].pz);
            nwFreNbs(&azIso[1].pz);
        }
    }

    if (aiClosed[0] == 0 && aiClosed[1] == 0)
        return 0;
    // A face with a seam edge is not repaired, whatever iRepair says.
    if (nSeam > 0 || iRepair == 0) {
        *piClosedU = aiClosed[0];
        *piClosedV = aiClosed[1];
        return 0;
    }

    // Repair: the base surface of a seamless closed face is trimmed to it.
    if (zMargin.iSaved != 0) {
        // Clearing the face's trim status makes the trimming below run even for a face marked as
        // trimmed. zMargin writes back only the model's flag.
        ax_SetFaceTrimStatus(pzFace, 0);
        ax_SetFlagToSpecifyMarginInTrimSurf(ax_GetModel(), 0);
    }
    int iTrim = 0;
    if (ax_GetFaceTrimStatus(pzFace, &iTrim) != 0) {
        // An unreadable status is taken as not trimmed, so the trimming runs.
        ax_Warn(NAME, 0, "ax_GetFaceTrimStatus");
        iTrim = 0;
    }
    if (iTrim == 0) {
        if (ax_BreakEdgePassPoleInTSur(pzTSur) != 0)
            return ax_Fail(NAME, 31, "ax_BreakEdgePassPoleInTSur");
        // Passed by address because the trimming can hand back another face or none; from then on
        // only the face handed back may be used.
        AX_ELEMENT* pzTrimmed = pzFace;
        if (ax_CheckAndTrimBaseSurfOfFace(&pzTrimmed) != 0)
            return ax_Fail(NAME, 32, "ax_CheckAndTrimBaseSurfOfFace");
        if (pzTrimmed == nullptr)
            return 0;  // the short-edge removal consumed the face
        pzFace = pzTrimmed;
    }
    int iCreate = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iCreate) != 0) {
        ax_Warn(NAME, 0, "ax_GetFaceCreateStatus");
        iCreate = 0;
    }
    // Both outputs are still 0 here, so a face with create status 3 is answered as not closed.
    if (iCreate == 3)
        return 0;
    // The trimming may have replaced the surface, so the pointer fetched earlier must not be used
    // for the final test.
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 33, "ax_GetFaceSurfGeometryPtr");
    if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 34, "gm_CheckNbfOpnClsForDiv");
    *piClosedU = IsClosedFlag(iU) ? 1 : 0;
    *piClosedV = IsClosedFlag(iV) ? 1 : 0;
    return 0;
}

// *piClosed is left unwritten when ax_ckfccl3 fails, so a caller has to look at the return code
// first.
int ax_ckfccl2(AX_ELEMENT* pzFace, int iRepair, int* piClosed)
{
    static const char* const NAME2 = "ax_ckfccl2";
    if (piClosed == nullptr)
        return ax_Fail(NAME2, 1, "NULL pointer");
    int iU = 0, iV = 0;
    if (ax_ckfccl3(pzFace, iRepair, &iU, &iV) != 0)
        return ax_Fail(NAME2, 11, "ax_ckfccl3");
    *piClosed = (iU == 1 || iV == 1) ? 1 : 0;
    return 0;
}

// Asks with repair on, so this query may trim the face's base surface; a caller that must not
// trigger the trimming needs ax_ckfccl2 with iRepair 0.
int ax_ckfccl(AX_ELEMENT* pzFace, int* piClosed)
{
    return ax_ckfccl2(pzFace, 1, piClosed);
}

// The body's own codes end at 34, so the guard's 99 cannot be mistaken for one of them.
int ax_ckfccl3(AX_ELEMENT* pzFace, int iRepair, int* piClosedU, int* piClosedV)
{
    return KXU_GUARD_RC("ax_ckfccl3", 99, [&] { return st_ckfccl3Body(pzFace, iRepair, piClosedU, piClosedV); });
}
