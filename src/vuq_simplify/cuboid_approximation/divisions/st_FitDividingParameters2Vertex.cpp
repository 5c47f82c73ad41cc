/*
 * Thins a list of candidate cut parameters for one face, so that cuts neither crowd each other nor
 * run close beside the face's vertices. st_GetDecimatedDivParam drives it: it sorts the
 * candidates, has st_FitDividingParameters2Vertex snap or drop them at the vertices, gives up on a
 * narrow face, then keeps the positions far enough apart. Positions are surface parameters, but
 * closeness is judged by distances between surface points, so the thresholds are lengths.
 * Direction 0 means the positions are u values, 1 that they are v values. The candidate list is
 * changed in place; the result goes out in a separate array.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_FitDividingParameters2Vertex.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Owns one curve and frees it at scope end, also when a loop is left by an early return. Copying
// is deleted because two owners would free the same curve twice.
struct StCurve {
    NW_CURVE* p = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve() { nwFreNbs(&p); }
};

// A null surface counts as a failure even when the query returns 0, so callers use the result
// unchecked.
NF_SURFACE* st_Surface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pzSurface;
}

// The face's parameter box in the dividing direction ([0], [1]) and the
// other direction ([2], [3]).
struct StBox {
    double adDiv[2] = {0, 0};
    double adOther[2] = {0, 0};
    double Mid() const { return 0.5 * (adOther[0] + adOther[1]); }
};

// The surface's full range stands in only when the box of the face itself can't be computed. For
// direction 1 the pairs swap: v goes to adDiv and u to adOther.
StBox st_ParamBox(const double adTol[3], AX_ELEMENT* pzFace, int iDirection)
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_CalculateUVMinMaxOfFace(adTol, pzFace, &u0, &u1, &v0, &v1) != 0 &&
        gm_GetSurfParamRange(st_Surface(pzFace), &u0, &u1, &v0, &v1) != 0)
        AX_RAISE("gm_GetSurfParamRange");
    StBox z;
    z.adDiv[0] = iDirection == 0 ? u0 : v0;
    z.adDiv[1] = iDirection == 0 ? u1 : v1;
    z.adOther[0] = iDirection == 0 ? v0 : u0;
    z.adOther[1] = iDirection == 0 ? v1 : u1;
    return z;
}

// S(p, w): p in the dividing direction, w in the other.
void st_Point(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, double p, double w, double adPt[3])
{
    const double u = iDirection == 0 ? p : w, v = iDirection == 0 ? w : p;
    if (ax_sfvect(adTol, 0, u, v, pzSurface, adPt, nullptr, nullptr) != 0)
        AX_RAISE("ax_sfvect");
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The largest distance between the lines at p and q over the three samples
// of the other direction.
double st_LineGap(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, const StBox& zBox, double p, double q)
{
    double dMax = 0.0;
    for (const double w : {zBox.adOther[0], zBox.Mid(), zBox.adOther[1]}) {
        double a[3], b[3];
        st_Point(adTol, pzSurface, iDirection, p, w, a);
        st_Point(adTol, pzSurface, iDirection, q, w, b);
        dMax = std::max(dMax, st_Distance(a, b));
    }
    return dMax;
}

void st_ReadTol(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

} // namespace

// Works on *pvParam, which is replaced only once the whole new list is built, so a failure before
// that leaves it as it was. Snapping can send several positions to the same vertex value; the
// duplicates stay in the list.
int st_FitDividingParameters2Vertex(double dThreshold, AX_ELEMENT* pzFace, int iDirection,
                                    std::vector<double>* pvParam, bool bDropNearVertex)
{
    static const char* const acName = "st_FitDividingParameters2Vertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFace != nullptr && pvParam != nullptr);
        AX_CHECK(iDirection == 0 || iDirection == 1);
        double adTol[3];
        st_ReadTol(adTol);
        double t0 = 0.0;
        if (ax_GetTolByIndex(0, &t0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        NF_SURFACE* const pzSurface = st_Surface(pzFace);
        qfarr::ElementList zVertex;
        if (ax_GetFaceAllVertex(pzFace, 1, &zVertex.n, zVertex.a.Out()) != 0)
            AX_RAISE("ax_GetFaceAllVertex");
        std::set<double> sValue;
        for (int i = 0; i < zVertex.Count(); ++i) {
            double dGap = 0.0, adUv[2] = {0, 0};
            // A vertex that can't be placed on the surface is logged and skipped; the others still
            // count.
            if (ax_GetVertexSurfGap2(zVertex.a[i], pzFace, &dGap, adUv) != 0) {
                ax_Warn(acName, 1, "ax_GetVertexSurfGap2");
                continue;
            }
            sValue.insert(adUv[iDirection]);
        }
        // Without vertex values there is nothing to fit to, and the list stays unchanged.
        if (sValue.empty())
            return 0;
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // Distances here are taken on one line only, in the middle of the surface's range rather
        // than of the face's box.
        const double dMid = iDirection == 0 ? 0.5 * (v0 + v1) : 0.5 * (u0 + u1);
        auto distance = [&](double p, double w) {
            double a[3], b[3];
            st_Point(adTol, pzSurface, iDirection, p, dMid, a);
            st_Point(adTol, pzSurface, iDirection, w, dMid, b);
            return st_Distance(a, b);
        };
        std::vector<double> vOut;
        vOut.reserve(pvParam->size());
        for (const double p : *pvParam) {
            if (bDropNearVertex) {
                const bool bNear = std::any_of(sValue.begin(), sValue.end(), [&](double w) {
                    const double d = distance(p, w);
                    // A position on a vertex, within t0, doesn't count as near it. With a
                    // threshold of 0.5, one 0.2 away is dropped and one 0.5 away is kept.
                    return d > t0 && d < dThreshold;
                });
                if (!bNear)
                    vOut.push_back(p);
                continue;
            }
            // The nearest vertex is chosen by parameter, the smaller value winning a tie; only
            // then does the distance decide whether to snap.
            double dBest = *sValue.begin();
            for (const double w : sValue)
                if (std::fabs(p - w) < std::fabs(p - dBest))
                    dBest = w;
            vOut.push_back(distance(p, dBest) < dThreshold ? dBest : p);
        }
        *pvParam = std::move(vOut);
        return 0;
    });
}

// One of three sample lines longer than dWidth is enough: lengths 0, 0.15 and 0.3 pass a width of
// 0.2.
bool st_IsFaceWideEnoughInParamDirection(double dWidth, AX_ELEMENT* pzFace, int iDirection)
{
    return KXU_GUARD_RC("st_IsFaceWideEnoughInParamDirection", false, [&] {
        AX_CHECK(pzFace != nullptr);
        AX_CHECK(iDirection == 0 || iDirection == 1);
        double adTol[3];
        st_ReadTol(adTol);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NF_SURFACE* const pzSurface = st_Surface(pzFace);
        const StBox zBox = st_ParamBox(adTol, pzFace, iDirection);
        for (const double w : {zBox.adOther[0], zBox.Mid(), zBox.adOther[1]}) {
            StCurve zIso;
            // Cuts at u values are measured along the v = w lines, and so on.
            const int iKind = iDirection == 0 ? 2 : 1;
            if (nfNbsUvv(&zTol, iKind, iDirection == 0 ? 0.0 : w, iDirection == 0 ? w : 0.0, pzSurface, &zIso.p) != 0)
                AX_RAISE("nfNbsUvv");
            double dLen = 0.0;
            // An empty range skips the measurement and counts as length 0.
            if (zBox.adDiv[1] > zBox.adDiv[0] && nwLenNbs(&zTol, zBox.adDiv[0], zBox.adDiv[1], zIso.p, &dLen) != 0)
                AX_RAISE("nwLenNbs");
            if (dLen > dWidth)
                return true;
        }
        return false;
    });
}

int st_GetDecimatedDivParam(AX_ELEMENT* pzFace, int iDirection, std::vector<double>* pvCandidate, double dTolerance,
                            int32_t* pnDivParam, double** padDivParam, bool bForceMiddle, bool bDropNearVertex)
{
    return KXU_GUARD_RC("st_GetDecimatedDivParam", 99, [&] {
        // The outputs are reset before the remaining checks, so a later failure or a return
        // without positions leaves 0 and null.
        AX_CHECK(pnDivParam && padDivParam);
        *pnDivParam = 0;
        *padDivParam = nullptr;
        AX_CHECK(pzFace != nullptr && pvCandidate != nullptr);
        AX_CHECK(iDirection == 0 || iDirection == 1);
        if (pvCandidate->empty())
            return 0;
        double adTol[3];
        st_ReadTol(adTol);
        NF_SURFACE* const pzSurface = st_Surface(pzFace);
        const StBox zBox = st_ParamBox(adTol, pzFace, iDirection);
        // The thinning below compares each position with the last one kept, which needs ascending
        // order.
        std::sort(pvCandidate->begin(), pvCandidate->end());
        // A fixed length of 0.5 when a middle cut is forced, otherwise a tenth of the tolerance.
        const double thr = bForceMiddle ? 0.5 : 0.1 * dTolerance;
        if (st_FitDividingParameters2Vertex(thr, pzFace, iDirection, pvCandidate, bDropNearVertex) != 0)
            AX_RAISE("st_FitDividingParameters2Vertex");
        // This comes before the forced middle, so a narrow face gets no cut even with
        // bForceMiddle.
        if (!st_IsFaceWideEnoughInParamDirection(2.0 * thr, pzFace, iDirection))
            return 0;
        std::vector<double> vAccepted;
        // Starting at the box's start also drops candidates too close to that side. On a flat face
        // from 0 to 10 with threshold 0.1 and parameters equal to lengths, 0.05, 3, 3.05 and 9.95
        // leave 3 and 9.95; the check against the far side then removes 9.95.
        double dPrev = zBox.adDiv[0];
        for (const double p : *pvCandidate) {
            if (st_LineGap(adTol, pzSurface, iDirection, zBox, dPrev, p) > thr) {
                vAccepted.push_back(p);
                dPrev = p;
            }
        }
        if (!vAccepted.empty() && st_LineGap(adTol, pzSurface, iDirection, zBox, vAccepted.back(), zBox.adDiv[1]) < thr)
            vAccepted.pop_back();
        // Halfway in parameter, which need not be halfway in length.
        if (vAccepted.empty() && bForceMiddle)
            vAccepted.push_back(0.5 * (zBox.adDiv[0] + zBox.adDiv[1]));
        if (vAccepted.empty())
            return 0;
        // The caller receives this buffer and has to free it.
        void* pv = nullptr;
        if (ax_calloc(vAccepted.size(), sizeof(double), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        std::copy(vAccepted.begin(), vAccepted.end(), static_cast<double*>(pv));
        *padDivParam = static_cast<double*>(pv);
        *pnDivParam = static_cast<int32_t>(vAccepted.size());
        return 0;
    });
}
