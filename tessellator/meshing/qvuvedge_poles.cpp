// Repairs a use makes around its tessellation: the gap towards the next use,
// the collapse of a pole use, the snapping of inserted boundary points.
#include "tessellator/meshing/qvuvedge.h"

#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace QvTess {

namespace {

// Two uses that meet at one 3D point but at different uv (a pole, a seam)
// have no gap.
bool st_HasGapBetweenTwoUvEdges(double dTolUv, double dTol3d, CQvUvEdge& zA, CQvUvEdge& zB)
{
    try {
        double adStartA[2];
        double adEndA[2];
        int32_t aiA[2];
        zA.GetUvEndPoints(adStartA, adEndA, aiA);
        double adStartB[2];
        double adEndB[2];
        int32_t aiB[2];
        zB.GetUvEndPoints(adStartB, adEndB, aiB);
        if (std::hypot(adEndA[0] - adStartB[0], adEndA[1] - adStartB[1]) < dTolUv) {
            return false;
        }
        return Body().GetDist(aiA[1], aiB[0]) > dTol3d;
    } catch (...) {
        PassOn("st_HasGapBetweenTwoUvEdges", __FILE__, __LINE__);
    }
}

// t' moved across the seam from t (one within 1 % of one end, the other
// within 1 % of the other end) comes back to t's side.
double KeepSide(double t, double tSnap, const EvKnotVector& zKnot)
{
    const double t0 = zKnot.adKnot[0];
    const double t1 = zKnot.adKnot[zKnot.m];
    const double dMargin = 0.01 * (t1 - t0);
    const bool bLowToHigh = t < t0 + dMargin && tSnap > t1 - dMargin;
    const bool bHighToLow = t > t1 - dMargin && tSnap < t0 + dMargin;
    return bLowToHigh || bHighToLow ? t0 + t1 - tSnap : tSnap;
}

// Frees a new[] array on every way out.
template <class T>
using Owned = std::unique_ptr<T[]>;

}  // namespace

void CQvUvEdge::CheckGapBetweenNextUv(double dTolZero, double dTolCoinc)
{
    try {
        m_bGap = st_HasGapBetweenTwoUvEdges(dTolZero, dTolCoinc, *this, *GetNextUv()) ? 1 : 0;
    } catch (...) {
        PassOn("CQvUvEdge::CheckGapBetweenNextUv", __FILE__, __LINE__);
    }
}

void CQvUvEdge::FixTessAtPole(int32_t nTri, int32_t* aiTri)
{
    try {
        if (!Pole()) {
            return;
        }
        int32_t n = 0;
        TessPointRef* pzRefs = nullptr;
        GetTessPoints(n, &pzRefs);
        Owned<TessPointRef> pRefs(pzRefs);
        if (n < 1) {
            return;
        }
        CQvBody& zBody = Body();
        // The body edits triangles as rows of three corners.
        int32_t(*paiTris)[3] = nTri > 0 ? reinterpret_cast<int32_t(*)[3]>(aiTri) : nullptr;
        // Every point of a pole use is the one pole point: each face point
        // takes the 3D point of its predecessor, which by then is the first
        // one's, and the triangles between two of them go.
        for (int32_t i = 0; i + 1 < n; ++i) {
            zBody.ReplaceBndPnt(pRefs[i + 1], pRefs[i], false, paiTris);
            pRefs[i + 1].i3d = pRefs[i].i3d;
            zBody.DeleteTri(pRefs[i].pFace, pRefs[i].iFaceUv, pRefs[i + 1].iFaceUv, paiTris);
        }
        if (n < 2) {
            return;
        }
        constexpr int32_t kLookUp = 500;
        Owned<int32_t> pTris(new int32_t[kLookUp]);
        auto TakeOver = [&](const TessPointRef& zTo, const TessPointRef& zFrom) {
            int32_t nFound = kLookUp;
            zBody.GetTriNdx(zTo, nFound, pTris.get());
            if (nFound > 0) {
                return;
            }
            nFound = kLookUp;
            zBody.GetTriNdx(zFrom, nFound, pTris.get());
            for (int32_t k = 0; k < nFound; ++k) {
                zBody.AddPntTriMap(zTo, pTris[k]);
            }
        };
        TakeOver(pRefs[0], pRefs[1]);
        TakeOver(pRefs[n - 1], pRefs[n - 2]);
    } catch (...) {
        PassOn("CQvUvEdge::FixTessAtPole", __FILE__, __LINE__);
    }
}

