/*
 * Finds the spans of a UV curve whose image in 3D is no longer than a threshold and stores them in
 * an error record. Control runs from the body to its edges, from an edge to its UV curves, and
 * from there to ax_CheckUvcShortSegment, which works on bare geometry and knows nothing of
 * elements. There st_ShortSegmentChecker goes through the knot intervals and measures them by up
 * to three methods of rising cost. Failures below the UV-curve level are thrown and leave the
 * public functions as return code 99. The index and length arrays come from ax_calloc and have to
 * be released with ax_free by whoever ends up holding them.
 */
#include "vuq_check/items/uv_curves_3d/ck_Uv3dSpanItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_GetUvc3dCodOnSurf.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/ax_CheckUvcShortSegment.h"
#include "vuq_check/items/uv_curves_3d/st_Uv3dCurvePoint.h"
#include "vuq_check/items/uv_curves_3d/st_Uv3dEdgeWalk.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The spans of one 2D curve on one surface that are short in 3D.
class st_ShortSegmentChecker {
public:
    // The tolerances are copied, but the curve and the surface are kept as plain pointers, so both
    // must outlive the checker.
    st_ShortSegmentChecker(const double adTol[3], double dThreshold, const NW_CURVE* pz2D,
                           const NF_SURFACE* pzSurface)
        : m_adTol{adTol[0], adTol[1], adTol[2]}, m_dThreshold(dThreshold), m_pz2D(pz2D), m_pzSurface(pzSurface)
    {
    }

    // Walks the knots from knot[k - 1] to knot[n] and keeps the intervals whose length is at most
    // the threshold. With order 2, knots 0, 0, 0.25, 1, 1 on a plane of unit scale and threshold
    // 0.25, the lengths are 0.25 and 0.75, so only index 1 is returned. When nothing is short, the
    // count is 0 and both arrays are null.
    void Check(int* pnSeg, int** paiSegIndex, double** padSegLen) const
    {
        KxuLogRethrow("st_ShortSegmentChecker::Check", __FILE__, __LINE__, [&] {
            KXU_ASSERT(pnSeg != 0 && paiSegIndex != 0 && padSegLen != 0);
            int32_t k = 0, n = 0;
            // An order of at least 1 keeps knot[k - 1] inside the array, and n not below k gives
            // the loop at least one interval.
            if (nwGetInt(m_pz2D, &k, &n, nullptr) != 0 || k < 1 || n < k)
                KXU_THROW("nwGetInt");
            std::vector<int> vIndex;
            std::vector<double> vLength;
            // s is the start of the span being built; it moves on only after a span has been
            // measured, which is how a skipped interval gets merged into the one after it.
            double s = m_pz2D->knot[k - 1];
            for (int32_t i = k; i <= n; ++i) {
                const double t = m_pz2D->knot[i];
                // Intervals below the parameter tolerance join the next span.
                if (t - s < m_adTol[1])
                    continue;
                const double dLength = Length(s, t);
                // Length may stop early with a partial sum, but only above the threshold, so the
                // lengths stored here are complete sums.
                if (dLength <= m_dThreshold) {
                    // The index is that of the knot before the closing one, and the log writer
                    // relies on this when it prints knots index and index + 1. For knots 0, 0,
                    // 1e-14, 0.25 the merged span is measured from 0 but stored as index 2, whose
                    // own interval starts at 1e-14.
                    vIndex.push_back(i - 1);
                    vLength.push_back(dLength);
                }
                s = t;
            }
            *pnSeg = static_cast<int>(vIndex.size());
            *paiSegIndex = Copy(vIndex);
            *padSegLen = Copy(vLength);
        });
    }

