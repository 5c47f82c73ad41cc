// Strips across four-sided faces that are straight in one direction.
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvuvedge.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace QvTess {

// Cuts a four-sided face that is straight in one parameter direction into strips spanning the
// whole patch. SubdivideRuled checks the surface kind, the degrees and the outer loop, then sorts
// the parameters found on the side with the most points and lets st_RuledCutValues thin them into
// cut values. Each cut adds a line of two points and its grid parameters, and two neighbouring
// cuts bound one rectangle. The result is 1 when the strips are laid and 0 when the face does not
// qualify; the checks come before the first addition, so a 0 leaves no partial strips.
std::vector<double> st_RuledCutValues(const std::vector<double>& vdSorted, double dF, double dLow, double dHigh)
{
    std::vector<double> vdCut;
    const size_t n = vdSorted.size();
    if (n == 0) {
        return vdCut;
    }
    double s = vdSorted[0];
    // Snapping avoids a sliver between the outermost point and the patch edge: with dF = 0.01 and
    // dLow = 0, a first value of 0.005 becomes 0, while 0.5 stays.
    if (s - dLow <= dF) {
        s = dLow;
    }
    double e = s;
    for (size_t k = 0; k < n; ++k) {
        if (k + 1 == n - 1) {
            e = vdSorted[n - 1];
            if (dHigh - e <= dF) {
                e = dHigh;
            }
        } else if (k + 1 < n - 1) {
            e = vdSorted[k + 1];
            // The gap is measured from the kept value s, not from the previous point, so a run of
            // close points cannot creep past dF unnoticed. For 0, 1, 1.0001, 2, 3 with dF = 0.01,
            // s stays 1 while 1.0001 is passed over, giving 0, 1, 2, 3.
            if (e - s <= dF) {
                continue;  // the strip grows to the next point
            }
        }
        // On the final pass neither branch above runs, and s, by then the last value, becomes the
        // closing cut. A single input value therefore gives a single cut.
        vdCut.push_back(s);
        s = e;
    }
    return vdCut;
}

// The cuts follow the points already on the longest side, so the strips
// need no criteria.
int16_t CQvFace::SubdivideRuled(const EvSurface* pzPatch, int32_t iKind, GridParamSets* pzSets, EvBlockPool* pzPool)
{
    try {
        if (!(iKind == QV_KIND_CYLINDER || iKind == QV_KIND_CYLINDER_CLOSED_U || iKind == QV_KIND_CYLINDER_CLOSED_V ||
              iKind == QV_KIND_GENERAL)) {
            return 0;
        }
        if (m_nLoops < 1 || m_pLoops == nullptr || m_pLoops[0].m_uvEdges.size() != 4) {
            return 0;
        }
        const int16_t pu = pzPatch->pu, pv = pzPatch->pv;
        // One direction must be straight and the other curved: degrees 1 by 3 qualify, 1 by 1 and
        // 2 by 3 do not.
        if (!((pu <= 1 || pv <= 1) && !(pu == 1 && pv == 1))) {
            return 0;
        }
        CQvUvEdge* apEdge[4];
        std::unique_ptr<double[]> apUv[4];
        int32_t anPnt[4];
        {
            int i = 0;
            for (CQvUvEdge& z : m_pLoops[0].m_uvEdges) {
                apEdge[i] = &z;
                double* ad = nullptr;
                z.GetTessPoints(anPnt[i], &ad);
                apUv[i].reset(ad);
                ++i;
            }
        }
        int iL = 0;
        for (int i = 1; i < 4; ++i) {
            if (anPnt[i] > anPnt[iL]) {
                iL = i;
            }
        }
        // Indices wrap round the loop, so the neighbours of side 3 are 0 and 2. They may hold
        // their end points only, since a strip has no place for a point inside its short side.
        const int iN = (iL + 1) % 4, iP = (iL + 3) % 4;
        if (anPnt[iN] != 2 || anPnt[iP] != 2) {
            return 0;
        }
        constexpr double kEps = 1e-6;
        const double* adN = apUv[iN].get();
        const double* adP = apUv[iP].get();
        int iCoord = -1;  // 0: cuts of constant u, sorted by u; 1: of constant v
        // Values are stored as u, v pairs, so entries 0 and 2 are both u. A side from (2, 0) to
        // (2, 5) keeps u; the cuts then have constant u and need degree 1 in v.
        if (std::fabs(adN[0] - adN[2]) <= kEps) {
            if (pv != 1) {
                return 0;
            }
            iCoord = 0;
        } else if (std::fabs(adN[1] - adN[3]) <= kEps) {
            if (pu != 1) {
                return 0;
            }
            iCoord = 1;
        } else {
            return 0;
        }
        if (std::fabs(adP[iCoord] - adP[2 + iCoord]) > kEps) {
            return 0;
        }
        // The two sides must be parallel in 3D and run against each other.
        const CQvBody& zBody = Body();
        const double t = zBody.m_dTolCoinc;
        EvPoint3 azDir[2];
        double adLen[2];
        const int aiSide[2] = {iN, iP};
        for (int k = 0; k < 2; ++k) {
            int32_t n = 0;
            int32_t* aiNdx = nullptr;
            EvPoint3* azPnt = nullptr;
            apEdge[aiSide[k]]->GetTessPoints(n, &aiNdx, &azPnt);
            std::unique_ptr<int32_t[]> pNdx(aiNdx);
            std::unique_ptr<EvPoint3[]> pPnt(azPnt);
            if (n != 2 || azPnt == nullptr) {
                return 0;
            }
            azDir[k] = EvSub(azPnt[1], azPnt[0]);
            adLen[k] = EvLength(azDir[k]);
            // The negated test also refuses a NaN length, ahead of the divisions by adLen.
            if (!(adLen[k] > t)) {
                return 0;
            }
            azDir[k] = EvScale(1.0 / adLen[k], azDir[k]);
        }
        const double dDot = EvDot(azDir[0], azDir[1]);
        // Going round the loop passes the two sides in opposite senses, so their unit directions
        // must give a product near -1; m_dAngleMeasure is the shortfall allowed.
        if (!(dDot < 0.0) || std::fabs(dDot) + zBody.m_dAngleMeasure < 1.0) {
            return 0;
        }
        // Mean of the tolerance relative to each side's length, used below as a parameter gap: t =
        // 0.001 with lengths 2 and 4 gives 0.5 * (0.00025 + 0.0005) = 0.000375.
        const double dF = 0.5 * (t / adLen[1] + t / adLen[0]);
        std::vector<double> vdSorted(static_cast<size_t>(anPnt[iL]));
        for (int32_t k = 0; k < anPnt[iL]; ++k) {
            vdSorted[static_cast<size_t>(k)] = apUv[iL][2 * k + iCoord];
        }
        // The long side may run towards falling parameters, while the cut values are built from
        // rising ones.
        std::sort(vdSorted.begin(), vdSorted.end());
        if (vdSorted.empty() || vdSorted.back() - vdSorted.front() <= dF) {
            return 0;
        }
        const double* U = pzPatch->pzKnotU->adKnot;
        const double* V = pzPatch->pzKnotV->adKnot;
        const double u0 = U[0], u1 = U[pzPatch->pzKnotU->m];
        const double v0 = V[0], v1 = V[pzPatch->pzKnotV->m];
        const std::vector<double> vdCut = (iCoord == 1) ? st_RuledCutValues(vdSorted, dF, v0, v1)
                                                        : st_RuledCutValues(vdSorted, dF, u0, u1);
        for (size_t k = 0; k < vdCut.size(); ++k) {
            const double s = vdCut[k];
            int32_t aiFirst[2];
            if (iCoord == 1) {
                const QvUvPair azLine[2] = {{u0, s}, {u1, s}};
                AddUvPnt(2, azLine, nullptr, aiFirst);
                InsertGridParam(pzSets, 1, u0, pzPool);
                InsertGridParam(pzSets, 2, s, pzPool);
                InsertGridParam(pzSets, 1, u1, pzPool);
                InsertGridParam(pzSets, 2, s, pzPool);
            } else {
                const QvUvPair azLine[2] = {{s, v0}, {s, v1}};
                AddUvPnt(2, azLine, nullptr, aiFirst);
                InsertGridParam(pzSets, 1, s, pzPool);
                InsertGridParam(pzSets, 2, v0, pzPool);
                InsertGridParam(pzSets, 1, s, pzPool);
                InsertGridParam(pzSets, 2, v1, pzPool);
            }
            // The last cut closes the strip before it and opens none, so ten cuts give nine
            // rectangles. With only the outer loop present the class is set directly; further
            // loops make it depend on where the strip lies, hence ClassifyRect.
            if (k + 1 < vdCut.size()) {
                const double e = vdCut[k + 1];
                if (iCoord == 1) {
                    const int32_t iClass = (m_nLoops == 1) ? QV_RECT_CROSSED : ClassifyRect(u0, u1, s, e);
                    AddRectangle(u0, s, u1, e, iClass);
                } else {
                    const int32_t iClass = (m_nLoops == 1) ? QV_RECT_CROSSED : ClassifyRect(s, e, v0, v1);
                    AddRectangle(s, v0, e, v1, iClass);
                }
            }
        }
        return 1;
    } catch (...) {
        PassOn("CQvFace::SubdivideRuled", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
