// How a use is tessellated: seam copy, mate points, pole ends, arcs by
// count, or adaptive subdivision of its uv curve. The result stays in the
// temp points until the loop saves it.
#include "tessellator/meshing/qvuvedge.h"

#include "tessellator/evaluation/ev_construction.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_short_spans.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvuvpntlist.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace QvTess {

namespace {

// First and last knot of a surface in each direction. The driver takes sides of the domain, seam
// shifts and clamping limits from these four values.
struct SurfaceRange {
    double dU0, dU1, dV0, dV1;
};

SurfaceRange RangeOf(const EvSurface& zSurface)
{
    const EvKnotVector& zU = *zSurface.pzKnotU;
    const EvKnotVector& zV = *zSurface.pzKnotV;
    // m is the index of the last knot, not the number of knots, so adKnot[m] is a valid read.
    return SurfaceRange{zU.adKnot[0], zU.adKnot[zU.m], zV.adKnot[0], zV.adKnot[zV.m]};
}

double FirstKnot(const EvCurve& zCurve)
{
    return zCurve.pzKnot->adKnot[0];
}

double LastKnot(const EvCurve& zCurve)
{
    return zCurve.pzKnot->adKnot[zCurve.pzKnot->m];
}

// Stays squared because the limits it is compared with, dNear and dFar, are squared as well.
double SquaredDistance(const EvPoint3& zA, const EvPoint3& zB)
{
    const double dX = zA.x - zB.x;
    const double dY = zA.y - zB.y;
    const double dZ = zA.z - zB.z;
    return dX * dX + dY * dY + dZ * dZ;
}

// The surface types for which the precise option tightens the criteria.
bool IsSphereTorusOrRevolution(int nType)
{
    return nType == NF_TYPE_SPHERE || nType == NF_TYPE_TORUS || nType == NF_TYPE_REVOLUTION;
}

// Closest point of the face to P from (u, v) (negative: no guess); the
// squared distance, infinite when the projection failed.
double Project(CQvFace* pFace, const EvPoint3& zP, double& dU, double& dV, EvPoint3& zFoot)
{
    // dU and dV go in as the starting guess and come back as the parameters of the foot. A failed
    // projection returns infinity, so it fails the same distance tests as a foot that lies too far
    // away.
    if (pFace->FindClosest(zP, dU, dV, zFoot, nullptr) != 0) {
        return std::numeric_limits<double>::infinity();
    }
    return SquaredDistance(zP, zFoot);
}

int32_t AddBodyPoint(const EvPoint3& zPoint)
{
    return Body().AddPoint(zPoint);
}

}  // namespace

