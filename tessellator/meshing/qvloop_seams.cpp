/*
 * Builds the uv curves of a loop's edges and fits them together on the parameter rectangle of a
 * surface with seams or poles, where one 3D place can have several uv places. CreateUv gets a
 * curve from each edge, sorts it by the side it lies on, then walks the loop in neighbouring
 * pairs: AgreeSides chooses between opposite seam sides, and CloseJumps deals with the jumps that
 * remain. The working records point at the curves, so edits are made in place, and a side changed
 * for one pair is what the next pair sees. GetPoleStatus is a separate query that needs
 * tessellation points, as it passes over edges without them.
 */
#include "tessellator/meshing/qvloop.h"

#include "tessellator/evaluation/ev_construction.h"
#include "tessellator/evaluation/ev_records.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloopaccess.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace QvTess {

namespace {

// Side codes of a uv edge on the parameter rectangle.
enum : int {
    kSideNone = 0,
    kSeamVMin = 1,
    kSeamVMax = 2,
    kSeamUMin = 3,
    kSeamUMax = 4,
    // A curve on a seam side can change to the opposite side without moving in 3D. On a pole side
    // the running parameter can change freely, as the whole side is one 3D point.
    kPoleVMin = 11,
    kPoleVMax = 12,
    kPoleUMin = 13,
    kPoleUMax = 14,
};

// A control point of a uv curve read and written as (u, v); a weighted
// point keeps its weight.
double CptCoord(const EvWeightedPoint& z, int iCoord)
{
    // Weighted points are stored multiplied by their weight: x = 6 with w = 2 reads as u = 3, and
    // setting u to 1 stores x = 2.
    const double c = iCoord == 0 ? z.x : z.y;
    return z.w == kEvNoWeight ? c : c / z.w;
}

void SetCptCoord(EvWeightedPoint& z, int iCoord, double c)
{
    const double w = z.w == kEvNoWeight ? 1.0 : z.w;
    (iCoord == 0 ? z.x : z.y) = c * w;
}

// The knot range of the surface, the tolerances du and dv in parameter units, and which directions
// are closed or end in a pole.
struct SeamFrame {
    double du = 0.0;
    double dv = 0.0;
    double uMin = 0.0;
    double uMax = 0.0;
    double vMin = 0.0;
    double vMax = 0.0;
    bool bClosedU = false;
    bool bClosedV = false;
    bool bPoleLowU = false;
    bool bPoleHighU = false;
    bool bPoleLowV = false;
    bool bPoleHighV = false;
    bool AnyFlag() const
    {
        return bClosedU || bClosedV || bPoleLowU || bPoleHighU || bPoleLowV || bPoleHighV;
    }
};

// One uv edge's working state.
struct SeamUse {
    CQvUvEdge* pEdge = nullptr;
    EvCurve* pzCurve = nullptr;
    int iCode = kSideNone;
    int iDir = 1;
    // n is the index of the last control point, not the count, so loops over the points run up to
    // and including it.
    int32_t Last() const { return pzCurve->pzPolygon->n; }
    EvWeightedPoint& Cpt(int32_t k) { return pzCurve->pzPolygon->pzPoint[k]; }
    // Start and end in loop direction.
    int32_t StartIdx() const { return iDir == -1 ? Last() : 0; }
    // With iDir == -1 the curve runs against the loop, so its loop end is control point 0.
    int32_t EndIdx() const { return iDir == -1 ? 0 : Last(); }
};

// Testing the control points is enough: with positive weights a spline curve stays within the hull
// of its control points, so it is as near to the line as they are.
bool AllNear(SeamUse& z, int iCoord, double c, double dTol)
{
    for (int32_t k = 0; k <= z.Last(); ++k) {
        if (std::fabs(CptCoord(z.Cpt(k), iCoord) - c) > dTol) {
            return false;
        }
    }
    return true;
}

// The code of a uv edge on the rectangle; pole edges get their direction,
// counter-clockwise round the rectangle.
void ClassifyUse(SeamUse& z, const SeamFrame& f, EvBlockPool* pzPool)
{
    z.iCode = kSideNone;
    // The u sides are tried first, so a tiny curve in a corner gets a u code. Where a direction is
    // both closed and poled, the seam code wins.
    if ((f.bClosedU || f.bPoleLowU) && AllNear(z, 0, f.uMin, f.du)) {
        z.iCode = f.bClosedU ? kSeamUMin : kPoleUMin;
    } else if ((f.bClosedU || f.bPoleHighU) && AllNear(z, 0, f.uMax, f.du)) {
        z.iCode = f.bClosedU ? kSeamUMax : kPoleUMax;
    }
    if (z.iCode == kSideNone) {
        if ((f.bClosedV || f.bPoleLowV) && AllNear(z, 1, f.vMin, f.dv)) {
            z.iCode = f.bClosedV ? kSeamVMin : kPoleVMin;
        } else if ((f.bClosedV || f.bPoleHighV) && AllNear(z, 1, f.vMax, f.dv)) {
            z.iCode = f.bClosedV ? kSeamVMax : kPoleVMax;
        }
    }
    int iCoord = 0;
    bool bFalling = false;
    switch (z.iCode) {
    // Counter-clockwise means u rises along vMin, v rises along uMax, u falls along vMax and v
    // falls along uMin. Seam curves leave through the default case and are not reversed here.
    case kPoleUMin:
        iCoord = 1;
        bFalling = true;
        break;
    case kPoleUMax:
        iCoord = 1;
        bFalling = false;
        break;
    case kPoleVMin:
        iCoord = 0;
        bFalling = false;
        break;
    case kPoleVMax:
        iCoord = 0;
        bFalling = true;
        break;
    default:
        return;
    }
    // The expected direction is that of the loop; a curve that runs against it must show the
    // opposite. On kPoleVMax with iDir == -1, u must rise along the curve, so first control points
    // at u = 1 and u = 0 (d = -1) lead to a reversal.
    if (z.iDir == -1) {
        bFalling = !bFalling;
    }
    if (z.Last() < 1) {
        return;
    }
    const double d = CptCoord(z.Cpt(1), iCoord) - CptCoord(z.Cpt(0), iCoord);
    // Only the first two control points decide the direction; if they coincide in this coordinate,
    // the curve stays as it is.
    if (d == 0.0 || (d < 0.0) == bFalling) {
        return;
    }
    if (N_CURREV(z.pzCurve, z.pzCurve, pzPool) != 0) {
        throw QV_ERR_EVALUATION;
    }
}

// Puts the curve onto a seam side.
void MoveToSide(SeamUse& z, int iCode, const SeamFrame& f)
{
    // The code must change together with the curve, since the next pair is judged by it. Only seam
    // codes may be passed in: any other value would be taken as vMax.
    z.iCode = iCode;
    const int iCoord = iCode == kSeamUMin || iCode == kSeamUMax ? 0 : 1;
    const double c = iCode == kSeamUMin ? f.uMin : iCode == kSeamUMax ? f.uMax : iCode == kSeamVMin ? f.vMin : f.vMax;
    for (int32_t k = 0; k <= z.Last(); ++k) {
        SetCptCoord(z.Cpt(k), iCoord, c);
    }
}

// Settles the side from the codes alone, without looking at end points. It must run before
// CloseJumps, which measures the ends after this move.
void AgreeSides(SeamUse& a, SeamUse& b, bool bSameEdge, const SeamFrame& f)
{
    if (bSameEdge && a.iCode == b.iCode) {
        // Both uses of one seam edge: they lie on opposite sides.
        switch (a.iCode) {
        case kSeamUMin:
            MoveToSide(b, kSeamUMax, f);
            return;
        case kSeamUMax:
            MoveToSide(b, kSeamUMin, f);
            return;
        case kSeamVMin:
            MoveToSide(b, kSeamVMax, f);
            return;
        case kSeamVMax:
            MoveToSide(b, kSeamVMin, f);
            return;
        default:
            break;
        }
    }
    struct Row {
        int i, j;
        bool bChangeI;
        int iNew;
    };
    // Each row restores the counter-clockwise order vMin, uMax, vMax, uMin beside a pole. The side
    // before uMin is vMax, so a seam on vMin followed by a pole on uMin moves to vMax. The seam is
    // the one that moves; the pole stays.
    static const Row aRows[] = {
        {kSeamVMin, kPoleUMin, true, kSeamVMax},  {kSeamVMax, kPoleUMax, true, kSeamVMin},
        {kSeamUMin, kPoleVMax, true, kSeamUMax},  {kSeamUMax, kPoleVMin, true, kSeamUMin},
        {kPoleUMax, kSeamVMin, false, kSeamVMax}, {kPoleUMin, kSeamVMax, false, kSeamVMin},
        {kPoleVMin, kSeamUMin, false, kSeamUMax}, {kPoleVMax, kSeamUMax, false, kSeamUMin},
    };
    for (const Row& r : aRows) {
        if (a.iCode == r.i && b.iCode == r.j) {
            MoveToSide(r.bChangeI ? a : b, r.iNew, f);
            return;
        }
    }
}

// The caller must check nRecorded < 2 first, as a third call would overwrite the second entry. The
// edge stored is the one before the gap.
void RecordPoleGap(std::pair<CQvUvEdge*, CQvUvEdge*>& zOut, int& nRecorded, CQvUvEdge* pEdge)
{
    (nRecorded == 0 ? zOut.first : zOut.second) = pEdge;
    ++nRecorded;
}

// Closes the jumps between the end of a and the start of b.
void CloseJumps(SeamUse& a, SeamUse& b, bool bSame, const SeamFrame& f, std::pair<CQvUvEdge*, CQvUvEdge*>& zOut,
                int& nRecorded)
{
    // All four values are read before any change. The u part below alters only u coordinates, so
    // Ev and Sv still hold when the v part uses them.
    const double Eu = CptCoord(a.Cpt(a.EndIdx()), 0);
    const double Ev = CptCoord(a.Cpt(a.EndIdx()), 1);
    const double Su = CptCoord(b.Cpt(b.StartIdx()), 0);
    const double Sv = CptCoord(b.Cpt(b.StartIdx()), 1);
    const bool bPoleInV = f.bPoleLowV || f.bPoleHighV;
    const bool bPoleInU = f.bPoleLowU || f.bPoleHighU;

    if (std::fabs(Eu - Su) > f.du) {
        bool bFallback = false;
        if (b.iCode == kSeamUMin) {
            // The seam moves to uMax if a ends there, or ends at the low v pole, after which uMax
            // is next counter-clockwise. With uMax = 1 and du = 0.01, an end at u = 0.995 moves
            // it, while one at 0.6 away from that pole does not. Two uses of one edge are not
            // moved, as that would undo their opposite sides.
            if (bSame || (Eu + f.du < f.uMax && (!f.bPoleLowV || Ev - f.dv > f.vMin))) {
                bFallback = true;
            } else {
                MoveToSide(b, kSeamUMax, f);
            }
        } else if (b.iCode == kSeamUMax) {
            if (bSame || (Eu - f.du > f.uMin && (!f.bPoleHighV || Ev + f.dv < f.vMax))) {
                bFallback = true;
            } else {
                MoveToSide(b, kSeamUMin, f);
            }
        } else if (b.iCode == kPoleVMin || b.iCode == kPoleVMax) {
            // Sliding the pole curve's first point to a's u closes the jump without leaving the
            // pole.
            SetCptCoord(b.Cpt(b.StartIdx()), 0, Eu);
        } else {
            bFallback = true;
        }
        // When b cannot give way, a does if it is a pole curve. Otherwise the gap is recorded,
        // provided the surface has a pole in v and fewer than two gaps are held.
        if (bFallback) {
            if (a.iCode == kPoleVMin || a.iCode == kPoleVMax) {
                SetCptCoord(a.Cpt(a.EndIdx()), 0, Su);
            } else if (nRecorded < 2 && bPoleInV) {
                RecordPoleGap(zOut, nRecorded, a.pEdge);
            }
        }
    }

    if (std::fabs(Ev - Sv) > f.dv) {
        bool bFallback = false;
        if (b.iCode == kSeamVMin) {
            // The same rule as for u, with the condition written for moving instead of for falling
            // back. After the high u pole the next side counter-clockwise is vMax.
            if (!bSame && (Ev + f.dv >= f.vMax || (f.bPoleHighU && Eu + f.du >= f.uMax))) {
                MoveToSide(b, kSeamVMax, f);
            } else {
                bFallback = true;
            }
        } else if (b.iCode == kSeamVMax) {
            if (!bSame && (Ev - f.dv <= f.vMin || (f.bPoleLowU && Eu - f.du <= f.uMin))) {
                MoveToSide(b, kSeamVMin, f);
            } else {
                bFallback = true;
            }
        } else if (b.iCode == kPoleUMin || b.iCode == kPoleUMax) {
            SetCptCoord(b.Cpt(b.StartIdx()), 1, Ev);
        } else {
            bFallback = true;
        }
        if (bFallback) {
            if (a.iCode == kPoleUMin || a.iCode == kPoleUMax) {
                SetCptCoord(a.Cpt(a.EndIdx()), 1, Sv);
            } else if (nRecorded < 2 && bPoleInU) {
                // The count is shared with the u part, so a pair that jumps both ways on a surface
                // with poles in both directions can fill both entries with the same edge.
                RecordPoleGap(zOut, nRecorded, a.pEdge);
            }
        }
    }
}

// Turns a 3D tolerance into a parameter tolerance, at most a tenth of the range. A tolerance of
// 0.001 on size 4 with range 1 gives 0.0005; if the overflow check objects, the division is
// skipped and the result is 0.1.
double ParamTol(double dTolCoinc, double dSize, double dRange)
{
    double d = EvOverflowCheck(dTolCoinc, dSize, 4) != 0 ? 0.1 * dRange : 2.0 * dTolCoinc / dSize;
    return std::min(d, 0.1 * dRange);
}

}  // namespace

