/*
 * Compares the control nets of two surfaces point by point and stops at the first point that bends
 * too much more in the second than in the first. It works on copies, because the optional
 * harmonising step raises orders and inserts knots in place. Nets that still differ in order or
 * count are refused, since points are paired by index. For each pair the drop in net angle, in u
 * and in v, is held against dLimit and the rows for short legs.
 */
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"

#include "vuq_geometry/interface/query/curve/gm_CheckNbcHasFarCpt.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const s_acName = "gm_CheckSurfaceBendAngle";

// Records the callee's own code on the error stack and returns this routine's code. The line comes
// from the caller, so the entry points at the failing call and not at this helper.
int st_Fail(int iCode, int iCallee, const char* acCallee, int iLine)
{
    ax_ErrorPush(s_acName, iCallee, acCallee, __FILE__, iLine);
    return iCode;
}

// Owns one surface and frees it on every way out. The harmonising steps may replace p, and the
// destructor frees whatever it holds by then. It must not be copied, or two owners would free the
// same surface.
struct st_Surf {
    NF_SURFACE* p = nullptr;
    ~st_Surf() { nfFreNbf(&p); }
};

struct st_Size {
    int32_t iOrdU = 0, iOrdV = 0, nU = 0, nV = 0;
};

int st_Read(const NF_SURFACE* pz, st_Size* pzSize)
{
    return nfGetInt(pz, &pzSize->iOrdU, &pzSize->iOrdV, &pzSize->nU, &pzSize->nV, nullptr, nullptr);
}

// Inserts every interior knot of pzFrom of direction iDir (0 u, 1 v) into
// *ppzTo until its multiplicity there matches. 0, 1 reading, 2 insertion.
int st_MergeKnots(const ZB_TOL& zTol, int iDir, const NF_SURFACE* pzFrom, NF_SURFACE** ppzTo, int* piCallee)
{
    const int32_t iOrd = iDir == 0 ? pzFrom->uord : pzFrom->vord;
    const int32_t n = iDir == 0 ? pzFrom->ucpnt : pzFrom->vcpnt;
    const double* adKnot = iDir == 0 ? pzFrom->uknot : pzFrom->vknot;
    // The first and last iOrd knots belong to the ends, so the interior ones are k = iOrd to n -
    // 1. With order 2, 3 control points and knots 0, 0, 0.5, 1, 1 only k = 2 is visited. A double
    // knot comes round twice, and the second time there is nothing left to insert.
    for (int32_t k = iOrd; k < n; ++k) {
        const double t = adKnot[k];
        int32_t nFrom = 0, nTo = 0;
        if ((*piCallee = nfSchMnt(&zTol, iDir, t, pzFrom, &nFrom)) != 0)
            return 1;
        // The multiplicity is counted again after each insertion. Knots that *ppzTo holds in
        // excess stay, so one call matches the two surfaces in one direction of transfer only.
        for (;;) {
            if ((*piCallee = nfSchMnt(&zTol, iDir, t, *ppzTo, &nTo)) != 0)
                return 1;
            if (nTo >= nFrom)
                break;
            int32_t iAt = 0;
            // nfInsNt numbers u and v as 1 and 2, whereas nfSchMnt takes 0 and 1.
            if ((*piCallee = nfInsNt(&zTol, iDir + 1, t, &iAt, ppzTo)) != 0)
                return 2;
        }
    }
    return 0;
}

// Raises the lower of the two orders of direction iDir to the higher.
int st_RaiseOrder(const ZB_TOL& zTol, int iDir, NF_SURFACE** ppzA, NF_SURFACE** ppzB, int* piCallee)
{
    const int32_t iA = iDir == 0 ? (*ppzA)->uord : (*ppzA)->vord;
    const int32_t iB = iDir == 0 ? (*ppzB)->uord : (*ppzB)->vord;
    if (iA == iB)
        return 0;
    NF_SURFACE** ppzLow = iA < iB ? ppzA : ppzB;
    NF_SURFACE* pzNew = nullptr;
    if ((*piCallee = nfDupNbf(&zTol, iDir, iA < iB ? iB : iA, *ppzLow, &pzNew)) != 0 || pzNew == nullptr)
        return 1;
    // The old surface is released only once the raised one exists, so a failure leaves the
    // caller's pointer valid.
    nfFreNbf(ppzLow);
    *ppzLow = pzNew;
    return 0;
}

} // namespace

