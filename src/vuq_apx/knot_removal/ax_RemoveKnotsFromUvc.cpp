/*
 * Copies a uv-curve, stretches the copy by the derivative lengths, re-spaces its knots in place,
 * passes it to ax_RemoveKnotsFromCurve and scales the outcome back to uv. The order matters:
 * re-spacing compares leg lengths and angles, and dTol has its surface meaning only in the
 * stretched plane. A curve that the re-spacing declines ends the run with 0 and no output, without
 * removal being tried. Working curves and knot arrays sit in small owner structs, so the many
 * early returns release them.
 */
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromUvc.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_scale.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

// A failure site: the callee's code and name recorded at the caller's
// line; the value is the site's own code.
#define st_Fail(name, code, calleeCode, callee) \
    (ax_ErrorPush((name), static_cast<int32_t>(calleeCode), (callee), __FILE__, __LINE__), static_cast<int>(code))

namespace {

// Joints are re-spaced only where the control legs turn by at most this.
const double kJointAngle = 1.0;

// Frees its curve on leaving the scope. Copying is deleted because two holders of one record would
// free it twice; to pass the curve on, take p and then set it to null.
struct StHeld {
    NW_CURVE* p = nullptr;
    StHeld() = default;
    StHeld(const StHeld&) = delete;
    StHeld& operator=(const StHeld&) = delete;
    ~StHeld() { nwFreNbs(&p); }
};

// Owns the two arrays that gm_GetNbcKnots2 hands out, which go back through ts_free rather than
// delete.
struct StTsArrays {
    double* pdValue = nullptr;
    int32_t* piMult = nullptr;
    StTsArrays() = default;
    StTsArrays(const StTsArrays&) = delete;
    StTsArrays& operator=(const StTsArrays&) = delete;
    ~StTsArrays()
    {
        // ts_free takes the address of a void pointer, and a double* or int32_t* member cannot be
        // passed that way, hence the local copy.
        void* pv = pdValue;
        ts_free(&pv);
        pv = piMult;
        ts_free(&pv);
    }
};

double st_Length(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

}  // namespace

// Gives each gap between distinct knots a new length, working from left to right from a first
// length of 1, then sums the lengths into knots. The curve is written only after the loop has
// accepted all inner knots, so a single unsuitable joint leaves the whole curve as it was.
int st_ModifyNbcKnot(const double adTol[3], double dAngle, NW_CURVE* pzCurve, int* pbModified)
{
    static const char* const acName = "st_ModifyNbcKnot";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbModified == nullptr || adTol == nullptr || pzCurve == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbModified = 0;
        int32_t k = 0, nCpt = 0, nKnot = 0;
        if (const int iRc = nwGetInt(pzCurve, &k, &nCpt, &nKnot))
            return st_Fail(acName, 11, iRc, "nwGetInt");
        if (k < 1 || nKnot < 2)
            return st_Fail(acName, 11, 0, "nwGetInt");
        std::vector<double> vKnot(static_cast<size_t>(nKnot));
        if (const int iRc = nwGetDbl(pzCurve, nullptr, vKnot.data()))
            return st_Fail(acName, 23, iRc, "nwGetDbl");
        StTsArrays zDistinct;
        int32_t nDistinct = 0;
        if (const int iRc = gm_GetNbcKnots2(adTol[1], pzCurve, &nDistinct, &zDistinct.pdValue, &zDistinct.piMult))
            return st_Fail(acName, 31, iRc, "gm_GetNbcKnots2");
        if (nDistinct < 2)
            return 0;
        const double* t = zDistinct.pdValue;
        const int32_t* m = zDistinct.piMult;
        // vL[i] is the new length of the span from t[i] to t[i + 1]; the last entry has no span
        // and stays 0.
        std::vector<double> vL(static_cast<size_t>(nDistinct), 0.0);
        int32_t s = 0;
        for (int32_t i = 0; i < nDistinct; ++i) {
            if (i == 0) {
                // The control point indices used at the joints count on a full first knot, which
                // makes the curve start at its first control point.
                if (m[i] != k)
                    return 0;
                vL[0] = 1.0;
            } else if (i == nDistinct - 1) {
                if (m[i] != k)
                    return 0;
            } else if (m[i] >= k) {
                // At full multiplicity the two sides need not meet, so there is no shared point
                // whose legs could be compared.
                return 0;
            } else if (m[i] <= k - 2) {
                // Keeps the old ratio of neighbouring spans: old spans 2 and 3 with a new left
                // span of 4 give 6. Knots between two joints are thus stretched by one common
                // factor, which leaves the shape there unchanged.
                vL[i] = (t[i + 1] - t[i]) / (t[i] - t[i - 1]) * vL[i - 1];
            } else {
                // s is the number of knots before t[i], and the curve passes through control point
                // s - 1 here. For a cubic with knots 0 0 0 0 1 1 1 2 2 2 2, s is 4 at the knot 1:
                // the joint is point 3 and its legs run from 2 to 3 and from 3 to 4.
                double q0[3], q1[3], q2[3];
                if (const int iRc = ac_GetNbcCptOrd(adTol[1], pzCurve, s - 2, q0))
                    return st_Fail(acName, 41, iRc, "ac_GetNbcCptOrd");
                if (const int iRc = ac_GetNbcCptOrd(adTol[1], pzCurve, s - 1, q1))
                    return st_Fail(acName, 42, iRc, "ac_GetNbcCptOrd");
                if (const int iRc = ac_GetNbcCptOrd(adTol[1], pzCurve, s, q2))
                    return st_Fail(acName, 43, iRc, "ac_GetNbcCptOrd");
                const double a[3] = {q1[0] - q0[0], q1[1] - q0[1], q1[2] - q0[2]};
                const double b[3] = {q2[0] - q1[0], q2[1] - q1[1], q2[2] - q1[2]};
                const double dA = st_Length(a), dB = st_Length(b);
                // dA is about to be a divisor, and a leg this short gives no dependable direction
                // for the angle.
                if (dA < adTol[1] || dB < adTol[1])
                    return 0;
                // The derivative on either side is (k - 1) times the leg divided by the adjoining
                // span, so equal lengths need spans in the ratio of the legs. Legs 0.3 and 0.7
                // after a span of 1 give 2.333.
                vL[i] = dB / dA * vL[i - 1];
                if (hxVecAng(adTol[1], a, b) > dAngle)
                    return 0;
            }
            s += m[i];
        }
        std::vector<double> vNew;
        vNew.reserve(static_cast<size_t>(nKnot));
        double dSum = 0.0;
        for (int32_t i = 0; i < nDistinct; ++i) {
            if (i > 0)
                dSum += vL[i - 1];
            // Repeating each value m[i] times keeps the multiplicities, and so the number of
            // control points.
            vNew.insert(vNew.end(), static_cast<size_t>(m[i]), dSum);
        }
        // nwSetDbl receives a bare pointer, so the count has to match the curve's own before the
        // call.
        if (static_cast<int32_t>(vNew.size()) != nKnot)
            return st_Fail(acName, 31, 0, "gm_GetNbcKnots2");
        if (const int iRc = nwSetDbl(pzCurve, nullptr, vNew.data()))
            return st_Fail(acName, 61, iRc, "nwSetDbl");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // With spans 1 and 2.333 the joint moves from 1 to 1 / 3.333 = 0.3.
        if (const int iRc = nwStdKnt(&zTol, pzCurve))
            return st_Fail(acName, 62, iRc, "nwStdKnt");
        *pbModified = 1;
        return 0;
    });
}

