// Projection of points onto surfaces, sampling parameters of a face within
// its loops, and the nearest-point distance of two segments from their ends.
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Works in two stages: ax_scstpt gives a first pair of parameters and gm_SfPrp1 refines the foot
// from there. Each output may be null, and none is written until both stages have succeeded, so a
// failure leaves the caller's values as they were.
int st_SfPrp0(const double adTol[3], NF_SURFACE* pzSurface, const double adPnt[3], double adFoot[3], double adUv[2],
              double* pdDist)
{
    return KXU_GUARD_RC("st_SfPrp0", 99, [&] {
        AX_CHECK(adTol && pzSurface && adPnt);
        double adCoarse[3] = {0, 0, 0}, u = 0.0, v = 0.0, dExtra = 0.0;
        if (ax_scstpt(adTol, adPnt, pzSurface, adCoarse, &u, &v, &dExtra) != 0)
            AX_RAISE("ax_scstpt");
        double adRefined[3] = {0, 0, 0}, u1 = u, v1 = v, dDist = 0.0;
        int iStatus = 0;
        if (gm_SfPrp1(pzSurface, adPnt, u, v, adRefined, &u1, &v1, &dDist, &iStatus) != 0)
            AX_RAISE("gm_SfPrp1");
        if (adFoot != nullptr)
            std::copy(adRefined, adRefined + 3, adFoot);
        if (adUv != nullptr) {
            adUv[0] = u1;
            adUv[1] = v1;
        }
        if (pdDist != nullptr)
            *pdDist = dDist;
        return 0;
    });
}

int st_ProjectPoint2NbfAlongAxis(const double adPnt[3], NF_SURFACE* pzSurface, int eAxis, double adProjectedPnt[3],
                                 double adUv[2], int* piFlag)
{
    return KXU_GUARD_RC("st_ProjectPoint2NbfAlongAxis", 99, [&] {
        AX_CHECK(adProjectedPnt);
        AX_CHECK(adPnt && pzSurface && eAxis >= 0 && eAxis <= 2);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adNear[3] = {0, 0, 0}, adCur[2] = {0, 0};
        if (st_SfPrp0(adTol, pzSurface, adPnt, adNear, adCur, nullptr) != 0)
            AX_RAISE("st_SfPrp0");
        double adQ[3] = {adPnt[0], adPnt[1], adPnt[2]};
        // Only the coordinate on the axis moves; the other two must stay the caller's, or the
        // point would drift sideways along the surface.
        adQ[eAxis] = adNear[eAxis];
        double adResult[3] = {adQ[0], adQ[1], adQ[2]};
        for (int k = 0; k < 2; ++k) {
            double u = adCur[0], v = adCur[1], dDist = 0.0;
            int iStatus = 0;
            // A failed refinement is not an error here: the moved point stands as the result with
            // the parameters of the round before, and the function still returns 0.
            if (gm_SfPrp1(pzSurface, adQ, adCur[0], adCur[1], adResult, &u, &v, &dDist, &iStatus) != 0) {
                std::copy(adQ, adQ + 3, adResult);
                u = adCur[0];
                v = adCur[1];
            }
            // The second round starts from this height and these parameters, so it continues the
            // first instead of repeating it.
            adQ[eAxis] = adResult[eAxis];
            adCur[0] = u;
            adCur[1] = v;
            // Overwritten in each round, so the caller sees the status of the second.
            if (piFlag != nullptr)
                *piFlag = iStatus;
        }
        std::copy(adResult, adResult + 3, adProjectedPnt);
        if (adUv != nullptr) {
            adUv[0] = adCur[0];
            adUv[1] = adCur[1];
        }
        return 0;
    });
}

namespace {

// The samples within [lo, hi], led and closed by the midpoints to the
// neighbouring samples outside it.
std::vector<double> Restrict(const std::vector<double>& p, double lo, double hi, double e)
{
    // For the samples 0, 1, 2, 3, 4 and the range [1.5, 2.5] the result is 1.5, 2, 2.5: the
    // midpoint of 1 and 2, the sample inside, and the midpoint of 2 and 3. The samples must
    // ascend, since the loop stops at the first one beyond hi.
    std::vector<double> out;
    out.reserve(p.size());
    bool bFirst = true;
    for (size_t j = 0; j < p.size(); ++j) {
        // The tolerance keeps a sample that lies on the bound but for rounding.
        if (p[j] < lo - e)
            continue;
        // Runs once, at the first sample not below the range. If that is the very first sample
        // there is no neighbour before it, and the list starts with the sample itself.
        if (bFirst && j > 0)
            out.push_back(0.5 * (p[j - 1] + p[j]));
        bFirst = false;
        if (p[j] > hi + e) {
            if (j > 0)
                out.push_back(0.5 * (p[j - 1] + p[j]));
            break;
        }
        out.push_back(p[j]);
    }
    return out;
}

// A list handed to the caller: from ax_calloc, or nothing when empty.
void HandOver(const std::vector<double>& v, int32_t* pn, double** ppd)
{
    // The count is written even when the caller wants no list.
    if (pn != nullptr)
        *pn = static_cast<int32_t>(v.size());
    if (ppd == nullptr)
        return;
    *ppd = nullptr;
    if (v.empty())
        return;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(double), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    std::copy(v.begin(), v.end(), static_cast<double*>(pv));
    *ppd = static_cast<double*>(pv);
}

// Copies the list and frees it at once, so that an error raised later cannot leak it. A null
// pointer or a count of 0 or less gives an empty vector.
std::vector<double> Take(double* pd, int32_t n)
{
    std::vector<double> v(pd, pd + (pd != nullptr && n > 0 ? n : 0));
    void* pv = pd;
    ax_free(&pv);
    return v;
}

} // namespace