    // The length of the image of [a, b], as far as the threshold needs it.
    double Length(double a, double b) const
    {
        // The tries go from cheap to costly. The chord cannot be longer than the curve between its
        // ends, so a chord above the threshold already settles the matter with two evaluated
        // points. Only a span that stays at or below the threshold in both coarser tries pays for
        // the finest one, and that value is the one reported.
        return KxuLogRethrow("st_ShortSegmentChecker::Length", __FILE__, __LINE__, [&] {
            double d = CheckLengthOfSegment(a, b, 2);
            if (d > m_dThreshold)
                return d;
            d = CheckLengthOfSegment(a, b, 0);
            if (d > m_dThreshold)
                return d;
            return CheckLengthOfSegment(a, b, 1);
        });
    }

private:
    // Accuracy 2 the chord; 0 a polygon of k steps (k the 2D curve's order);
    // 1 each of those steps divided by the surface spans it crosses. Each
    // sum stops as soon as it exceeds the threshold.
    double CheckLengthOfSegment(double a, double b, int fAccuracy) const
    {
        return KxuLogRethrow("st_ShortSegmentChecker::CheckLengthOfSegment", __FILE__, __LINE__, [&] {
            KXU_ASSERT(fAccuracy >= 0 && fAccuracy <= 2);
            double adA[3], adB[3], adUvA[2], adUvB[2];
            stuv3d::PointAt(m_adTol, a, m_pz2D, m_pzSurface, adA, adUvA);
            if (fAccuracy == 2) {
                stuv3d::PointAt(m_adTol, b, m_pz2D, m_pzSurface, adB, adUvB);
                return st_Distance(adA, adB);
            }
            // At least one step is taken whatever the order says; with none the sum would stay 0
            // and the span would pass as short. The one-span entry gets here without the order
            // test in Check.
            const int k = std::max(1, static_cast<int>(m_pz2D->mord));
            double dSum = 0.0;
            double adPrev[3] = {adA[0], adA[1], adA[2]};
            double adUvPrev[2] = {adUvA[0], adUvA[1]};
            double tPrev = a;
            for (int i = 1; i <= k; ++i) {
                // The last step uses b itself, so rounding cannot shift the end of the span. For a
                // = 0, b = 0.25 and k = 2 the points lie at 0.125 and 0.25.
                const double t = i == k ? b : a + (b - a) * i / k;
                double adP[3], adUv[2];
                stuv3d::PointAt(m_adTol, t, m_pz2D, m_pzSurface, adP, adUv);
                if (fAccuracy == 0) {
                    dSum += st_Distance(adPrev, adP);
                } else {
                    // The number of divisions depends on where the two ends of the step lie on the
                    // surface, which is why the previous (u, v) is carried along with the previous
                    // point.
                    const int m = SubSteps(adUvPrev, adUv);
                    double adQ[3] = {adPrev[0], adPrev[1], adPrev[2]};
                    for (int j = 1; j <= m; ++j) {
                        const double tj = j == m ? t : tPrev + (t - tPrev) * j / m;
                        double adR[3], adUvR[2];
                        stuv3d::PointAt(m_adTol, tj, m_pz2D, m_pzSurface, adR, adUvR);
                        dSum += st_Distance(adQ, adR);
                        std::copy(adR, adR + 3, adQ);
                        // Tested after each small step, since on a surface with many spans the
                        // remaining evaluations would be wasted once the threshold is passed.
                        if (dSum > m_dThreshold)
                            return dSum;
                    }
                }
                if (dSum > m_dThreshold)
                    return dSum;
                // Point, (u, v) and parameter must advance together, because the next step takes
                // its distance, its division count and its start from them.
                std::copy(adP, adP + 3, adPrev);
                std::copy(adUv, adUv + 2, adUvPrev);
                tPrev = t;
            }
            return dSum;
        });
    }

    // (spans crossed in v + 1) x order in v + (spans crossed in u + 1) x
    // order in u.
    int SubSteps(const double adUv0[2], const double adUv1[2]) const
    {
        // Both ends are located in the surface's knot spans, and the result is at least the sum of
        // the two orders. With both orders 4, ends in the same span give 4 + 4 = 8 divisions; ends
        // one v span apart give 2 x 4 + 4 = 12.
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        int32_t iu0 = 0, iv0 = 0, iu1 = 0, iv1 = 0;
        if (nfGetIs(&zTol, 0, adUv0[0], adUv0[1], &iu0, &iv0, m_pzSurface) != 0 ||
            nfGetIs(&zTol, 0, adUv1[0], adUv1[1], &iu1, &iv1, m_pzSurface) != 0)
            KXU_THROW("nfGetIs");
        return (std::abs(iv1 - iv0) + 1) * m_pzSurface->vord + (std::abs(iu1 - iu0) + 1) * m_pzSurface->uord;
    }

    template <class T>
    static T* Copy(const std::vector<T>& v)
    {
        // An empty result allocates nothing, so callers must look at the count before they read
        // the array.
        if (v.empty())
            return nullptr;
        void* pv = nullptr;
        if (ax_calloc(v.size(), sizeof(T), &pv) != 0 || pv == nullptr)
            KXU_THROW("ax_calloc");
        std::copy(v.begin(), v.end(), static_cast<T*>(pv));
        return static_cast<T*>(pv);
    }

    double m_adTol[3];
    double m_dThreshold;
    const NW_CURVE* m_pz2D;
    const NF_SURFACE* m_pzSurface;
};

// Holds one ax_calloc block until the scope ends. Setting pv to null hands the block over to
// someone else.
struct StFree {
    void* pv = nullptr;
    ~StFree() { ax_free(&pv); }
};

int st_CheckEdgeWithUv3dShortSeg(AX_ELEMENT* pzEdge, int64_t lData)
{
    return stuv3d::CheckEachEdge("st_CheckEdgeWithUv3dShortSeg", pzEdge, lData, &ck_CheckEdgeWithUv3dShortSeg,
                                 "ck_CheckEdgeWithUv3dShortSeg", true);
}

} // namespace

