#include "vuq_sbrep/ax_CheckSliverSFace.h"

#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SliverPolyline.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include "ts_utility/ts_angle.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

StVec3 Sub(const StVec3& a, const StVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
StVec3 Add(const StVec3& a, const StVec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
StVec3 Scale(const StVec3& a, double d) { return {a[0] * d, a[1] * d, a[2] * d}; }
double Dot(const StVec3& a, const StVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
StVec3 Cross(const StVec3& a, const StVec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const StVec3& a) { return std::sqrt(Dot(a, a)); }
bool Unit(double dTol, const StVec3& a, StVec3* pu) { return hxVecUnt(dTol, a.data(), pu->data()) == 0; }
double Angle(double dTol, const StVec3& a, const StVec3& b) { return hxVecAng(dTol, a.data(), b.data()); }

// The most samples of one SFace boundary segment.
constexpr double ST_SFACE_MAX_SAMPLES = 100.0;

// Samples per segment: 1 + int(2 |d| / w), made even, at most dMax;
// counted in double so that a long segment cannot overflow the count.
int st_SampleCount(double dLength, double dWidth, double dMax)
{
    double dN = 1.0 + std::floor(2.0 * dLength / dWidth);
    if (std::fmod(dN, 2.0) != 0.0)
        dN += 1.0;
    return static_cast<int>(dN < dMax ? dN : dMax);
}

double st_PolylineLength(const PolylineData& zPoly)
{
    double d = 0.0;
    for (size_t i = 1; i < zPoly.m_vPoint.size(); ++i)
        d += Norm(Sub(zPoly.m_vPoint[i], zPoly.m_vPoint[i - 1]));
    return d;
}

// The width of the region at q measured against one segment: the diameter
// of the circle touching the line through q along D at q and reaching the
// segment; +inf when the segment is out of reach.
double st_WidthAtPoint(double dTol, const StVec3& q, const StVec3& D, const PolylineSegment& zSeg, const StVec3& e,
                       const StVec3& wv, double h, StVec3* padNear)
{
    const double V = Angle(dTol, D, e);
    auto SlantWidth = [&](const StVec3& r) {
        const double a = Angle(dTol, Sub(r, q), D);
        return (a > dTol && a < M_PI - dTol) ? Norm(Sub(r, q)) / std::sin(a) : -1.0;
    };
    if (V < dTol || V > M_PI - dTol) {
        double dDist = 0.0;
        st_GetNearestParamOnSegmentFromPoint(dTol, zSeg, q, &dDist, padNear->data());
        const double a = Angle(dTol, Sub(*padNear, q), D);
        return (a > dTol && a < M_PI - dTol) ? dDist / std::sin(a) : 0.0;
    }
    double dBest = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 2; ++k) {
        const double theta = k == 0 ? V : M_PI - V;
        const StVec3 adSide = k == 0 ? wv : Scale(wv, -1.0);
        const double X = std::fabs(std::tan(theta / 2.0) * h / std::sin(theta));
        const StVec3 z = Add(q, Scale(adSide, X));
        double dDelta = 0.0;
        StVec3 r{};
        const double tau = st_GetNearestParamOnSegmentFromPoint(dTol, zSeg, z, &dDelta, r.data());
        double dCand = 0.0;
        if (tau > dTol && tau < 1.0 - dTol) {
            dCand = 2.0 * dDelta;
        } else {
            dCand = SlantWidth(r);
            if (dCand < 0)
                dCand = std::numeric_limits<double>::infinity();
        }
        if (dCand < dBest) {
            dBest = dCand;
            *padNear = r;
        }
    }
    return dBest;
}

} // namespace

bool st_IsSliverPoint(double dTol, double dWidth, bool bCheckSide, const StVec3& q, const StVec3& D,
                      const StVec3* padSide, const std::vector<const PolylineData*>& vPolyline)
{
    return KXU_GUARD("st_IsSliverPoint", [&] {
        for (const PolylineData* pzPoly : vPolyline) {
            if (hxBoxInc(dTol + dWidth, q.data(), pzPoly->m_adBox.data()) == 0)
                continue;
            for (size_t u = 0; u + 1 < pzPoly->m_vPoint.size(); ++u) {
                const StVec3& p0 = pzPoly->m_vPoint[u];
                const StVec3& p1 = pzPoly->m_vPoint[u + 1];
                const StVec3 d = Sub(p1, p0);
                if (Dot(d, D) > -dTol)
                    continue;
                StVec3 c{};
                if (!Unit(dTol, Cross(Sub(p0, q), D), &c) && !Unit(dTol, Cross(Sub(p1, q), D), &c)) {
                    // The segment lies on the line through q along D.
                    if (Norm(d) > Norm(Sub(p1, q)) - dTol)
                        return true;
                    continue;
                }
                const StVec3 e = Sub(d, Scale(c, Dot(c, d)));
                StVec3 dUnit{};
                StVec3 wv{};
                if (!Unit(dTol, d, &dUnit) || !Unit(dTol, Cross(c, D), &wv))
                    continue;
                StVec3 f{};
                double h = 0.0;
                double dParam = 0.0;
                AX_SBREP_CALL("ax_PntProjLin", ax_PntProjLin(q.data(), p0.data(), dUnit.data(), f.data(), &h, &dParam));
                if (Dot(wv, Sub(f, q)) > 0)
                    wv = Scale(wv, -1.0);
                PolylineSegment zSeg;
                zSeg.t0 = pzPoly->m_vParam.at(u);
                zSeg.t1 = pzPoly->m_vParam.at(u + 1);
                zSeg.p0 = p0;
                zSeg.p1 = p1;
                zSeg.tangent0 = pzPoly->m_vTangent.at(u);
                zSeg.tangent1 = pzPoly->m_vTangent.at(u + 1);
                zSeg.normal = pzPoly->m_vNormal.at(u);
                StVec3 r{};
                const double dAtQ = st_WidthAtPoint(dTol, q, D, zSeg, e, wv, h, &r);
                if (!(dAtQ <= dWidth))
                    continue;
                if (!bCheckSide)
                    return true;
                if (padSide != nullptr && Dot(Sub(r, q), *padSide) > dTol)
                    return true;
            }
        }
        return false;
    });
}

int ax_IsSliverSFace(double dTol, double dWidth, AX_ELEMENT* pzSFace, bool* pbIsSliver)
{
    return AX_SBREP_GUARD("ax_IsSliverSFace", [&] {
        KXU_CHECK(pzSFace != 0);
        KXU_CHECK(pbIsSliver != 0);
        // A width of 0, below 0 or NaN would sample without end.
        KXU_CHECK(dWidth > 0);
        double dTol0 = 0.0;
        ax_GetTolByIndex(0, &dTol0);

        std::vector<PolylineData> vPoly;
        std::vector<size_t> vLoopEnd;
        st_SbrepBlock<AX_ELEMENT*> zSLoop;
        AX_SBREP_CALL("ax_GetSFaceAllSLoop", ax_GetSFaceAllSLoop(pzSFace, zSLoop.Count(), zSLoop.Out()));
        for (int i = 0; i < zSLoop.Size(); ++i) {
            st_SbrepBlock<AX_ELEMENT*> zSTEdge;
            AX_SBREP_CALL("ax_GetSLoopAllSTEdge", ax_GetSLoopAllSTEdge(zSLoop[i], zSTEdge.Count(), zSTEdge.Out()));
            for (int j = 0; j < zSTEdge.Size(); ++j)
                st_GetSTEdgePolylineData(std::numeric_limits<double>::infinity(), zSTEdge[j], &vPoly);
            vLoopEnd.push_back(vPoly.size());
        }
        std::vector<const PolylineData*> vAll;
        for (const PolylineData& z : vPoly)
            vAll.push_back(&z);

        size_t iLoopStart = 0;
        size_t iLoop = 0;
        for (size_t p = 0; p < vPoly.size(); ++p) {
            while (p >= vLoopEnd[iLoop]) {
                iLoopStart = vLoopEnd[iLoop];
                ++iLoop;
            }
            const PolylineData& zP = vPoly[p];
            if (!(st_PolylineLength(zP) > dWidth))
                continue;
            const PolylineData& zQ = vPoly[p > iLoopStart ? p - 1 : vLoopEnd[iLoop] - 1];
            bool bCorner = false;
            if (zP.m_vPoint.size() >= 2 && zQ.m_vPoint.size() >= 2 &&
                Norm(Sub(zQ.m_vPoint.back(), zP.m_vPoint.front())) < 2.0 * dTol0) {
                const StVec3 d1 = Sub(zP.m_vPoint[1], zP.m_vPoint[0]);
                const StVec3 adIn = Cross(zP.m_vNormal.at(0), d1);
                bCorner = Dot(adIn, Sub(zQ.m_vPoint[zQ.m_vPoint.size() - 2], zP.m_vPoint.front())) > dTol;
            }
            for (size_t k = 0; k + 1 < zP.m_vPoint.size(); ++k) {
                const StVec3 d = Sub(zP.m_vPoint[k + 1], zP.m_vPoint[k]);
                const StVec3 adSide = Cross(zP.m_vNormal.at(k), d);
                const int n = st_SampleCount(Norm(d), dWidth, ST_SFACE_MAX_SAMPLES);
                for (int m = (k == 0 && bCorner) ? 1 : 0; m < n; ++m) {
                    const StVec3 q = Add(zP.m_vPoint[k], Scale(d, static_cast<double>(m) / n));
                    if (!st_IsSliverPoint(dTol, dWidth, true, q, d, &adSide, vAll)) {
                        *pbIsSliver = false;
                        return AX_SBREP_RC_OK;
                    }
                }
            }
        }
        *pbIsSliver = true;
        return AX_SBREP_RC_OK;
    });
}

int ax_IsSliverLoopByEdgeGroups(double dWidth, int nGroup, const int* anEdge, AX_ELEMENT* const* const* aapzEdge,
                                const int* const* aaeEdgeDir, bool* pbIsSliver)
{
    return AX_SBREP_GUARD("ax_IsSliverLoopByEdgeGroups", [&] {
        KXU_CHECK(pbIsSliver != 0);
        KXU_CHECK(dWidth > 0);
        KXU_CHECK(nGroup >= 0);
        if (nGroup > 0) {
            KXU_CHECK(anEdge != 0);
            KXU_CHECK(aapzEdge != 0);
            KXU_CHECK(aaeEdgeDir != 0);
        }
        for (int g = 0; g < nGroup; ++g) {
            KXU_CHECK(anEdge[g] >= 0);
            if (anEdge[g] == 0)
                continue;
            KXU_CHECK(aapzEdge[g] != 0);
            KXU_CHECK(aaeEdgeDir[g] != 0);
            for (int k = 0; k < anEdge[g]; ++k)
                KXU_CHECK(ax_IsSbrepDirection(aaeEdgeDir[g][k]));
        }
        double dTol1 = 0.0;
        AX_SBREP_CALL("ax_GetTolByIndex", ax_GetTolByIndex(1, &dTol1));

        std::vector<PolylineData> vPoly;
        std::vector<int> vGroupOf;
        std::vector<size_t> vGroupStart{0};
        for (int g = 0; g < nGroup; ++g) {
            for (int k = 0; k < anEdge[g]; ++k) {
                AX_ELEMENT* pzCurve = nullptr;
                AX_SBREP_CALL("ax_GetEdgeCurve", ax_GetEdgeCurve(aapzEdge[g][k], &pzCurve));
                int iDegen = 0;
                AX_SBREP_CALL("ax_GetCurveDegenFlag", ax_GetCurveDegenFlag(pzCurve, &iDegen));
                if (iDegen == 1)
                    continue;
                NW_CURVE* pzNbc = nullptr;
                AX_SBREP_CALL("ax_GetCurveGeometryPtr", ax_GetCurveGeometryPtr(pzCurve, &pzNbc));
                vPoly.emplace_back(dWidth, pzNbc, aaeEdgeDir[g][k], false);
                vGroupOf.push_back(g);
            }
            vGroupStart.push_back(vPoly.size());
        }

        std::vector<const PolylineData*> vOther;
        for (size_t p = 0; p < vPoly.size(); ++p) {
            const int g = vGroupOf[p];
            if (p == vGroupStart[static_cast<size_t>(g)]) {
                vOther.clear();
                for (size_t i = 0; i < vPoly.size(); ++i)
                    if (vGroupOf[i] != g)
                        vOther.push_back(&vPoly[i]);
            }
            const PolylineData& zP = vPoly[p];
            if (!(st_PolylineLength(zP) > dWidth))
                continue;
            for (size_t k = 0; k + 1 < zP.m_vPoint.size(); ++k) {
                const StVec3 d = Sub(zP.m_vPoint[k + 1], zP.m_vPoint[k]);
                const int n = st_SampleCount(Norm(d), dWidth, ST_SLIVER_MAX_SUBDIVISION);
                for (int m = k == 0 ? 1 : 0; m < n; ++m) {
                    const StVec3 q = Add(zP.m_vPoint[k], Scale(d, static_cast<double>(m) / n));
                    if (!st_IsSliverPoint(dTol1, dWidth, false, q, d, nullptr, vOther)) {
                        *pbIsSliver = false;
                        return AX_SBREP_RC_OK;
                    }
                }
            }
        }
        *pbIsSliver = true;
        return AX_SBREP_RC_OK;
    });
}
