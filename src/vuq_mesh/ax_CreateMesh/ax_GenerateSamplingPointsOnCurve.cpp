/*
 * Turns a curve into a list of points whose gaps follow a requested spacing. A coarse polyline of
 * the curve comes first; its points are kept in order, and a span whose arc length reaches the
 * spacing is cut into equal parameter steps with points evaluated on the curve. Points gather in a
 * local vector and reach the caller in one block at the end, so a failure after the outputs are
 * cleared leaves a count of 0 and a null pointer. Failures are thrown inside the guard, which
 * turns them into the return code.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_length.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// The polyline the sampling starts from.
constexpr double ST_POLYLINE_TOL[2] = {0.1, 5.0};

struct st_AxFree {
    // ax_free takes the address of a pointer, so the deleter passes that of its own copy.
    void operator()(void* p) const { ax_free(&p); }
};

[[noreturn]] void st_Throw(const char* acText, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acText, __FILE__, iLine);
}

} // namespace

int ax_GenerateSamplingPointsOnCurve(NW_CURVE* pzNbc, double dTolDistPnt, int* pnPoint, double** paadPoint)
{
    static const char* const acName = "ax_GenerateSamplingPointsOnCurve";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzNbc == nullptr)
            throw KxuRuntimeError("pzNbc", __FILE__, __LINE__);
        if (pnPoint == nullptr)
            throw KxuRuntimeError("pnPoint", __FILE__, __LINE__);
        if (paadPoint == nullptr)
            throw KxuRuntimeError("paadPoint", __FILE__, __LINE__);
        *pnPoint = 0;
        *paadPoint = nullptr;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            st_Throw("ax_GetTol", __LINE__);
        // A NaN spacing would pass the comparison and never stop dividing.
        if (std::isnan(dTolDistPnt) || adTol[1] > dTolDistPnt)
            st_Throw("bad dTolDistPnt", __LINE__);

        int n = 0;
        double* adPolyPoint = nullptr;
        double* adPolyParam = nullptr;
        const int iRc = ax_CreateMeshForCurve(ST_POLYLINE_TOL, pzNbc, &n, &adPolyPoint, &adPolyParam);
        // Both arrays get an owner before the return code is looked at, so whatever a failed call
        // handed out is released too.
        std::unique_ptr<double, st_AxFree> zPolyPoint(adPolyPoint), zPolyParam(adPolyParam);
        if (iRc != 0)
            st_Throw("ax_CreateMeshForCurve", __LINE__);
        if (n < 2 || adPolyPoint == nullptr || adPolyParam == nullptr)
            st_Throw("cannot generate sample points on curve", __LINE__);

        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        double dLength = 0.0;
        if (nwLenNbs(&zTol, adPolyParam[0], adPolyParam[n - 1], pzNbc, &dLength) != 0)
            st_Throw("nwLenNbs", __LINE__);
        // The output is bounded: a spacing tiny against the curve would ask
        // for more points than any caller can hold.
        const double dWanted = std::ceil(dLength / dTolDistPnt);
        // Written as a negated comparison so that a NaN count is refused as well.
        if (!(dWanted <= AX_SAMPLING_POINT_LIMIT))
            st_Throw("too many sample points", __LINE__);
        std::vector<double> v;
        // A span adds fewer than s / dTolDistPnt + 1 points and the last point one more, so the
        // total stays within about dWanted + n, which twice the larger of the two covers.
        v.reserve(3 * 2 * static_cast<size_t>(std::max<double>(dWanted, n)));
        auto add = [&v](const double* p) {
            if (v.size() / 3 >= static_cast<size_t>(AX_SAMPLING_POINT_LIMIT))
                st_Throw("too many sample points", __LINE__);
            v.insert(v.end(), p, p + 3);
        };
        for (int j = 1; j < n; ++j) {
            add(adPolyPoint + 3 * (j - 1));
            const double t0 = adPolyParam[j - 1], t1 = adPolyParam[j];
            double s = 0.0;
            if (nwLenNbs(&zTol, t0, t1, pzNbc, &s) != 0)
                st_Throw("nwLenNbs", __LINE__);
            // A span shorter than the spacing adds just its start point. One exactly as long
            // passes this test but gets k = 1, and so no inner point either.
            if (dTolDistPnt > s)
                continue;
            const double dSteps = std::ceil(s / dTolDistPnt);
            if (!(dSteps <= AX_SAMPLING_POINT_LIMIT))
                st_Throw("too many sample points", __LINE__);
            // The limit check above keeps this cast in range. With s = 2.5 and a spacing of 1, k
            // is 3 and points are added at 1/3 and 2/3 of the parameter span; the steps are equal
            // in parameter, not in arc length.
            const int k = static_cast<int>(dSteps);
            for (int i = 1; i < k; ++i) {
                double p[3];
                if (ax_gtptvc(adTol, 0, t0 + i * (t1 - t0) / k, pzNbc, p, nullptr, nullptr) != 0)
                    st_Throw("ax_gtptvc", __LINE__);
                add(p);
            }
        }
        // The loop adds span starts, so the end of the last span is still due.
        add(adPolyPoint + 3 * (n - 1));
        void* pv = nullptr;
        if (ax_calloc(v.size(), sizeof(double), &pv) != 0 || pv == nullptr)
            st_Throw("ax_calloc", __LINE__);
        std::memcpy(pv, v.data(), v.size() * sizeof(double));
        *pnPoint = static_cast<int>(v.size() / 3);
        *paadPoint = static_cast<double*>(pv);
        return 0;
    });
}
