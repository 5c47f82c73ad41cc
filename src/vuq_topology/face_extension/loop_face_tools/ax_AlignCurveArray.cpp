/*
 * Puts three or four loop curves into a common sense and joins their ends exactly. The end points
 * of the first two curves decide which of them are reversed so that both leave one corner. Each
 * further curve is then chained to the end of the one before, and the last must come back to the
 * free end of the first. The steps build on each other: each joint is closed on the working copies
 * before the next curve is looked at, and the four-curve case turns its last curve only once the
 * loop is closed. Callers get separate normalised curves, and the input curves serve only as
 * sources for the copies.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_AlignCurveArray.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/sf/sf_boundary.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

const char* const NAME = "ax_AlignCurveArray";

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Control point i of pzTo moved onto control point j of pzFrom, keeping
// its own weight.
void st_MovePoint(NW_CURVE* pzTo, int32_t i, const NW_CURVE* pzFrom, int32_t j)
{
    double adFrom[4], adTo[4];
    nwGetXYZW(pzFrom, j, adFrom);
    nwGetXYZW(pzTo, i, adTo);
    const double w = adTo[3];
    // The stored coordinates are multiplied by the weight, so they are divided by the source
    // weight and multiplied by the target's. From (2, 0, 0, 2), the point x = 1, a target of
    // weight 0.5 gets (0.5, 0, 0, 0.5), which is again x = 1.
    const double adNew[4] = {adFrom[0] / adFrom[3] * w, adFrom[1] / adFrom[3] * w, adFrom[2] / adFrom[3] * w, w};
    nwStXYZW(pzTo, i, adNew);
}

// The working copies; freed unless handed out.
struct Work {
    // All four slots start null, so the destructor can run over the whole array however many were
    // filled before an early return.
    int n = 0;
    NW_CURVE* apz[4] = {nullptr, nullptr, nullptr, nullptr};
    ~Work()
    {
        for (NW_CURVE*& p : apz)
            nwFreNbs(&p);
    }
};

int st_Fail(int iCode, const char* acText)
{
    erPush(NAME, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// A copy, or the reversed curve.
int st_Take(const NW_CURVE* pz, bool bReverse, NW_CURVE** ppzOut, int iCopyCode, int iReverseCode)
{
    // Success needs both a zero code and a curve. Each way has its own failure code, so the
    // caller's code tells which curve of which case failed.
    if (bReverse)
        return sfRevsCv(pz, ppzOut) == 0 && *ppzOut != nullptr ? 0 : st_Fail(iReverseCode, "err in sf_revsrv().");
    return nwCpyNbs(pz, ppzOut) == 0 && *ppzOut != nullptr ? 0 : st_Fail(iCopyCode, "err in sf_cvcopy().");
}

} // namespace

int ap_posend(const NW_CURVE* pzCurve, double adStart[3], double adEnd[3])
{
    if (pzCurve == nullptr || adStart == nullptr || adEnd == nullptr || pzCurve->knot == nullptr)
        return 1;
    // The ends are taken at knot[mord - 1] and knot[ncpnt], which bound the valid parameter range,
    // not at the first and last knot. With order 4, 4 control points and knots 0 0 0 0 1 1 1 1
    // these are knot[3] = 0 and knot[4] = 1.
    const ZB_TOL zTol{zbGetPntTol(), zbGetUflTol(), zbGetPntTol()};
    if (nwGtPtVc(&zTol, 0, pzCurve->knot[pzCurve->mord - 1], pzCurve, adStart, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, pzCurve->knot[pzCurve->ncpnt], pzCurve, adEnd, nullptr, nullptr) != 0)
        return 2;
    return 0;
}

int ap_dist3p(const double a[3], const double b[3], const double c[3], int* piAnswer)
{
    if (a == nullptr || b == nullptr || c == nullptr || piAnswer == nullptr)
        return 1;
    // A distance that is infinite or not a number gives answer 0, which ax_AlignCurveArray takes
    // as no loop.
    const double dB = st_Dist(a, b), dC = st_Dist(a, c);
    *piAnswer = !std::isfinite(dB) || !std::isfinite(dC) ? 0 : dB <= dC ? 1 : 2;
    return 0;
}

int ap_dist4p(double dClosedTol, const double adS0[3], const double adE0[3], const double adS1[3],
              const double adE1[3], int* piCase)
{
    if (adS0 == nullptr || adE0 == nullptr || adS1 == nullptr || adE1 == nullptr || piCase == nullptr)
        return 3;
    // This comes before the distances are compared, because a closed curve has both ends in one
    // place and the nearest pair would not tell its sense. The test is strict, so ends exactly
    // dClosedTol apart still pass.
    for (int k = 0; k < 2; ++k)
        if (st_Dist(k == 0 ? adS0 : adS1, k == 0 ? adE0 : adE1) < dClosedTol) {
            erPush("ap_dist4p", static_cast<uint32_t>(k + 1), "(ap_dist4p)  a curve is closed.");
            return k + 1;
        }
    // The order matches the case numbers less one. For (0,0,0) to (1,0,0) and (1,0,0) to (1,1,0)
    // the distances are 1, 0, 1.41 and 1, so index 1 wins and the case is 2.
    const double ad[4] = {st_Dist(adS0, adS1), st_Dist(adE0, adS1), st_Dist(adS0, adE1), st_Dist(adE0, adE1)};
    int iBest = 0;
    for (int k = 1; k < 4; ++k)
        if (ad[k] < ad[iBest])
            iBest = k;
    *piCase = iBest + 1;
    return 0;
}

int ax_AlignCurveArray(int nCurve, NW_CURVE* const* apzCurve, NW_CURVE** apzAligned)
{
    if (nCurve != 3 && nCurve != 4)
        return st_Fail(1, "incorrect number of curves.");
    if (apzCurve == nullptr || apzAligned == nullptr)
        return st_Fail(2, "No input NURBS curve ??");
    for (int i = 0; i < nCurve; ++i) {
        // The output slot is cleared before the input slot is read, so the two arrays must not be
        // the same.
        apzAligned[i] = nullptr;
        if (apzCurve[i] == nullptr)
            return st_Fail(2, "No input NURBS curve ??");
    }
    double dTol = 0.0, dClosed = 0.0;
    ax_GetModelTolerance(ax_GetModel(), 2, &dTol);
    ax_GetModelTolerance(ax_GetModel(), 5, &dClosed);
    for (int i = 0; i < nCurve; ++i) {
        int iFlag = 0;
        if (sfCvDegn(apzCurve[i], dTol, &iFlag) != 0)
            return st_Fail(3, "err in sf_cvdegn().");
        // Flag 1 (the curve comes back to its start) is the closed-curve
        // test's to refuse; only a curve that shrinks to a point is no side.
        if (iFlag == 2)
            return st_Fail(4, "incorrect NURBS curve data.");
    }

    Work z;
    z.n = nCurve;
    double s0[3], e0[3], s1[3], e1[3];
    if (ap_posend(apzCurve[0], s0, e0) != 0)
        return st_Fail(5, "err in ap_posend().");
    if (ap_posend(apzCurve[1], s1, e1) != 0)
        return st_Fail(6, "err in ap_posend().");
    int iCase = 0;
    if (ap_dist4p(dClosed, s0, e0, s1, e1, &iCase) != 0)
        return st_Fail(7, "err in ap_dist4p().");
    int iRc = 0;
    // A curve is reversed when its end lies at the common corner. In case 2 the first curve ends
    // where the second starts, so only the first is turned and both then start there.
    switch (iCase) {
    case 1:
        if ((iRc = st_Take(apzCurve[0], false, &z.apz[0], 10, 12)) != 0 ||
            (iRc = st_Take(apzCurve[1], false, &z.apz[1], 11, 12)) != 0)
            return iRc;
        break;
    case 2:
        if ((iRc = st_Take(apzCurve[0], true, &z.apz[0], 10, 12)) != 0 ||
            (iRc = st_Take(apzCurve[1], false, &z.apz[1], 13, 12)) != 0)
            return iRc;
        break;
    case 3:
        if ((iRc = st_Take(apzCurve[0], false, &z.apz[0], 14, 12)) != 0 ||
            (iRc = st_Take(apzCurve[1], true, &z.apz[1], 14, 15)) != 0)
            return iRc;
        break;
    case 4:
        if ((iRc = st_Take(apzCurve[0], true, &z.apz[0], 14, 16)) != 0 ||
            (iRc = st_Take(apzCurve[1], true, &z.apz[1], 14, 17)) != 0)
            return iRc;
        break;
    default:
        // ap_dist4p yields 1 to 4 on success, so this only guards against a change there.
        return st_Fail(18, "unexpected dstflg1.");
    }
    // Closes the common corner: the second curve takes over the first control point of the first.
    st_MovePoint(z.apz[1], 0, z.apz[0], 0);

    for (int i = 2; i < nCurve; ++i) {
        double sp[3], ep[3], s[3], e[3];
        // The end is read from the aligned copy, not from the input, because the copy may have
        // been reversed.
        if (ap_posend(z.apz[i - 1], sp, ep) != 0)
            return st_Fail(19, "err in ap_posend().");
        if (ap_posend(apzCurve[i], s, e) != 0)
            return st_Fail(20, "err in ap_posend().");
        int iAnswer = 0;
        if (ap_dist3p(ep, s, e, &iAnswer) != 0)
            return st_Fail(21, "err in ap_dist3p().");
        if (iAnswer != 1 && iAnswer != 2)
            return st_Fail(22, "cannot create a loop. (2).");
        if ((iRc = st_Take(apzCurve[i], iAnswer == 2, &z.apz[i], 23, 24)) != 0)
            return iRc;
        // The gap is not measured against a tolerance: the nearer end is joined however far away
        // it lies.
        st_MovePoint(z.apz[i], 0, z.apz[i - 1], z.apz[i - 1]->ncpnt - 1);
    }

    // A reference to the slot, so the reversed curve put in below is owned and freed by the
    // working set as well.
    NW_CURVE*& pzLast = z.apz[nCurve - 1];
    double sf[3], ef[3], sl[3], el[3];
    if (ap_posend(z.apz[0], sf, ef) != 0)
        return st_Fail(25, "err in ap_posend().");
    if (ap_posend(pzLast, sl, el) != 0)
        return st_Fail(26, "err in ap_posend().");
    int iAnswer = 0;
    if (ap_dist3p(ef, sl, el, &iAnswer) != 0)
        return st_Fail(27, "err in ap_dist3p().");
    // The last curve already starts at the previous one, so its end must be the nearer one to the
    // end of the first. Equal distances give 1 and are refused too.
    if (iAnswer != 2)
        return st_Fail(28, "cannot create a loop. (2).");
    // At this joint it is the first curve that gives way, its end control point moving onto the
    // end of the last.
    st_MovePoint(z.apz[0], z.apz[0]->ncpnt - 1, pzLast, pzLast->ncpnt - 1);
    // Turns C->A into A->C. This has to follow the joint above, which takes the last control point
    // as the closing end.
    if (nCurve == 4) {
        NW_CURVE* pzReversed = nullptr;
        if (sfRevsCv(pzLast, &pzReversed) != 0 || pzReversed == nullptr)
            return st_Fail(29, "err in sf_revsrv().");
        nwFreNbs(&pzLast);
        pzLast = pzReversed;
    }

    // Results are gathered here first, so the caller sees either the full set or null entries. The
    // working copies are freed on return even on success.
    NW_CURVE* apzOut[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int i = 0; i < nCurve; ++i)
        if (sfNormCv(z.apz[i], &apzOut[i]) != 0 || apzOut[i] == nullptr) {
            for (NW_CURVE*& p : apzOut)
                nwFreNbs(&p);
            return st_Fail(30, "err in sf_nrmcrv().");
        }
    for (int i = 0; i < nCurve; ++i)
        apzAligned[i] = apzOut[i];
    return 0;
}