// Tries the sources in a fixed order: the other run of a seam pair, the mate across a seam, the
// mate use's points, then pole ends, arc count and subdivision. A source that yields nothing falls
// through to the next. Both point lists are emptied first, so points saved earlier are gone even
// when 0 is returned.
int CQvUvEdge::Tessellate(const QvTessOption* pzOption, bool bUseMate)
{
    try {
        m_tessPoints.clear();
        m_tempPoints.clear();
        QvTessCrit zCrit{-1.0, -1.0, -1.0, -1.0};
        CQvFace* pFace = FaceOrFail();
        // A seam run takes the criteria of its face, through the line its
        // two runs are uses of.
        Body().GetTessCrit(m_pSeamMate != nullptr ? pFace->m_pSeamRunEdge.get() : m_pEdge, &zCrit);
        const SurfaceRange zRange = RangeOf(pFace->m_surface);
        const int iSide = GetBndFlag();

        // Looks at every use of the edge, not just this one, so faces sharing the edge arrive at
        // the same criteria. The break keeps the halving to a single time when two such faces
        // meet: a chord height of 0.01 and an angle of 15 become 0.005 and 7.5, not a quarter.
        if (pzOption != nullptr && pzOption->bPrecise && m_pEdge != nullptr) {
            for (CQvUvEdge* pUse : m_pEdge->GetUvEdges()) {
                const CQvFace* pUseFace = pUse->GetFace();
                if (pUseFace != nullptr && IsSphereTorusOrRevolution(pUseFace->m_nSurfaceType)) {
                    zCrit.dChordHeight /= 2.0;
                    zCrit.dAngle /= 2.0;
                    break;
                }
            }
        }
        // Done with or without the precise option: 0.4 becomes 0.2. Zero and negative values stay
        // as they are.
        if (zCrit.dMaxLength > 0.0) {
            zCrit.dMaxLength /= 2.0;
        }

        int nMade = 0;
        // Applies whatever bUseMate says. The run tessellated first finds its mate empty and goes
        // on below; the other must follow while those temp points still exist.
        if (m_pSeamMate != nullptr && !m_pSeamMate->m_tempPoints.empty()) {
            // The second run is the first one backwards, a period away on
            // the other side, on the same body points.
            const bool bAlongU = iSide == QV_SIDE_U_LOW || iSide == QV_SIDE_U_HIGH;
            // One full width of the domain, signed towards this run's side. With u from 0 to 10
            // and this run on the low side the shift is -10, which takes a mate point at u = 10 to
            // u = 0.
            const double dShift = bAlongU ? (iSide == QV_SIDE_U_LOW ? zRange.dU0 - zRange.dU1 : zRange.dU1 - zRange.dU0)
                                          : (iSide == QV_SIDE_V_LOW ? zRange.dV0 - zRange.dV1 : zRange.dV1 - zRange.dV0);
            for (auto it = m_pSeamMate->m_tempPoints.rbegin(); it != m_pSeamMate->m_tempPoints.rend(); ++it) {
                // The copy keeps i3d, so both runs refer to the same body points and the surface
                // closes along the line without a second set of vertices.
                TempTessPoint zPoint = *it;
                (bAlongU ? zPoint.u : zPoint.v) += dShift;
                m_tempPoints.push_back(zPoint);
            }
            return static_cast<int>(m_tempPoints.size());
        }
        if (bUseMate) {
            if (GetSeamFlag(iSide)) {
                // The other side of the seam: the mate's points backwards,
                // moved onto this side of the domain.
                CQvUvEdge* pMate = GetMateUvInSameLoop();
                // Without a mate, or with one that has no temp points yet, nMade stays 0 and the
                // use is tessellated on its own below.
                if (pMate != nullptr) {
                    for (auto it = pMate->m_tempPoints.rbegin(); it != pMate->m_tempPoints.rend(); ++it) {
                        TempTessPoint zPoint = *it;
                        // Sets the coordinate across the seam to the exact domain limit instead of
                        // shifting it; the coordinate along the seam and the body index are
                        // copied. A seam use that lies on none of the four sides is an error.
                        switch (iSide) {
                        case QV_SIDE_V_LOW: zPoint.v = zRange.dV0; break;
                        case QV_SIDE_V_HIGH: zPoint.v = zRange.dV1; break;
                        case QV_SIDE_U_LOW: zPoint.u = zRange.dU0; break;
                        case QV_SIDE_U_HIGH: zPoint.u = zRange.dU1; break;
                        default: throw QV_ERR_KERNEL;
                        }
                        m_tempPoints.push_back(zPoint);
                    }
                    nMade = static_cast<int>(m_tempPoints.size());
                }
            } else if (!Pole()) {
                // Gets the criteria after the halving above. A result of 0 means that the mate
                // gave nothing usable.
                nMade = TessellateUsingMateTessPoints(pzOption, &zCrit);
            }
        }
        if (nMade != 0) {
            return nMade;
        }

        if (Pole()) {
            double adStart[2];
            double adEnd[2];
            int32_t aiNdx[2];
            GetUvEndPoints(adStart, adEnd, aiNdx);
            AddTempTessPoint(adStart, aiNdx[0]);
            // An exact comparison: a pole line from u = 1 to u = 1 gives one point, while one from
            // 2 pi to 0 at the same v gives two, since they differ in uv even where they share a
            // body point.
            if (adStart[0] == adEnd[0] && adStart[1] == adEnd[1]) {
                return 1;
            }
            AddTempTessPoint(adEnd, aiNdx[1]);
            return 2;
        }

        // On a circle the number of points follows from sweep and radius, so the curve is not
        // subdivided; the overload below then places that many points.
        if (m_pEdge != nullptr && m_pEdge->m_nCurveType == NW_TYPE_CIRCLE) {
            double dRadius = 0.0;
            double dSweep = 0.0;
            m_pEdge->GetArcInfo(nullptr, &dRadius, &dSweep);
            const int32_t nArc = Body().GetPntCntOnArc(pzOption, &zCrit, dSweep, dRadius);
            Tessellate(iSide, nArc);
            return static_cast<int>(m_tempPoints.size());
        }

        // Owns the curve records and the 3D points that Subdivide returns, so it has to live until
        // the loop at the end has copied them into the body.
        EvScopedPool zPool;
        EvCurve zCurve;
        U_CUREMK(&zCurve);
        GetNlibCurve(&zCurve, zPool.Get());
        EvCurve* pzCurve = &zCurve;
        EvCurve zShort;
        U_CUREMK(&zShort);
        {
            EvScopedPool zScratch;
            int32_t nShort = 0;
            // The replacement curve is taken when the call succeeds, reports a count above 0 and
            // left a polygon; otherwise the original curve is subdivided. The scratch pool can go
            // at the end of this block because the result was given zPool.
            if (N_TOORDS(&zCurve, 1e-6, &zShort, zPool.Get(), zScratch.Get(), &nShort) == 0 && nShort > 0
                && zShort.pzPolygon != nullptr) {
                pzCurve = &zShort;
            }
        }
        const int iDirection = GetDirectionFlag();
        // Reversed in place so that the points come out in loop order, matching the end indices
        // fetched below with the same direction.
        if (iDirection == -1 && N_CURREV(pzCurve, pzCurve, zPool.Get()) != 0) {
            throw QV_ERR_EVALUATION;
        }
        const bool bClosed = m_pEdge != nullptr && m_pEdge->m_bClosed;
        UvPntList zList;
        int32_t nPnt = 0;
        EvPoint3* pz3d = nullptr;
        // The 3D points live in the local pool.
        Subdivide(pzCurve, bClosed, &zCrit, &nPnt, &pz3d, &zList, zPool.Get());
        nMade = zList.nCount;
        if (nMade == 0) {
            return 0;
        }
        // The first and last point of a closed edge are the same body point, so three points would
        // leave just two distinct positions. Four give a triangle, the smallest polygon with an
        // area.
        if (bClosed && nMade < 4) {
            Tessellate(iSide, 4);
            return 4;
        }
        int32_t aiNdx[2];
        GetStartEnd3DNdx(iDirection, aiNdx);
        // The ends take the existing vertex indices so that neighbouring uses meet there; inner
        // points become new body points. With five points, i = 0 and i = 4 use aiNdx and i = 1 to
        // 3 are added.
        for (int32_t i = 0; i < nMade; ++i) {
            int32_t i3d = aiNdx[0];
            if (i == nMade - 1) {
                i3d = aiNdx[1];
            } else if (i > 0) {
                // The uv list and the 3D array carry separate counts, so the index is checked
                // before the array is read.
                if (i >= nPnt) {
                    throw QV_ERR_INTERNAL;
                }
                i3d = AddBodyPoint(pz3d[i]);
            }
            const double adUv[2] = {zList.uvs[i][0], zList.uvs[i][1]};
            AddTempTessPoint(adUv, i3d);
        }
        return nMade;
    } catch (...) {
        // PassOn has to leave by an exception, because no value is returned after it.
        PassOn("CQvUvEdge::Tessellate", __FILE__, __LINE__);
    }
}

