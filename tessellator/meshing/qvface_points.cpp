/*
 * Links the uv points of a face to points in space and finds parameters for given space points.
 * GetXyzPnt evaluates a uv point on first use, adds it to the body and keeps the index in
 * m_uvXyzIndex, where -1 means none yet; GetPnt builds on it. GetTessPnt reads the same index but
 * stores nothing. FindClosest and SnapToSurface go the other way, from a space point and a guess
 * to parameters, and both guard against results that land far from the guess.
 */
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "vuq_access/element_access/body_model/ax_GetFaceTFaceNum.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"

#include <algorithm>
#include <cmath>

namespace QvTess {

int32_t CQvFace::GetXyzPnt(int32_t iUv, EvPoint3& zPnt)
{
    try {
        if (iUv < 0 || iUv >= m_nUvPoints) {
            throw QV_ERR_UV_INDEX;
        }
        CQvBody& zBody = Body();
        // A reference into the index table, so the assignments below update the stored entry.
        int32_t& iXyz = m_uvXyzIndex[static_cast<size_t>(iUv)];
        if (iXyz == -1) {
            const QvUvPair& zUv = m_uvPoints[static_cast<size_t>(iUv)];
            if (N_SUREVN(&m_surface, zUv[0], zUv[1], 1, 1, &zPnt) != 0) {
                throw QV_ERR_EVALUATION;
            }
            iXyz = zBody.AddPoint(zPnt);
        } else {
            // The stored index is replaced by the one GetPntNdx gives for it, and that one is
            // returned, so later calls start from it directly.
            const int32_t iRoot = zBody.GetPntNdx(iXyz);
            zBody.GetPnt(iXyz, zPnt);
            iXyz = iRoot;
        }
        return iXyz;
    } catch (...) {
        PassOn("CQvFace::GetXyzPnt", __FILE__, __LINE__);
    }
}

// Gives the parameters along with the space point. Like GetXyzPnt, it may add a point to the body.
int32_t CQvFace::GetPnt(int32_t iUv, double& dU, double& dV, int32_t& iXyz, EvPoint3& zPnt)
{
    try {
        if (iUv < 0 || iUv >= m_nUvPoints) {
            throw QV_ERR_UV_INDEX;
        }
        const QvUvPair& zUv = m_uvPoints[static_cast<size_t>(iUv)];
        dU = zUv[0];
        dV = zUv[1];
        iXyz = GetXyzPnt(iUv, zPnt);
        return iXyz;
    } catch (...) {
        PassOn("CQvFace::GetPnt", __FILE__, __LINE__);
    }
}

// Hands out the parameters and, where the pointers are not null, the point and the normal. It
// never adds a point to the body, so a uv point without an index still has none afterwards.
void CQvFace::GetTessPnt(int32_t iUv, double* adUv, EvPoint3* pzPnt, EvPoint3* pzNormal)
{
    try {
        if (iUv < 0 || iUv >= m_nUvPoints || adUv == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        const QvUvPair& zUv = m_uvPoints[static_cast<size_t>(iUv)];
        adUv[0] = zUv[0];
        adUv[1] = zUv[1];
        if (pzPnt == nullptr && pzNormal == nullptr) {
            return;
        }
        const int32_t iXyz = m_uvXyzIndex[static_cast<size_t>(iUv)];
        EvPoint3 zPoint{}, zSu{}, zSv{}, zNormal{};
        bool bEvaluated = false;
        // A stored point spares the evaluation unless the normal is wanted as well.
        if (iXyz == -1 || pzNormal != nullptr) {
            bEvaluated = N_SURNRP(&m_surface, zUv[0], zUv[1], 1, 2, &zPoint, &zSu, &zSv, &zNormal) == 0;
            if (!bEvaluated) {
                // A failed evaluation yields a zero normal instead of an error, so callers must
                // expect one.
                zNormal = EvPoint3{0.0, 0.0, 0.0};
            }
        }
        if (pzPnt != nullptr) {
            // The body's point is preferred to the evaluated one, so the result agrees with what
            // GetXyzPnt returns for this index.
            if (iXyz != -1) {
                Body().GetPnt(iXyz, *pzPnt);
            } else if (bEvaluated) {
                *pzPnt = zPoint;
            } else {
                // No stored point and none evaluated: nothing true to hand out.
                throw QV_ERR_EVALUATION;
            }
        }
        if (pzNormal != nullptr) {
            AX_ELEMENT* pzUse = nullptr;
            if (ax_GetFaceFirstTFace(m_pzFace, &pzUse) != 0 || pzUse == nullptr) {
                // A face without any TFace keeps the surface's own normal. A failed lookup is an
                // error only if the TFace count is not zero.
                if (ax_GetFaceTFaceNum(m_pzFace) != 0) {
                    throw QV_ERR_KERNEL;
                }
            } else {
                int iDirection = 1;
                if (ax_GetTFaceDirection(pzUse, &iDirection) != 0) {
                    throw QV_ERR_KERNEL;
                }
                // The surface normal is turned round when the first TFace runs against it.
                if (iDirection == -1) {
                    zNormal = EvScale(-1.0, zNormal);
                }
            }
            *pzNormal = zNormal;
        }
    } catch (...) {
        PassOn("CQvFace::GetTessPnt", __FILE__, __LINE__);
    }
}

// Takes the guess in dU and dV and overwrites it with the parameters of the closest point, whose
// position goes to zFoot. Failure of the first search is returned as a status, not thrown.
EvStatus CQvFace::FindClosest(const EvPoint3& zP, double& dU, double& dV, EvPoint3& zFoot,
                              EvSurfacePatchCache* pzCache)
{
    try {
        CQvBody& zBody = Body();
        // Kept because the search overwrites dU and dV, while the jump check needs the starting
        // values.
        const double dGuessU = dU;
        const double dGuessV = dV;
        const int16_t bClosedU = m_bClosedU != 0 ? 1 : 0;
        const int16_t bClosedV = m_bClosedV != 0 ? 1 : 0;
        const EvStatus iStatus = N_GPRSCP(&m_surface, &zP, bClosedU, bClosedV, zBody.m_dTolInvert, zBody.m_dTolIter,
                                          &dU, &dV, pzCache, &zBody.m_pool, &zFoot);
        // A guess of exactly -1.0 in either parameter skips the jump check, as does a surface with
        // both pu and pv at most 1.
        if (iStatus != 0 || dGuessU == -1.0 || dGuessV == -1.0 || (m_surface.pu <= 1 && m_surface.pv <= 1)) {
            return iStatus;
        }
        // A refinement that ends far across an open surface has jumped to
        // another branch: try again with the guessed parameter kept.
        double adRange[4] = {0.0, 0.0, 0.0, 0.0};
        U_SURRNG(&m_surface, adRange);
        double dRetryU = 0.0, dRetryV = 0.0;
        // On a range of 0 to 1, a guess of 0.1 that ends at 0.9 has moved 0.8 and is retried from
        // 0.1. Closed directions are exempt, since there the two ends are neighbours. When u has
        // jumped, v is not checked.
        if (bClosedU == 0 && std::fabs(dU - dGuessU) > 0.75 * (adRange[1] - adRange[0])) {
            dRetryU = dGuessU;
            dRetryV = dV;
        } else if (bClosedV == 0 && std::fabs(dV - dGuessV) > 0.75 * (adRange[3] - adRange[2])) {
            dRetryU = dU;
            dRetryV = dGuessV;
        } else {
            return iStatus;
        }
        const double dFirst = EvDistanceSquared(zP, zFoot);
        EvPoint3 zFoot2 = zFoot;
        const EvStatus iRetry = N_GPRSCP(&m_surface, &zP, bClosedU, bClosedV, zBody.m_dTolInvert, zBody.m_dTolIter,
                                         &dRetryU, &dRetryV, pzCache, &zBody.m_pool, &zFoot2);
        // A failed retry leaves the first answer standing.
        if (iRetry == 0 && dFirst > EvDistanceSquared(zP, zFoot2)) {
            dU = dRetryU;
            dV = dRetryV;
            zFoot = zFoot2;
        }
        return 0;
    } catch (...) {
        PassOn("CQvFace::FindClosest", __FILE__, __LINE__);
    }
}

// Refines a guess by inversion and limits how far each parameter may move. A failed inversion is
// not reported to the caller.
void CQvFace::SnapToSurface(double dGuessU, double dGuessV, const EvPoint3& zP, double& dU, double& dV,
                            EvPoint3& zFoot)
{
    try {
        CQvBody& zBody = Body();
        double adRange[4] = {0.0, 0.0, 0.0, 0.0};
        U_SURRNG(&m_surface, adRange);
        // The guess is clamped first, so the search starts inside the domain and the distance
        // checks below measure from a valid parameter.
        const double dU0 = std::min(std::max(dGuessU, adRange[0]), adRange[1]);
        const double dV0 = std::min(std::max(dGuessV, adRange[2]), adRange[3]);
        dU = dU0;
        dV = dV0;
        if (N_GPRSIN(&m_surface, &zP, dU0, dV0, zBody.m_dTolInvert, zBody.m_dTolIter, &dU, &dV, &zFoot) == 0) {
            // Each parameter is judged on its own. On a range of 0 to 10, a guess of 12 is clamped
            // to 10, and a result of 5 has moved 5, at least the limit of 4, so u returns to 10.
            if (std::fabs(dU0 - dU) >= 0.4 * (adRange[1] - adRange[0])) {
                dU = dU0;
            }
            if (std::fabs(dV0 - dV) >= 0.4 * (adRange[3] - adRange[2])) {
                dV = dV0;
            }
            return;
        }
        // A failed inversion hands out the clamped guess and its point.
        dU = dU0;
        dV = dV0;
        EvPoint3 zAtGuess{};
        if (N_SUREVN(&m_surface, dU0, dV0, 1, 1, &zAtGuess) == 0) {
            zFoot = zAtGuess;
        }
    } catch (...) {
        PassOn("CQvFace::SnapToSurface", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