void CQvUvEdge::AddToSnap(int32_t iFaceUv)
{
    try {
        if (m_pEdge == nullptr) {
            return;
        }
        // A straight edge on a plane is already exact.
        if (m_pEdge->m_nOrder == 2 && FaceOrFail()->m_nSurfaceType == NF_TYPE_PLANE) {
            return;
        }
        if (m_nSnap >= m_nSnapCap) {
            if (m_nSnapCap > INT32_MAX - 10) {
                throw QV_ERR_MEMORY;
            }
            const int32_t nCap = m_nSnapCap + 10;
            int32_t* aiNew = static_cast<int32_t*>(std::realloc(m_aiSnap, sizeof(int32_t) * static_cast<size_t>(nCap)));
            if (aiNew == nullptr) {
                throw QV_ERR_MEMORY;
            }
            m_aiSnap = aiNew;
            m_nSnapCap = nCap;
        }
        m_aiSnap[m_nSnap++] = iFaceUv;
    } catch (...) {
        PassOn("CQvUvEdge::AddToSnap", __FILE__, __LINE__);
    }
}

bool CQvUvEdge::SnapInsertedPnts()
{
    try {
        if (m_nSnap == 0 || m_pEdge == nullptr) {
            return false;
        }
        CQvFace* pFace = FaceOrFail();
        const double dSize = std::min(pFace->m_dSizeU, pFace->m_dSizeV);  // negative until computed
        double dTol = -1.0;
        if (dSize > 0.0 && dSize <= 5.0) {
            dTol = std::max(0.4 * dSize, 10.0 * Body().m_dTolCoinc);
        }
        for (int32_t k = 0; k < m_nSnap; ++k) {
            const int32_t i = m_aiSnap[k];
            EvCurveSampleCache zCache;
            EvInitCurveSampleCache(&zCache);
            double dU = 0.0;
            double dV = 0.0;
            int32_t i3d = -1;
            EvPoint3 zPoint;
            pFace->GetPnt(i, dU, dV, i3d, zPoint);
            const double adUv[2] = {dU, dV};
            double adSnap[2] = {dU, dV};
            EvPoint3 zSnap = zPoint;
            m_pEdge->SnapToBoundary(pFace, &zCache, dTol, adUv, zPoint, adSnap, &zSnap);
            // A point must not be carried across the seam: mirrored back
            // within the surface's own range (the margins are 1 % of it).
            if (pFace->m_bClosedU) {
                adSnap[0] = KeepSide(dU, adSnap[0], *pFace->m_surface.pzKnotU);
            }
            if (pFace->m_bClosedV) {
                adSnap[1] = KeepSide(dV, adSnap[1], *pFace->m_surface.pzKnotV);
            }
            if (i < 0 || i >= pFace->m_nUvPoints) {
                throw QV_ERR_UV_INDEX;
            }
            pFace->m_uvPoints[i][0] = adSnap[0];
            pFace->m_uvPoints[i][1] = adSnap[1];
            Body().SetPnt(i3d, zSnap);
        }
        std::free(m_aiSnap);
        m_aiSnap = nullptr;
        m_nSnapCap = 0;
        m_nSnap = 0;
        return true;
    } catch (...) {
        PassOn("CQvUvEdge::SnapInsertedPnts", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