// Returns true when this call built the curves and false when they were already there; in that
// case zPoleAfter is left untouched. After a build it holds the edges followed by an open gap, or
// null.
bool CQvLoop::CreateUv(std::pair<CQvUvEdge*, CQvUvEdge*>& zPoleAfter)
{
    try {
        if (m_bUvReady) {
            return false;
        }
        zPoleAfter = {nullptr, nullptr};
        CQvBody& body = Body();
        CQvFace& face = *m_pFace;

        QvTessCrit zCrit{-1.0, -1.0, -1.0, -1.0};
        body.GetTessCrit(m_pFace, &zCrit);
        const double tC = body.m_dTolCoinc;
        const double tZ = body.m_dTolZero;
        double dSizeU = 0.0;
        double dSizeV = 0.0;
        face.GetSize(nullptr, &dSizeU, &dSizeV, nullptr);
        zCrit.dChordHeight = std::max(zCrit.dChordHeight, 20.0 * tC);
        // The chord height may not exceed a hundredth of either size, even if that undercuts the
        // 20 * tC set above: sizes 2 and 1 allow at most 0.01. A size whose hundredth is not above
        // the zero tolerance is ignored, so a collapsed direction cannot force the height to
        // nothing.
        if (zCrit.dChordHeight > 0.01 * dSizeU && tZ < 0.01 * dSizeU) {
            zCrit.dChordHeight = 0.01 * dSizeU;
        }
        if (zCrit.dChordHeight > 0.01 * dSizeV && tZ < 0.01 * dSizeV) {
            zCrit.dChordHeight = 0.01 * dSizeV;
        }

        const EvSurface& zSurface = face.m_surface;
        if (zSurface.pzKnotU == nullptr || zSurface.pzKnotV == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        SeamFrame f;
        f.uMin = zSurface.pzKnotU->adKnot[0];
        f.uMax = zSurface.pzKnotU->adKnot[zSurface.pzKnotU->m];
        f.vMin = zSurface.pzKnotV->adKnot[0];
        f.vMax = zSurface.pzKnotV->adKnot[zSurface.pzKnotV->m];
        f.du = ParamTol(tC, dSizeU, f.uMax - f.uMin);
        f.dv = ParamTol(tC, dSizeV, f.vMax - f.vMin);
        f.bClosedU = face.m_bClosedU != 0;
        f.bClosedV = face.m_bClosedV != 0;
        // The pole numbers read 1 for the low end, 2 for the high end and 3 for both.
        f.bPoleLowU = face.m_nPoleU == 1 || face.m_nPoleU == 3;
        f.bPoleHighU = face.m_nPoleU == 2 || face.m_nPoleU == 3;
        f.bPoleLowV = face.m_nPoleV == 1 || face.m_nPoleV == 3;
        f.bPoleHighV = face.m_nPoleV == 2 || face.m_nPoleV == 3;
        const bool bFlags = f.AnyFlag();

        std::vector<SeamUse> vUses;
        vUses.reserve(m_uvEdges.size());
        size_t iStart = 0;
        bool bStartFound = false;
        for (CQvUvEdge& e : m_uvEdges) {
            SeamUse z;
            z.pEdge = &e;
            z.pzCurve = e.CreateUv(&zCrit, f.du, f.dv);
            if (z.pzCurve == nullptr || z.pzCurve->pzPolygon == nullptr) {
                throw QV_ERR_INTERNAL;
            }
            z.iDir = e.GetDirectionFlag() == -1 ? -1 : 1;
            if (bFlags) {
                ClassifyUse(z, f, &body.m_pool);
            }
            // The walk starts at the first curve on no special side. Such a curve is never moved
            // by the pair steps, so it is a fixed reference, and the last pair, which comes back
            // to it, cannot disturb the start. If there is none, the walk starts at the first use.
            if (!bStartFound && z.iCode == kSideNone && bFlags) {
                iStart = vUses.size();
                bStartFound = true;
            }
            vUses.push_back(z);
        }

        if (bFlags && !vUses.empty()) {
            const size_t n = vUses.size();
            int nRecorded = 0;
            for (size_t k = 0; k < n; ++k) {
                SeamUse& a = vUses[(iStart + k) % n];
                SeamUse& b = vUses[(iStart + k + 1) % n];
                // Uses without an edge must not count as the same one, though their null pointers
                // are equal.
                const bool bSame = a.pEdge->GetEdge() != nullptr && a.pEdge->GetEdge() == b.pEdge->GetEdge();
                AgreeSides(a, b, bSame, f);
                CloseJumps(a, b, bSame, f, zPoleAfter, nRecorded);
            }
        }
        // Set last, so that a call that throws leaves the loop marked as not ready and a later
        // call builds again.
        m_bUvReady = true;
        return true;
    } catch (...) {
        ax_ErrorPush("CQvLoop::CreateUv", 99, "Unknown error.", __FILE__, __LINE__);
        throw;
    }
}

// Stores the root 3D point of each pole edge found, in the slots uMin, uMax, vMin, vMax. The count
// is added to, not reset, and slots without a find keep their value, so the caller must initialise
// both.
void CQvLoop::GetPoleStatus(int* pnCount, int32_t aiPoles[4])
{
    try {
        if (pnCount == nullptr || aiPoles == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        for (CQvUvEdge& e : m_uvEdges) {
            // Stops at two finds, counting whatever the caller passed in.
            if (*pnCount > 1) {
                break;
            }
            if (!e.Pole() || e.m_tessPoints.empty()) {
                continue;
            }
            const int32_t r = LoopRoot3d(m_pFace, e.m_tessPoints.front().iFaceUv);
            const int iSide = e.GetBndFlag();
            int iSlot = -1;
            switch (iSide) {
            case kPoleUMin:
                iSlot = 0;
                break;
            case kPoleUMax:
                iSlot = 1;
                break;
            case kPoleVMin:
                iSlot = 2;
                break;
            case kPoleVMax:
                iSlot = 3;
                break;
            default: {
                double adS[2] = {0.0, 0.0};
                double adE[2] = {0.0, 0.0};
                e.GetUvEndPoints(adS, adE);
                double u0 = 0.0;
                double u1 = 0.0;
                double v0 = 0.0;
                double v1 = 0.0;
                if (gm_GetSurfParamRange(m_pFace->m_pSurface, &u0, &u1, &v0, &v1) != 0) {
                    throw QV_ERR_KERNEL;
                }
                const int nPoleU = m_pFace->m_nPoleU;
                const int nPoleV = m_pFace->m_nPoleV;
                // Without a pole side code, the ends decide: an edge that spans the whole u range
                // belongs to a pole in v, so nPoleV == 2 gives slot 3. The comparison is exact, so
                // ends slightly off the range give no slot and the edge is not counted.
                if ((adS[0] == u0 && adE[0] == u1) || (adS[0] == u1 && adE[0] == u0)) {
                    iSlot = nPoleV == 1 || nPoleV == 3 ? 2 : nPoleV == 2 ? 3 : -1;
                } else if ((adS[1] == v0 && adE[1] == v1) || (adS[1] == v1 && adE[1] == v0)) {
                    iSlot = nPoleU == 1 || nPoleU == 3 ? 0 : nPoleU == 2 ? 1 : -1;
                }
                break;
            }
            }
            if (iSlot >= 0) {
                aiPoles[iSlot] = r;
                ++*pnCount;
            }
        }
    } catch (...) {
        PassOn("CQvLoop::GetPoleStatus", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