// Samples the whole surface in both directions, then cuts each list to the parameter range of the
// face's loops. The cut is a rectangle in u and v, so a pair of the returned values may still lie
// in a hole or outside a slanted loop.
int st_SamplePointsOnSurfaceInLoopArea(const double adTol[3], AX_ELEMENT* pzFace, int32_t* pnU, double** ppdU,
                                       int32_t* pnV, double** ppdV)
{
    return KXU_GUARD_RC("st_SamplePointsOnSurfaceInLoopArea", 99, [&] {
        AX_CHECK(adTol && pzFace);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iOrderU = 0, iOrderV = 0;
        if (ac_GetNbfOrder(pzSurface, 0, &iOrderU) != 0 || ac_GetNbfOrder(pzSurface, 1, &iOrderV) != 0)
            AX_RAISE("ac_GetNbfOrder");
        int32_t nU = 0, nV = 0;
        double *pdU = nullptr, *pdV = nullptr;
        const int iSample = gm_SamplePointsOnSurface(adTol[1], pzSurface, iOrderU, iOrderV, &nU, &pdU, &nV, &pdV);
        // Taken over before the status is looked at, so the lists are freed on failure too.
        const std::vector<double> vU = Take(pdU, nU), vV = Take(pdV, nV);
        if (iSample != 0)
            AX_RAISE("gm_SamplePointsOnSurface");
        double dUMin = 0.0, dUMax = 0.0, dVMin = 0.0, dVMax = 0.0;
        if (ax_CalculateUVMinMaxOfFace(adTol, pzFace, &dUMin, &dUMax, &dVMin, &dVMax) != 0)
            AX_RAISE("ax_CalculateUVMinMaxOfFace");
        const std::vector<double> vUIn = Restrict(vU, dUMin, dUMax, adTol[1]);
        const std::vector<double> vVIn = Restrict(vV, dVMin, dVMax, adTol[1]);
        HandOver(vUIn, pnU, ppdU);
        try {
            HandOver(vVIn, pnV, ppdV);
        } catch (...) {
            // The u list is already with the caller when the v list fails. It is freed and its
            // pointer cleared, so that the caller is not left holding half a result; the rethrow
            // lets the guard report the error.
            if (ppdU != nullptr) {
                void* pv = *ppdU;
                ax_free(&pv);
                *ppdU = nullptr;
            }
            throw;
        }
        return 0;
    });
}

// The intersection gives the crossing as a fraction of each vector, from which the distance to the
// nearer end of each segment follows. The output is cleared before the inputs are checked, so a
// failure reads as 0.
int st_CalcMinDistFromTerminal2NearestPoint(const double adTol[3], const double adStart0[3], const double adVec0[3],
                                            const double adStart1[3], const double adVec1[3],
                                            double* pdMinDistFromTrm)
{
    return KXU_GUARD_RC("st_CalcMinDistFromTerminal2NearestPoint", 99, [&] {
        AX_CHECK(pdMinDistFromTrm);
        *pdMinDistFromTrm = 0.0;
        AX_CHECK(adTol && adStart0 && adVec0 && adStart1 && adVec1);
        double adT[2] = {0, 0};
        const int iRc = gm_IntersectLineLine(adTol, adStart0, adVec0, adStart1, adVec1, nullptr, adT, nullptr);
        // A negative code goes to the caller unchanged; a positive one is raised as an error.
        if (iRc < 0)
            return iRc;
        if (iRc > 0)
            AX_RAISE("gm_IntersectLineLine");
        const double* aadVec[2] = {adVec0, adVec1};
        double adD[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            // A crossing beyond a segment counts as its end: t = 1.4 becomes 1 and gives the
            // distance 0.
            const double t = std::min(1.0, std::max(0.0, adT[k]));
            const double dLen = std::sqrt(aadVec[k][0] * aadVec[k][0] + aadVec[k][1] * aadVec[k][1] +
                                          aadVec[k][2] * aadVec[k][2]);
            // With a length of 2, t = 0.25 and t = 0.75 both give 0.5.
            adD[k] = t < 0.5 ? dLen * t : dLen * (1.0 - t);
        }
        *pdMinDistFromTrm = std::min(adD[0], adD[1]);
        return 0;
    });
}
