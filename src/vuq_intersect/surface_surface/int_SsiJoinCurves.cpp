/*
 * Joins curves in place, one pair per pass: the ends of all curves are evaluated, each is matched
 * to its single neighbour, and the first mutual pair of two different curves is merged. Since a
 * merge moves ends and shifts the vector, the next pass starts from fresh points. Only a pass
 * without a merge goes on to close curves on themselves, and it is the last one.
 */
#include "vuq_intersect/surface_surface/int_SsiJoinCurves.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/it/collect_curves.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

const char* const c_acName = "int_SsiJoinCurvesAtEnds";

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The start, middle and end points of a curve.
bool st_Points(const double adTol[3], const NW_CURVE* pz, double adStart[3], double adMid[3], double adEnd[3])
{
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pz, &t0, &t1) != 0)
        return false;
    // The middle is that of the parameter range, not of the length. The first failing evaluation
    // stops the chain and leaves the later points unset.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwGtPtVc(&zTol, 0, t0, pz, adStart, nullptr, nullptr) == 0 &&
           nwGtPtVc(&zTol, 0, 0.5 * (t0 + t1), pz, adMid, nullptr, nullptr) == 0 &&
           nwGtPtVc(&zTol, 0, t1, pz, adEnd, nullptr, nullptr) == 0;
}

struct st_End {
    size_t iCurve;
    int iSide; // 0 start, 1 end
    double adPnt[3];
};

// A reversed copy replaces the curve.
bool st_Reverse(NW_CURVE** ppz)
{
    NW_CURVE* pzRev = nullptr;
    if (nwRevNbs(*ppz, &pzRev) != 0 || pzRev == nullptr) {
        if (pzRev != nullptr)
            nwFreNbs(&pzRev);
        return false;
    }
    // The old curve goes only once its reversal exists, so after a failure *ppz still holds the
    // original.
    nwFreNbs(ppz);
    *ppz = pzRev;
    return true;
}

} // namespace

void int_SsiCloseCurveAtStart(NW_CURVE* pzCurve)
{
    if (pzCurve == nullptr || pzCurve->ncpnt < 2)
        return;
    int32_t nc = 4;
    nwCalCmpCtp(pzCurve->dim, pzCurve->ratflg, &nc);
    if (nc < 3)
        return;
    const double* adFirst = pzCurve->cpnt;
    double* adLast = pzCurve->cpnt + static_cast<size_t>(pzCurve->ncpnt - 1) * static_cast<size_t>(nc);
    // With four values per control point the coordinates are stored multiplied by the weight. The
    // last point keeps its own weight: a first point (2, 0, 0, 2) and a last weight of 4 give (4,
    // 0, 0, 4), and both stand for x = 1.
    const double w0 = nc == 4 ? adFirst[3] : 1.0, w1 = nc == 4 ? adLast[3] : 1.0;
    if (w0 == 0.0)
        return;
    for (int k = 0; k < 3; ++k)
        zbSetDoubleField(&pzCurve->chghdr, &adLast[k], adFirst[k] / w0 * w1);
    // Evaluation would go on reading the forms made of the old points.
    nwFreeCachedData(pzCurve);
}

int int_SsiJoinCurvesAtEnds(const double adTol[3], double dJoin, std::vector<NW_CURVE*>* pvpzCurve)
{
    if (adTol == nullptr || pvpzCurve == nullptr)
        return ax_Fail(c_acName, 1, "NULL pointer");
    std::vector<NW_CURVE*>& v = *pvpzCurve;
    for (NW_CURVE* pz : v)
        if (pz == nullptr)
            return ax_Fail(c_acName, 1, "NULL pointer");
    // Each join shortens the vector by one, so the loop ends: four quarters of a circle take three
    // joining passes and a fourth that closes the result. An error return leaves the joins made so
    // far in the vector.
    for (;;) {
        std::vector<st_End> vEnd;
        for (size_t i = 0; i < v.size(); ++i) {
            st_End a{i, 0, {0, 0, 0}}, b{i, 1, {0, 0, 0}};
            double adMid[3];
            if (!st_Points(adTol, v[i], a.adPnt, adMid, b.adPnt))
                return ax_Fail(c_acName, 11, "nwGtPtVc");
            // Curve i fills places 2i (start) and 2i + 1 (end); the closing step below relies on
            // this.
            vEnd.push_back(a);
            vEnd.push_back(b);
        }
        // The one end near each end, or -1 (none, or more than one).
        std::vector<long> vNear(vEnd.size(), -1);
        for (size_t a = 0; a < vEnd.size(); ++a) {
            int nNear = 0;
            for (size_t b = 0; b < vEnd.size(); ++b)
                if (b != a && st_Dist(vEnd[a].adPnt, vEnd[b].adPnt) <= dJoin) {
                    ++nNear;
                    vNear[a] = static_cast<long>(b);
                }
            if (nNear != 1)
                vNear[a] = -1;
        }
        bool bJoined = false;
        for (size_t a = 0; a < vEnd.size() && !bJoined; ++a) {
            const long b = vNear[a];
            // The choice must be mutual. With dJoin 2e-3 and ends at 0, 1.5e-3 and 3e-3 on a line,
            // the outer two each see only the middle one, but that sees two and holds -1, so
            // nothing is joined.
            if (b < 0 || vNear[static_cast<size_t>(b)] != static_cast<long>(a))
                continue;
            const st_End& ea = vEnd[a];
            const st_End& eb = vEnd[static_cast<size_t>(b)];
            if (ea.iCurve == eb.iCurve)
                continue;
            // The first curve ends at the joint, the second starts there.
            NW_CURVE*& pzA = v[ea.iCurve];
            NW_CURVE*& pzB = v[eb.iCurve];
            if ((ea.iSide == 0 && !st_Reverse(&pzA)) || (eb.iSide == 1 && !st_Reverse(&pzB)))
                return ax_Fail(c_acName, 12, "nwRevNbs");
            if (join_two_cv(&pzA, &pzB, adTol) != 0)
                return ax_Fail(c_acName, 13, "join_two_cv");
            // pzB refers to a slot of the vector, so the curve is freed before the erase moves
            // later ones into it. Ends are scanned upwards, so the second curve lies behind the
            // first, whose slot stays put.
            nwFreNbs(&pzB);
            v.erase(v.begin() + static_cast<long>(eb.iCurve));
            bJoined = true;
        }
        if (bJoined)
            continue;
        // A curve whose two ends meet only each other closes, unless it is
        // no longer than the gap (a degenerate trace).
        for (size_t i = 0; i < v.size(); ++i) {
            const size_t a = 2 * i, b = a + 1;
            if (vNear[a] != static_cast<long>(b) || vNear[b] != static_cast<long>(a))
                continue;
            double adStart[3], adMid[3], adEnd[3];
            if (!st_Points(adTol, v[i], adStart, adMid, adEnd))
                return ax_Fail(c_acName, 11, "nwGtPtVc");
            // Ends that already coincide need no change. With dJoin 2e-3 the middle point must lie
            // more than 4e-3 from the start.
            if (st_Dist(adStart, adEnd) > 0.0 && st_Dist(adStart, adMid) > 2.0 * dJoin)
                int_SsiCloseCurveAtStart(v[i]);
        }
        return 0;
    }
}