int gm_CheckSurfaceBendAngle(const double adTol[3], double dLimit, int nRows, int bHarmonise,
                             const NF_SURFACE* pzOrg, const NF_SURFACE* pzNew, int* pbBad)
{
    if (pbBad == nullptr || adTol == nullptr || pzOrg == nullptr || pzNew == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *pbBad = 0;
    st_Surf zA, zB;
    if (const int iRc = nfCpyNbf(pzOrg, &zA.p))
        return st_Fail(11, iRc, "nfCpyNbf", __LINE__);
    if (const int iRc = nfCpyNbf(pzNew, &zB.p))
        return st_Fail(12, iRc, "nfCpyNbf", __LINE__);
    st_Size zSizeA, zSizeB;
    if (const int iRc = st_Read(zA.p, &zSizeA))
        return st_Fail(13, iRc, "nfGetInt", __LINE__);
    if (const int iRc = st_Read(zB.p, &zSizeB))
        return st_Fail(14, iRc, "nfGetInt", __LINE__);

    if (bHarmonise != 0) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        int iCallee = 0;
        // Orders come before knots: raising an order also raises the multiplicity of the interior
        // knots, which would undo an earlier merge.
        if (st_RaiseOrder(zTol, 0, &zA.p, &zB.p, &iCallee) != 0)
            return st_Fail(21, iCallee, "nfDupNbf", __LINE__);
        if (st_RaiseOrder(zTol, 1, &zA.p, &zB.p, &iCallee) != 0)
            return st_Fail(22, iCallee, "nfDupNbf", __LINE__);
        static const char* const aacCallee[3] = {"", "nfSchMnt", "nfInsNt"};
        // Codes 23 + 2 (B into A) and 25 + 2 (A into B) for u, 27... for v.
        for (int iDir = 0; iDir < 2; ++iDir) {
            // iRc is 1 or 2 here; a failed insertion in v gives 23 + 4 + 2 - 1 = 28.
            if (const int iRc = st_MergeKnots(zTol, iDir, zB.p, &zA.p, &iCallee))
                return st_Fail(23 + 4 * iDir + iRc - 1, iCallee, aacCallee[iRc], __LINE__);
        }
        // A now holds each interior knot of B at least as often as B does, so bringing A's knots
        // into B makes the two match.
        for (int iDir = 0; iDir < 2; ++iDir) {
            if (const int iRc = st_MergeKnots(zTol, iDir, zA.p, &zB.p, &iCallee))
                return st_Fail(25 + 4 * iDir + iRc - 1, iCallee, aacCallee[iRc], __LINE__);
        }
        // The sizes read before the merge are out of date, and the loops below run on them.
        if (st_Read(zA.p, &zSizeA) != 0 || st_Read(zB.p, &zSizeB) != 0)
            return st_Fail(40, 40, "nfGetInt", __LINE__);
    }
    // Only orders and counts are tested; without harmonising, matching knot values are up to the
    // caller.
    if (zSizeA.iOrdU != zSizeB.iOrdU || zSizeA.iOrdV != zSizeB.iOrdV)
        return ax_Fail(s_acName, 41, "not the same order");
    if (zSizeA.nU != zSizeB.nU || zSizeA.nV != zSizeB.nV)
        return ax_Fail(s_acName, 42, "not the same number of control point");

    const int32_t iProe = ax_GetModel() != nullptr ? ax_GetFlagToConvertFromProeToProe(ax_GetModel()) : 0;
    const double dStraight = iProe == 1 ? 175.0 : 170.0;
    static const double aadRow[2][2] = {{0.01, 5.0}, {0.02, 10.0}};
    // Clamped to 0 to 2, so that the row loop stays inside the table.
    const int nUse = nRows < 0 ? 0 : nRows > 2 ? 2 : nRows;
    const int iDebug = ax_GetDebugLevel();
    // An angle of 171 falling to 165 is a drop of 6. With dLimit 10 it passes the first test, but
    // 171 is above 170, and legs of 0.005 and 0.009 fall under the first row, where 6 > 5 makes it
    // bad. With legs of 0.01 and 0.018 only the second row applies, and 6 is not above 10.
    const auto Bad = [&](double dAngle, double dDrop, const double adLeg[2]) {
        if (dDrop > dLimit)
            return true;
        if (!(dAngle > dStraight))
            return false;
        for (int r = 0; r < nUse; ++r)
            if (adLeg[0] < aadRow[r][0] && adLeg[1] < aadRow[r][0] && dDrop > aadRow[r][1])
                return true;
        return false;
    };
    for (int32_t i = 0; i < zSizeA.nU; ++i) {
        for (int32_t j = 0; j < zSizeA.nV; ++j) {
            double dAU = 0.0, dAV = 0.0, dBU = 0.0, dBV = 0.0;
            double adLegU[2] = {0.0, 0.0}, adLegV[2] = {0.0, 0.0};
            // Leg lengths are taken from the original net only; the rows judge how short it was
            // before the fitting.
            st_CalcCptBendAngle(adTol, zA.p, i, j, &dAU, &dAV, adLegU, adLegV);
            st_CalcCptBendAngle(adTol, zB.p, i, j, &dBU, &dBV, nullptr, nullptr);
            // Positive where the new net bends more. Straightening gives a negative drop, which
            // cannot exceed a dLimit of 0 or more.
            const double du = dAU - dBU, dv = dAV - dBV;
            char acU[160], acV[160];
            std::snprintf(acU, sizeof(acU), "[%4ld][%4ld] u = (%6f) --> (%6f) [%6f] len=(%6f, %6f)",
                          static_cast<long>(i), static_cast<long>(j), dAU, dBU, du, adLegU[0], adLegU[1]);
            std::snprintf(acV, sizeof(acV), "[%4ld][%4ld] v = (%6f) --> (%6f) [%6f] len=(%6f, %6f)",
                          static_cast<long>(i), static_cast<long>(j), dAV, dBV, dv, adLegV[0], adLegV[1]);
            if (iDebug > 6) {
                ax_ShowMessageString(AX_MESSAGE_INFO, 7, acU);
                ax_ShowMessageString(AX_MESSAGE_INFO, 7, acV);
            }
            // The u result is kept so that the message can show the direction that failed; v is
            // not judged once u is bad.
            const bool bBadU = Bad(dAU, du, adLegU);
            if (bBadU || Bad(dAV, dv, adLegV)) {
                if (iDebug > 0) {
                    char acLine[170];
                    std::snprintf(acLine, sizeof(acLine), "  %s", bBadU ? acU : acV);
                    ax_ShowMessageString(AX_MESSAGE_INFO, 1, acLine);
                }
                *pbBad = 1;
                return 0;
            }
        }
    }
    return 0;
}
