// A face's surface cut at its creases into G1-continuous patches.
#include "tessellator/meshing/qvface.h"

#include "nurbs/ac/ac_surface.h"
#include "tessellator/evaluation/ev_curve_analysis.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_parameter_set.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/evaluation/ev_surface_split.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

namespace QvTess {

namespace {

// Multiplicity of the knot at index i; error 12 when the span search fails.
int32_t KnotMult(const EvKnotVector* pzKnot, int16_t p, int32_t i)
{
    int32_t iSpan = 0, nMult = 0;
    if (N_KNTFSM(pzKnot, p, pzKnot->adKnot[i], 1, &iSpan, &nMult) != 0) {
        throw EvFailure();
    }
    // At least 1, because callers step through the knots by this value and a 0 would keep them on
    // the same index for good.
    return std::max<int32_t>(nMult, 1);
}

// Interior knots of full multiplicity less one (a possible tangent jump).
int32_t CountCandidates(const EvKnotVector* pzKnot, int16_t p)
{
    int32_t n = 0;
    // Starts past the first p + 1 knots and stops before the last p + 1. With p = 2 and knots 0 0
    // 0 0.5 0.5 1 1 1, m is 7, so i = 3 finds 0.5 twice, counts it as 2 >= p, and the step to 5
    // ends the loop.
    for (int32_t i = p + 1; i < pzKnot->m - p;) {
        const int32_t nMult = KnotMult(pzKnot, p, i);
        if (nMult >= p) {
            ++n;
        }
        i += nMult;
    }
    return n;
}

// Creases of direction iDir (1: u values) found on the iso curves along it
// at the distinct knots of the other direction, pole knots skipped.
std::vector<double> FindCreases(const EvSurface* pzSurface, int16_t iDir, int32_t nCand, int32_t nPole,
                                double dAngle, EvBlockPool* pzScratch)
{
    std::vector<double> vdCrease;
    if (nCand <= 0) {
        return vdCrease;
    }
    const EvKnotVector* pzAlong = (iDir == 1) ? pzSurface->pzKnotU : pzSurface->pzKnotV;
    const EvKnotVector* pzAcross = (iDir == 1) ? pzSurface->pzKnotV : pzSurface->pzKnotU;
    const int16_t pAlong = (iDir == 1) ? pzSurface->pu : pzSurface->pv;
    const int16_t pAcross = (iDir == 1) ? pzSurface->pv : pzSurface->pu;
    // Upper bound on the stored values, one more than a clamped vector's interior knots: m = 7 and
    // p = 2 give 3.
    const size_t nRoom = static_cast<size_t>(std::max<int32_t>(0, pzAlong->m - 2 * pAlong));
    const double dShort = 1e-7 * (pzAlong->adKnot[pzAlong->m] - pzAlong->adKnot[0]);
    const int32_t mAcross = pzAcross->m;
    EvCurve* pzIso = S_GETCUS(pzScratch);
    if (pzIso == nullptr) {
        throw QV_ERR_MEMORY;
    }
    U_CUREMK(pzIso);
    bool bFirstWithBreaks = true;
    // Visits one index per distinct knot and stops early once as many creases are found as there
    // are candidate knots, since further iso curves could add none.
    for (int32_t i = 0; i <= mAcross && static_cast<int32_t>(vdCrease.size()) < nCand;) {
        const int32_t nMult = KnotMult(pzAcross, pAcross, i);
        // nPole 1 marks the low end, 2 the high end and 3 both. The high end's run of equal knots
        // begins at mAcross - pAcross, index 5 for m = 7 and p = 2.
        const bool bPole =
            ((nPole == 1 || nPole == 3) && i == 0) || ((nPole == 2 || nPole == 3) && i >= mAcross - pAcross);
        // Read before i moves on to the next distinct knot; the step itself has to come before the
        // pole check, or its continue would repeat this knot.
        const double x = pzAcross->adKnot[i];
        i += nMult;
        if (bPole) {
            continue;
        }
        if (N_TOOSCX(pzSurface, x, iDir, pzIso, pzScratch) != 0) {
            throw EvFailure();
        }
        int32_t nBreak = 0;
        double** ppdPiece = nullptr;
        if (N_CURG1B(pzIso, dAngle, pzScratch, &nBreak, &ppdPiece) != 0) {
            throw EvFailure();
        }
        if (nBreak <= 0) {
            continue;
        }
        // Piece 0 begins at the curve's own start, which is no crease, so only the starts of
        // pieces 1 to nBreak count.
        for (int32_t k = 1; k <= nBreak; ++k) {
            const double dStart = ppdPiece[k][0];
            if (bFirstWithBreaks) {
                // A sliver shorter than 1e-7 of the knot range gives no crease. Its candidate is
                // struck off too, so that the outer loop does not go on searching for it.
                if (ppdPiece[k][1] - dStart <= dShort) {
                    --nCand;
                    continue;
                }
            } else if (std::find(vdCrease.begin(), vdCrease.end(), dStart) != vdCrease.end()) {
                continue;
            }
            if (vdCrease.size() < nRoom) {
                vdCrease.push_back(dStart);
            }
        }
        bFirstWithBreaks = false;
    }
    return vdCrease;
}

}  // namespace

// Returns the patches in pzPool with the u strips outermost and v running fastest. Both outputs
// are set only after all copies succeed, so the count stays 0 when an exception leaves.
void CQvFace::GetG1ContPatches(const EvSurface* pzSurface, const QvTessCrit* pzCrit, int32_t* pnPatch,
                               EvSurface*** pppzPatch, EvBlockPool* pzPool)
{
    try {
        *pnPatch = 0;
        EvScopedPool zScratch;
        auto SingleCopy = [&] {
            // The first argument is the highest index, not a count: 0 asks for one surface, as
            // nPatch - 1 does for nPatch below.
            EvSurface** ppz = S_GETSU1(0, 1, pzPool);
            if (ppz == nullptr || U_SURCOP(pzSurface, ppz[0], pzPool) != 0) {
                throw QV_ERR_MEMORY;
            }
            *pppzPatch = ppz;
            *pnPatch = 1;
        };
        bool bSingle = (m_nSurfaceType >= 1 && m_nSurfaceType <= 5) || m_nSurfaceType == 8;
        if (!bSingle && m_pSurface != nullptr) {
            int nCptU = 0, nCptV = 0, nOrdU = 0, nOrdV = 0;
            if (ac_GetNbfNumCpt(m_pSurface, 0, &nCptU) == 0 && ac_GetNbfNumCpt(m_pSurface, 1, &nCptV) == 0 &&
                ac_GetNbfOrder(m_pSurface, 0, &nOrdU) == 0 && ac_GetNbfOrder(m_pSurface, 1, &nOrdV) == 0) {
                // As many control points as the order in both directions means no interior knots,
                // hence nowhere to crease. If a query fails, the surface simply goes through the
                // crease search.
                bSingle = (nCptU == nOrdU && nCptV == nOrdV);
            }
        }
        if (bSingle) {
            SingleCopy();
            return;
        }
        const int32_t nCandU = CountCandidates(pzSurface->pzKnotU, pzSurface->pu);
        const int32_t nCandV = CountCandidates(pzSurface->pzKnotV, pzSurface->pv);
        const double dAngle = pzCrit->dAngle;
        // The iso curves for u creases run at fixed v values, so the poles to skip are those at
        // the ends of v, and the other way round below.
        std::vector<double> vdU = FindCreases(pzSurface, 1, nCandU, m_nPoleV, dAngle, zScratch.Get());
        std::vector<double> vdV = FindCreases(pzSurface, 2, nCandV, m_nPoleU, dAngle, zScratch.Get());
        if (!vdU.empty()) {
            // Takes the last index, hence the check for empty. Ascending order is essential, since
            // the splitting below cuts each value from what remains above the previous one; values
            // from several iso curves may arrive unordered.
            M_SRTSHL(vdU.data(), static_cast<int32_t>(vdU.size()) - 1);
        }
        if (!vdV.empty()) {
            M_SRTSHL(vdV.data(), static_cast<int32_t>(vdV.size()) - 1);
        }
        if (vdU.empty() && vdV.empty()) {
            SingleCopy();
            return;
        }
        const int32_t ku = static_cast<int32_t>(vdU.size()), kv = static_cast<int32_t>(vdV.size());
        const int32_t nPatch = (ku + 1) * (kv + 1);
        EvSurface** ppz = S_GETSU1(nPatch - 1, 1, pzPool);
        if (ppz == nullptr) {
            throw QV_ERR_MEMORY;
        }
        auto NewScratchSurface = [&] {
            EvSurface* pz = S_GETSUS(zScratch.Get());
            if (pz == nullptr) {
                throw QV_ERR_MEMORY;
            }
            U_SUREMK(pz);
            return pz;
        };
        // Split off the strip below each u crease, then cut each strip at
        // the v creases; pieces are copied out into the caller's pool.
        int32_t iOut = 0;
        const EvSurface* pzRest = pzSurface;
        // Creases at 0.3 and 0.7 on [0, 1] give the strips [0, 0.3], [0.3, 0.7] and, in the last
        // pass without a split, the rest [0.7, 1].
        for (int32_t i = 0; i <= ku; ++i) {
            const EvSurface* pzStrip = pzRest;
            if (i < ku) {
                // New surfaces for each split, because pzRest is still the input here and its
                // upper part is the input of the next pass.
                EvSurface* pzBelow = NewScratchSurface();
                EvSurface* pzAbove = NewScratchSurface();
                if (N_TOOSSP(pzRest, vdU[i], 1, pzBelow, pzAbove, zScratch.Get()) != 0) {
                    throw EvFailure();
                }
                pzStrip = pzBelow;
                pzRest = pzAbove;
            }
            const EvSurface* pzPiece = pzStrip;
            for (int32_t j = 0; j <= kv; ++j) {
                const EvSurface* pzOut = pzPiece;
                if (j < kv) {
                    EvSurface* pzBelow = NewScratchSurface();
                    EvSurface* pzAbove = NewScratchSurface();
                    if (N_TOOSSP(pzPiece, vdV[j], 2, pzBelow, pzAbove, zScratch.Get()) != 0) {
                        throw EvFailure();
                    }
                    pzOut = pzBelow;
                    pzPiece = pzAbove;
                }
                // iOut equals i * (kv + 1) + j, so the loops fill exactly the nPatch slots.
                if (U_SURCOP(pzOut, ppz[iOut], pzPool) != 0) {
                    throw QV_ERR_MEMORY;
                }
                ++iOut;
            }
        }
        *pppzPatch = ppz;
        *pnPatch = nPatch;
    } catch (...) {
        // Records the same general message for any failure, then rethrows the original exception
        // so that the caller can still tell a memory error from an evaluation failure.
        ax_ErrorPush("CQvFace::GetG1ContPatches", 99, "Unknown error.", __FILE__, __LINE__);
        throw;
    }
}

}  // namespace QvTess