int ax_RemoveKnotsFromUvc(const NW_CURVE* pzUvCurve, NF_SURFACE* pzSurface, double dTol, const double* adDu,
                          const double* adDv, int* pnRemoved, NW_CURVE** ppzResult)
{
    static const char* const acName = "ax_RemoveKnotsFromUvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_Fail(acName, 3, iRc, "ax_GetTol");
        if (pzUvCurve == nullptr)
            return ax_Fail(acName, 3, "NULL input");
        double dAu = 0.0, dAv = 0.0;
        // Samples the derivatives at the two curve ends only and takes the larger length in each
        // direction. Su lengths of 2 and 3 give dAu = 3. When a surface is given, adDu and adDv
        // are not looked at.
        if (pzSurface != nullptr) {
            double adStart[3], adEnd[3];
            if (const int iRc =
                    gm_GetNbcTerminals(adTol, const_cast<NW_CURVE*>(pzUvCurve), 0, adStart, adEnd, nullptr, nullptr))
                return st_Fail(acName, 3, iRc, "gm_GetNbcTerminals");
            double adP[3], adSu[2][3], adSv[2][3];
            if (const int iRc = ax_sfvect(adTol, 1, adStart[0], adStart[1], pzSurface, adP, adSu[0], adSv[0]))
                return st_Fail(acName, 4, iRc, "ax_sfvect");
            if (const int iRc = ax_sfvect(adTol, 1, adEnd[0], adEnd[1], pzSurface, adP, adSu[1], adSv[1]))
                return st_Fail(acName, 5, iRc, "ax_sfvect");
            dAu = std::fmax(st_Length(adSu[0]), st_Length(adSu[1]));
            dAv = std::fmax(st_Length(adSv[0]), st_Length(adSv[1]));
        } else {
            if (adDu == nullptr || adDv == nullptr)
                return ax_Fail(acName, 11, "NULL input (pzNbf and adVec*)");
            dAu = st_Length(adDu);
            dAv = st_Length(adDv);
        }
        // Also guards the reciprocals 1 / dAu and 1 / dAv used for scaling back.
        if (dAu < adTol[1] || dAv < adTol[1])
            return ax_Fail(acName, 13, "invalid vector length");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        const double adOrigin[3] = {0.0, 0.0, 0.0};
        StHeld zCopy;
        if (const int iRc = nwCpyNbs(pzUvCurve, &zCopy.p))
            return st_Fail(acName, 15, iRc, "nwCpyNbs");
        const double adScale[3] = {dAu, dAv, 1.0};
        if (const int iRc = nwSclNbs(&zTol, zCopy.p, adOrigin, adScale))
            return st_Fail(acName, 16, iRc, "nwSclNbs");
        int bModified = 0;
        if (const int iRc = st_ModifyNbcKnot(adTol, kJointAngle, zCopy.p, &bModified))
            return st_Fail(acName, 17, iRc, "st_ModifyNbcKnot");
        if (!bModified)
            return 0;
        // The first two tolerances are the model's; the third is the caller's dTol, applied to the
        // stretched curve.
        const double adRemoval[3] = {adTol[0], adTol[1], dTol};
        int nRemoved = 0;
        StHeld zNew;
        if (const int iRc = ax_RemoveKnotsFromCurve(adRemoval, zCopy.p, &nRemoved, &zNew.p))
            return st_Fail(acName, 21, iRc, "ax_RemoveKnotsFromCurve");
        if (zNew.p == nullptr)
            return 0;
        // Undoes the stretch only. The knots stay as re-spaced, so the result does not return to
        // the parameter range of the given curve.
        const double adBack[3] = {1.0 / dAu, 1.0 / dAv, 1.0};
        if (const int iRc = nwSclNbs(&zTol, zNew.p, adOrigin, adBack))
            return st_Fail(acName, 31, iRc, "nwSclNbs");
        if (pnRemoved != nullptr)
            *pnRemoved = nRemoved;
        if (ppzResult != nullptr) {
            *ppzResult = zNew.p;
            // Ownership has passed to the caller; without this the holder would free the curve on
            // return. With a null ppzResult the holder keeps it and frees it.
            zNew.p = nullptr;
        }
        return 0;
    });
}