// Spaces the points on the edge's 3D curve, then projects each sample onto the face to find its
// uv; the uv curve supplies the starting guesses. iSide comes from the caller, and a value that is
// none of the four sides leaves the projected uv unforced.
void CQvUvEdge::Tessellate(int iSide, int32_t nPnt)
{
    try {
        m_tessPoints.clear();
        m_tempPoints.clear();
        if (nPnt < 2) {
            throw QV_ERR_TOO_FEW_POINTS;
        }
        if (m_pEdge == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        CQvFace* pFace = FaceOrFail();
        // Squares of 4 and 5 times the tolerance. With dG = 1e-5 another guess is tried beyond
        // 4e-5 (1.6e-9 squared), and projection is abandoned beyond 5e-5 (2.5e-9 squared).
        const double dG = std::max(Body().m_dTolCoinc, 1e-5);
        const double dNear = 16.0 * dG * dG;
        const double dFar = 25.0 * dG * dG;

        EvScopedPool zPool;
        EvCurve zUv;
        U_CUREMK(&zUv);
        GetNlibCurve(&zUv, zPool.Get());
        EvCurve z3d;
        U_CUREMK(&z3d);
        m_pEdge->CopyNlibCurve(&z3d, zPool.Get());
        // Both curves must be turned together: sample i of the 3D curve is paired with parameter
        // step i of the uv curve.
        if (GetDirectionFlag() == -1
            && (N_CURREV(&zUv, &zUv, zPool.Get()) != 0 || N_CURREV(&z3d, &z3d, zPool.Get()) != 0)) {
            throw QV_ERR_EVALUATION;
        }

        const SurfaceRange zRange = RangeOf(pFace->m_surface);
        const double dFirst = FirstKnot(zUv);
        const double dLast = LastKnot(zUv);
        const double dStep = (dLast - dFirst) / static_cast<double>(nPnt - 1);
        // A jump of at least 40 percent of the domain between guess and foot counts as landing on
        // the other side of the seam.
        const double dSeamU = 0.4 * (zRange.dU1 - zRange.dU0);
        const double dSeamV = 0.4 * (zRange.dV1 - zRange.dV0);
        const double dTolZero = Body().m_dTolZero;

        double adStart[2];
        double adEnd[2];
        int32_t aiNdx[2];
        GetUvEndPoints(adStart, adEnd, aiNdx);
        // Must come before the inner points: EqualSteps keeps this entry, and the first projection
        // may fall back on it as the previous point.
        AddTempTessPoint(adStart, aiNdx[0]);

        // Points of the uv curve at equal parameter steps, each with a new
        // body point at its surface point.
        auto EqualSteps = [&]() {
            // Discards inner points that projection has already placed but keeps the start, so the
            // fallback can take over halfway through the loop. The end point is added after it, in
            // either case.
            m_tempPoints.resize(1);
            for (int32_t k = 1; k <= nPnt - 2; ++k) {
                double adUv[2];
                EvPoint3 zPoint;
                // The min keeps rounding in k * dStep from passing the last knot.
                EvalTLoc(&zUv, &pFace->m_surface, std::min(dFirst + k * dStep, dLast), adUv, &zPoint);
                AddTempTessPoint(adUv, AddBodyPoint(zPoint));
            }
        };

        if (nPnt > 2) {
            std::vector<double> vT(static_cast<size_t>(nPnt));
            std::vector<EvPoint3> vSample(static_cast<size_t>(nPnt));
            if (N_CURESP(&z3d, FirstKnot(z3d), LastKnot(z3d), nPnt - 1, 0.01, vT.data(), vSample.data()) != 0) {
                // Just this one error code is tolerated; an edge of length 0, such as one
                // collapsed into a pole, produces it. Other failures are passed on.
                if (EvGetError() != EV_ERR_OVERFLOW) {
                    throw QV_ERR_EVALUATION;
                }
                // Equal arc length cannot be sampled: equal parameter steps
                // still give the use all its points.
                EqualSteps();
            } else {
                for (int32_t i = 1; i <= nPnt - 2; ++i) {
                    const double dT = std::min(dFirst + i * dStep, dLast);
                    EvPoint3 zUvA;
                    if (N_CUREVN(&zUv, dT, 1, &zUvA) != 0) {
                        throw QV_ERR_EVALUATION;
                    }
                    // The guess is held inside the knot range, as the uv curve may run slightly
                    // beyond the surface.
                    double dUA = std::min(std::max(zUvA.x, zRange.dU0), zRange.dU1);
                    double dVA = std::min(std::max(zUvA.y, zRange.dV0), zRange.dV1);
                    if (i == 1) {
                        // Keep the first inner point off a pole side.
                        const int nPoleU = pFace->m_nPoleU;
                        const int nPoleV = pFace->m_nPoleV;
                        const double dWidthU = zRange.dU1 - zRange.dU0;
                        const double dWidthV = zRange.dV1 - zRange.dV0;
                        // Pole codes: 1 is the low side, 2 the high side, 3 both. A guess on a
                        // pole side moves inwards by 1 percent of the width, so on a domain from 0
                        // to 10 with a low pole 0 becomes 0.1. The moved value also serves in the
                        // seam comparison below.
                        if ((nPoleU == 1 || nPoleU == 3) && std::fabs(dUA - zRange.dU0) <= dTolZero) {
                            dUA = zRange.dU0 + 0.01 * dWidthU;
                        }
                        if ((nPoleU == 2 || nPoleU == 3) && std::fabs(dUA - zRange.dU1) <= dTolZero) {
                            dUA = zRange.dU1 - 0.01 * dWidthU;
                        }
                        if ((nPoleV == 1 || nPoleV == 3) && std::fabs(dVA - zRange.dV0) <= dTolZero) {
                            dVA = zRange.dV0 + 0.01 * dWidthV;
                        }
                        if ((nPoleV == 2 || nPoleV == 3) && std::fabs(dVA - zRange.dV1) <= dTolZero) {
                            dVA = zRange.dV1 - 0.01 * dWidthV;
                        }
                    }
                    const EvPoint3& zSample = vSample[static_cast<size_t>(i)];
                    double dU = dUA;
                    double dV = dVA;
                    EvPoint3 zFoot;
                    double dDist = Project(pFace, zSample, dU, dV, zFoot);
                    // Up to four projections, each from a different guess: the clamped uv point,
                    // the uv from EvalTLoc, the previous temp point, and none at all. Each attempt
                    // overwrites the foot and the distance of the one before.
                    if (dDist > dNear) {
                        double adOwn[2];
                        EvPoint3 zOwn;
                        EvalTLoc(&zUv, &pFace->m_surface, dT, adOwn, &zOwn);
                        dU = adOwn[0];
                        dV = adOwn[1];
                        dDist = Project(pFace, zSample, dU, dV, zFoot);
                    }
                    if (dDist > dNear) {
                        dU = m_tempPoints.back().u;
                        dV = m_tempPoints.back().v;
                        dDist = Project(pFace, zSample, dU, dV, zFoot);
                    }
                    if (dDist > dNear) {
                        dU = -1.0;
                        dV = -1.0;
                        dDist = Project(pFace, zSample, dU, dV, zFoot);
                    }
                    // Written as a negated comparison so that NaN is rejected along with infinity.
                    // One bad sample redoes all inner points by parameter, so the two spacings
                    // never mix within a use; the break is needed because EqualSteps has already
                    // filled them in.
                    if (!(dDist <= dFar)) {
                        EqualSteps();
                        break;
                    }
                    double adB[2] = {dU, dV};
                    // On a closed surface the foot may come back a period away. With u from 0 to
                    // 10, a guess of 0.1 and a foot at 9.9 differ by 9.8, above the limit of 4, so
                    // the guess is kept.
                    if (pFace->m_bClosedU && std::fabs(dUA - adB[0]) >= dSeamU) {
                        adB[0] = dUA;
                    }
                    if (pFace->m_bClosedV && std::fabs(dVA - adB[1]) >= dSeamV) {
                        adB[1] = dVA;
                    }
                    // Removes the projection's small error across the side, so the points lie
                    // exactly on the domain limit.
                    switch (iSide) {
                    case QV_SIDE_U_LOW: adB[0] = zRange.dU0; break;
                    case QV_SIDE_U_HIGH: adB[0] = zRange.dU1; break;
                    case QV_SIDE_V_LOW: adB[1] = zRange.dV0; break;
                    case QV_SIDE_V_HIGH: adB[1] = zRange.dV1; break;
                    default: break;
                    }
                    // When the seam or side correction moved the uv, the foot no longer belongs to
                    // it. Evaluating again keeps the body point equal to the surface point at the
                    // stored uv.
                    if ((adB[0] != dU || adB[1] != dV)
                        && N_SUREVN(&pFace->m_surface, adB[0], adB[1], 1, 1, &zFoot) != 0) {
                        throw QV_ERR_EVALUATION;
                    }
                    AddTempTessPoint(adB, AddBodyPoint(zFoot));
                }
            }
        }
        // Reached from both spacings and for two points alone; it brings the count to nPnt and
        // ties the last point to the existing vertex.
        AddTempTessPoint(adEnd, aiNdx[1]);
    } catch (...) {
        PassOn("CQvUvEdge::Tessellate", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