// Each of the three outputs may be null. They are written only after the whole curve has been
// measured, so a failed measurement leaves the caller's variables as they were.
int ax_CheckUvcShortSegment(const double adTol[3], double dThreshold, const NW_CURVE* pz2D,
                            const NF_SURFACE* pzSurface, int* pnCount, int** ppiSpan, double** ppdLength)
{
    static const char* const acName = "ax_CheckUvcShortSegment";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(adTol != 0 && pz2D != 0 && pzSurface != 0);
        int n = 0;
        StFree zIndex, zLength;
        int* aiIndex = nullptr;
        double* adLength = nullptr;
        st_ShortSegmentChecker(adTol, dThreshold, pz2D, pzSurface).Check(&n, &aiIndex, &adLength);
        // The guards own the arrays from here on; an array the caller did not ask for is freed on
        // return, and one that is handed out is released from its guard first.
        zIndex.pv = aiIndex;
        zLength.pv = adLength;
        if (pnCount != nullptr)
            *pnCount = n;
        if (ppiSpan != nullptr) {
            *ppiSpan = aiIndex;
            zIndex.pv = nullptr;
        }
        if (ppdLength != nullptr) {
            *ppdLength = adLength;
            zLength.pv = nullptr;
        }
        return 0;
    });
}

// Measures the single parameter interval [a, b] without looking at the knots. The comparison is
// strict, so a length equal to the threshold gives 0 here, whereas Check would list such a span.
// An early partial sum is good enough, as it already exceeds the threshold.
int ax_CheckUvcShortSegmentFor1Seg(const double adTol[3], double dThreshold, const NW_CURVE* pz2D,
                                   const NF_SURFACE* pzSurface, double a, double b, int* pbShort)
{
    static const char* const acName = "ax_CheckUvcShortSegmentFor1Seg";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(adTol != 0 && pz2D != 0 && pzSurface != 0 && pbShort != 0);
        *pbShort = st_ShortSegmentChecker(adTol, dThreshold, pz2D, pzSurface).Length(a, b) < dThreshold ? 1 : 0;
        return 0;
    });
}

// Curves that need no check, are degenerate or lack usable 2D geometry return 0 with nothing
// recorded. A missing surface, in contrast, is a failure.
int ck_CheckUv3dShortSeg(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound)
{
    static const char* const acName = "ck_CheckUv3dShortSeg";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzUvc != 0);
        if (pbFound != nullptr)
            *pbFound = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzUvc, AX_CHECK_UV3D_SHORT_SEG, 0, &iMust) != 0)
            KXU_THROW("ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            KXU_THROW("ax_CheckUvcDegen");
        if (bDegen != 0)
            return 0;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            KXU_THROW("ax_GetUvc2DCurveGeometryPtr");
        // Only status 1 together with an actual 2D curve is measured; anything else is passed over
        // without an error.
        if (iStatus != 1 || pz2D == nullptr)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            KXU_THROW("ax_GetUvcSurfaceGeometryPtr");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            KXU_THROW("ax_GetTol");
        int n = 0;
        StFree zIndex, zLength;
        int* aiIndex = nullptr;
        double* adLength = nullptr;
        const int iRc = ax_CheckUvcShortSegment(adTol, dThreshold, pz2D, pzSurface, &n, &aiIndex, &adLength);
        // The guards take the arrays before the return code is looked at, so every way out below
        // frees them.
        zIndex.pv = aiIndex;
        zLength.pv = adLength;
        if (iRc != 0)
            KXU_THROW("ax_CheckUvcShortSegment");
        // With no short span aiIndex is null, and aiIndex[0] below must not be reached.
        if (n < 1)
            return 0;
        double adPoint[3];
        // The record carries one position for the whole curve, taken from its first short span.
        if (ck_GetUvc3DCodFromUvSegIndex(pzUvc, aiIndex[0], adPoint) != 0)
            KXU_THROW("ck_GetUvc3DCodFromUvSegIndex");
        static_assert(sizeof(int) == sizeof(int32_t), "span indices are stored as 32-bit integers");
        if (ck_SetErrorUv3dShortSeg(pzUvc, n, reinterpret_cast<const int32_t*>(aiIndex), adLength, adPoint,
                                    nullptr) != 0)
            KXU_THROW("ck_SetErrorUv3dShortSeg");
        // Set only once the record has been stored, so 1 means that there is a record.
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckEdgeWithUv3dShortSeg(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound)
{
    return stuv3d::CheckEdgeUvcs("ck_CheckEdgeWithUv3dShortSeg", pzEdge, dThreshold, pbFound, &ck_CheckUv3dShortSeg,
                                 "ck_CheckUv3dShortSeg");
}

int ck_CheckUv3dShortSegInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    // The threshold travels through the walk as the address of this function's parameter, cast to
    // an integer. It is valid only until this call returns, so the element function must read it
    // at once and not keep it.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeWithUv3dShortSeg, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
