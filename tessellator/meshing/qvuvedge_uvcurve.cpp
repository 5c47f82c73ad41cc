// A uv curve of the use's own, fitted through projections of its edge.
#include "tessellator/meshing/qvuvedge.h"

#include "tessellator/evaluation/ev_construction.h"
#include "tessellator/evaluation/ev_curve_analysis.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace QvTess {

namespace {

// Turns a 3D edge into a curve in its face's parameter domain and caches it in m_pOwnCurve,
// allocated in the body's pool. The copying CreateUv derives uv steps from the body's tolerance,
// has the other CreateUv build the curve if none is cached, then copies it out. Building works on
// a list of Sample values ordered along the edge: each pass projects the new ones, corrects them
// at poles and seams, fits a curve and tests its spans against the edge. Spans that fail get new
// samples for the next pass. Scratch data lives in a local pool, so the final fit is copied before
// that pool goes.
constexpr int32_t kMaxPasses = 15;
// Checked after a pass has split its spans, so the list can exceed this once. The loop then ends
// and the curve already fitted stands.
constexpr size_t kMaxSamples = 500;

// The evaluation routines' distance tolerance for one scope.
class DistTolScope {
public:
    // The tolerance is a shared setting, so the old value is kept here and put back by the
    // destructor, also when the fit throws. Copying is deleted because a second object would
    // restore the value a second time.
    explicit DistTolScope(double dTol) : m_dKeep(EvGetSettings().dDistTol) { EvGetSettings().dDistTol = dTol; }
    DistTolScope(const DistTolScope&) = delete;
    DistTolScope& operator=(const DistTolScope&) = delete;
    ~DistTolScope() { EvGetSettings().dDistTol = m_dKeep; }

private:
    double m_dKeep;
};

struct Sample {
    double t;           // parameter on the 3D curve
    EvPoint3 zPnt;      // the 3D point
    double u = -1.0, v = -1.0;
    // Set after the first projection. Later passes keep u and v and project only samples still
    // false, though pole and seam handling may still adjust known values.
    bool bKnown = false;     // uv projected
    // A verified span is skipped in later passes until a split of the following span clears the
    // flag. The last sample starts no span, so its flag has no use.
    bool bVerified = false;  // the span starting here
};

// Gathers the domain limits and the pole and closure flags of one face. It holds plain pointers
// into the face, so it must not outlive it.
struct FaceFrame {
    CQvFace* pFace;
    const EvSurface* pzSurface;
    double uMin, uMax, vMin, vMax;
    // A pole here is a whole side of the domain that maps to one 3D point, so the coordinate along
    // that side is arbitrary there.
    bool bPoleULow, bPoleUHigh, bPoleVLow, bPoleVHigh;
    bool bClosedU, bClosedV;
    bool HasPoles() const { return bPoleULow || bPoleUHigh || bPoleVLow || bPoleVHigh; }
};

FaceFrame Frame(CQvFace* pFace)
{
    FaceFrame z{};
    z.pFace = pFace;
    z.pzSurface = &pFace->m_surface;
    double adRange[4];
    U_SURRNG(z.pzSurface, adRange);
    z.uMin = adRange[0];
    z.uMax = adRange[1];
    z.vMin = adRange[2];
    z.vMax = adRange[3];
    // The pole code is 1 for the low side, 2 for the high side and 3 for both, so 3 sets both
    // flags of a direction.
    z.bPoleULow = pFace->m_nPoleU == 1 || pFace->m_nPoleU == 3;
    z.bPoleUHigh = pFace->m_nPoleU == 2 || pFace->m_nPoleU == 3;
    z.bPoleVLow = pFace->m_nPoleV == 1 || pFace->m_nPoleV == 3;
    z.bPoleVHigh = pFace->m_nPoleV == 2 || pFace->m_nPoleV == 3;
    z.bClosedU = pFace->m_bClosedU != 0;
    z.bClosedV = pFace->m_bClosedV != 0;
    return z;
}

// Projection onto the face; the squared distance, infinite on failure.
double Project(CQvFace* pFace, const EvPoint3& zP, double* pu, double* pv, bool bGuess)
{
    // With bGuess the caller's u and v are passed on as start values. Without it they are
    // overwritten with -1, so whatever the caller had there is lost.
    if (!bGuess) {
        *pu = -1.0;
        *pv = -1.0;
    }
    EvPoint3 zFoot;
    // HUGE_VAL exceeds any squared tolerance, so a failed guided search also triggers the caller's
    // retry without a guess.
    if (pFace->FindClosest(zP, *pu, *pv, zFoot, nullptr) != 0) {
        return HUGE_VAL;
    }
    return EvDistanceSquared(zP, zFoot);
}

EvPoint3 Uv3(double u, double v)
{
    return {u, v, 0.0};
}

}  // namespace

// Fits into storage the caller supplies and leaves m_pOwnCurve alone, which lets CreateUv make a
// trial fit in each pass. Non-zero means failure, including fewer than two points.
EvStatus CQvUvEdge::FitUv(const EvPoint3* pzUv, int32_t nPnt, double dTol, EvCurve* pzOut, EvBlockPool* pzPool)
{
    try {
        if (nPnt < 2) {
            return 1;
        }
        // Two points give an exact line, with no tolerance involved. The line routine takes a
        // point and a direction, hence the difference of the two.
        if (nPnt == 2) {
            const EvPoint3 zDir = EvSub(pzUv[1], pzUv[0]);
            return N_CURLIN(&pzUv[0], &zDir, pzOut, pzPool);
        }
        DistTolScope zTol(dTol);
        // The fit takes the highest point index, not the count: 5 points are passed as 4.
        return N_FITCLC(pzUv, nPnt - 1, EV_TANGENT_CHORD, pzOut, pzPool);
    } catch (...) {
        PassOn("CQvUvEdge::FitUv", __FILE__, __LINE__);
    }
}

// Allocates the curve in the body's pool and makes it the cached one, so it outlives the local
// pool of CreateUv.
EvStatus CQvUvEdge::FitUv(const EvPoint3* pzUv, int32_t nPnt, double dTol)
{
    try {
        EvCurve* pzOwn = S_GETCUS(&Body().m_pool);
        if (pzOwn == nullptr) {
            throw QV_ERR_MEMORY;
        }
        U_CUREMK(pzOwn);
        m_pOwnCurve = pzOwn;
        return FitUv(pzUv, nPnt, dTol, pzOwn, &Body().m_pool);
    } catch (...) {
        PassOn("CQvUvEdge::FitUv", __FILE__, __LINE__);
    }
}

void CQvUvEdge::CreateUv(EvCurve* pzOut, EvBlockPool* pzPool)
{
    try {
        if (m_pEdge == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        // The output is emptied first, so it is a valid empty record before the copy fills it.
        U_CUREMK(pzOut);
        if (m_pOwnCurve == nullptr) {
            CQvBody& zBody = Body();
            QvTessCrit zCrit{-1.0, -1.0, -1.0, -1.0};
            zBody.GetTessCrit(m_pEdge, &zCrit);
            const double dTol = zBody.m_dTolCoinc;
            CQvFace* pFace = GetFace();
            const FaceFrame zF = Frame(pFace);
            const double dRangeU = zF.uMax - zF.uMin, dRangeV = zF.vMax - zF.vMin;
            double dSizeU = 0.0, dSizeV = 0.0;
            pFace->GetSize(nullptr, &dSizeU, &dSizeV, nullptr);
            // Converts twice the coincidence tolerance into a parameter step: a tolerance of 0.01
            // and a size of 4 give 0.02 / 4 = 0.005. If the check rejects the division, a tenth of
            // the range is used instead.
            double du = (EvOverflowCheck(2.0 * dTol, dSizeU, 4) != 0) ? 0.1 * dRangeU : 2.0 * dTol / dSizeU;
            double dv = (EvOverflowCheck(2.0 * dTol, dSizeV, 4) != 0) ? 0.1 * dRangeV : 2.0 * dTol / dSizeV;
            // A small face could give a step as wide as its domain, and the side and pole tests
            // would then match everywhere. A range of 1 limits the step to 0.1.
            du = std::min(du, 0.1 * dRangeU);
            dv = std::min(dv, 0.1 * dRangeV);
            if (CreateUv(&zCrit, du, dv) == nullptr) {
                return;
            }
        }
        // The caller gets a copy in its own pool, so changing or freeing it does not touch the
        // cached curve.
        if (U_CURCOP(m_pOwnCurve, pzOut, pzPool) != 0) {
            throw QV_ERR_EV_RECORD;
        }
    } catch (...) {
        PassOn("CQvUvEdge::CreateUv", __FILE__, __LINE__);
    }
}

// Samples of the edge are projected and fitted, and the spans of the fit
// that leave the edge are split, pass by pass.
EvCurve* CQvUvEdge::CreateUv(const QvTessCrit* pzCrit, double du, double dv)
{
    try {
        // The curve is built once. Later calls return it whatever pzCrit, du and dv they pass.
        if (m_pOwnCurve != nullptr) {
            return m_pOwnCurve;
        }
        if (m_pEdge == nullptr) {
            return nullptr;
        }
        CQvBody& zBody = Body();
        const double dTol = zBody.m_dTolCoinc;
        // The fit tolerance is a tenth of the mean uv step, while dHalf is the mean itself: du =
        // 0.02 and dv = 0.04 give 0.003 and 0.03.
        const double dFitTol = 0.05 * (du + dv);
        const double dHalf = 0.5 * (du + dv);
        const FaceFrame zF = Frame(GetFace());
        EvScopedPool zLocal;
        EvCurve zCurve3;
        U_CUREMK(&zCurve3);
        m_pEdge->CopyNlibCurve(&zCurve3, zLocal.Get());
        EvPoint3 zStart, zEnd;
        m_pEdge->GetStartEndXyz(&zStart, &zEnd);

        // A degenerate edge has no length to sample, so its uv curve is set directly as a line and
        // the passes are skipped.
        if (N_CURDGN(&zCurve3) != 0) {
            // Along a pole: a side of the domain, counter-clockwise.
            double su = -1.0, sv = -1.0;
            Project(zF.pFace, zStart, &su, &sv, false);
            EvPoint3 azLine[2];
            bool bSide = true;
            // Only the coordinate across the side decides which side it is, since the projection
            // may return any value along a pole. Poles in u are looked at first, and v sides are
            // tried only if u has none.
            if (zF.pFace->m_nPoleU >= 1 && zF.pFace->m_nPoleU <= 3) {
                if (zF.uMin >= su - du) {
                    azLine[0] = Uv3(zF.uMin, zF.vMax);
                    azLine[1] = Uv3(zF.uMin, zF.vMin);
                } else if (su + du >= zF.uMax) {
                    azLine[0] = Uv3(zF.uMax, zF.vMin);
                    azLine[1] = Uv3(zF.uMax, zF.vMax);
                } else {
                    bSide = false;
                }
            } else if (zF.pFace->m_nPoleV >= 1 && zF.pFace->m_nPoleV <= 3) {
                if (zF.vMin >= sv - dv) {
                    azLine[0] = Uv3(zF.uMin, zF.vMin);
                    azLine[1] = Uv3(zF.uMax, zF.vMin);
                } else if (sv + dv >= zF.vMax) {
                    azLine[0] = Uv3(zF.uMax, zF.vMax);
                    azLine[1] = Uv3(zF.uMin, zF.vMax);
                } else {
                    bSide = false;
                }
            } else {
                bSide = false;
            }
            // The point lies on no pole side, so the line simply joins the projections of the two
            // ends.
            if (!bSide) {
                double eu = -1.0, ev = -1.0;
                Project(zF.pFace, zEnd, &eu, &ev, false);
                azLine[0] = Uv3(su, sv);
                azLine[1] = Uv3(eu, ev);
            }
            if (FitUv(azLine, 2, dFitTol) != 0) {
                throw EvFailure();
            }
            return m_pOwnCurve;
        }

        // Set as soon as a pass has a fit, so an error later in that pass or in the next one still
        // leaves a usable curve.
        EvCurve* pzLast = nullptr;  // the curve of the last pass, in zLocal
        try {
            // Ends on a pole.
            bool bStartPole = false, bEndPole = false;
            auto CheckPoleAt = [&](double u, double v) {
                EvPoint3 zP;
                if (N_SUREVN(zF.pzSurface, u, v, 1, 1, &zP) != 0) {
                    throw EvFailure();
                }
                // An edge that starts and ends at the same pole marks only its start here.
                // PoleSide marks the end after projection.
                if (EvDistance(zStart, zP) <= dTol) {
                    bStartPole = true;
                } else if (EvDistance(zEnd, zP) <= dTol) {
                    bEndPole = true;
                }
            };
            // One corner is enough for both directions: it lies on the low u side and on the low v
            // side, and a pole side has the same 3D point all along.
            if (zF.bPoleULow || zF.bPoleVLow) {
                CheckPoleAt(zF.uMin, zF.vMin);
            }
            if (zF.bPoleUHigh || zF.bPoleVHigh) {
                CheckPoleAt(zF.uMax, zF.vMax);
            }

            // Samples of the edge with their parameters.
            const double* T = zCurve3.pzKnot->adKnot;
            // The first and last knots bound the edge's parameter range.
            const double tFirst = T[0], tLast = T[zCurve3.pzKnot->m];
            std::vector<Sample> vz;
            auto EqualArc = [&](int32_t n) {
                // Replaces the whole list with n points, ends included, spaced by arc length: n =
                // 4 gives three spans.
                std::vector<double> vdT(static_cast<size_t>(n));
                std::vector<EvPoint3> vzP(static_cast<size_t>(n));
                if (N_CURESP(&zCurve3, tFirst, tLast, n - 1, 0.01, vdT.data(), vzP.data()) != 0) {
                    throw EvFailure();
                }
                vz.clear();
                for (int32_t i = 0; i < n; ++i) {
                    Sample z;
                    z.t = vdT[static_cast<size_t>(i)];
                    z.zPnt = vzP[static_cast<size_t>(i)];
                    vz.push_back(z);
                }
            };
            if (zCurve3.p != 1) {
                EvPoint3* azP = nullptr;
                double* adT = nullptr;
                int32_t nLast = 0;
                // Curved edges are sampled by chord height, so tight bends get more points. nLast
                // is the highest index, not the count.
                if (N_CURPLY(&zCurve3, pzCrit->dChordHeight, 1, EV_PLY_BOTH, zLocal.Get(), &azP, &adT, &nLast) == 0 &&
                    azP != nullptr && adT != nullptr) {
                    for (int32_t i = 0; i <= nLast; ++i) {
                        Sample z;
                        z.t = adT[i];
                        z.zPnt = azP[i];
                        vz.push_back(z);
                    }
                } else {
                    EqualArc(10);
                }
                // An edge that is nearly straight in space can still bend in uv near a pole or
                // cross a seam, and two samples would show neither. Inner samples also give pole
                // ends a neighbour to copy from.
                if (vz.size() < 3 && (zF.bClosedU || zF.bClosedV || bStartPole || bEndPole)) {
                    EqualArc(4);
                }
            } else if (GetFace()->m_nSurfaceType == 1) {
                vz.resize(2);
            } else {
                EqualArc(4);
            }
            if (vz.size() < 2) {
                vz.resize(2);
            }
            // The ends are reset to the edge's own end points and the exact knot limits, so
            // sampling error cannot shift them. This also fills the entries made by resize.
            vz.front() = Sample{};
            vz.front().t = tFirst;
            vz.front().zPnt = zStart;
            vz.back() = Sample{};
            vz.back().t = tLast;
            vz.back().zPnt = zEnd;

            bool bStraight = false;
            for (int32_t iPass = 0; iPass < kMaxPasses; ++iPass) {
                // a. Projection of the new samples.
                double dMax = dTol;
                const double dTol2 = dTol * dTol;
                for (size_t i = 0; i < vz.size(); ++i) {
                    Sample& z = vz[i];
                    if (z.bKnown) {
                        continue;
                    }
                    // The previous sample is always projected by now, as the loop runs in order,
                    // so its uv serves as the start for this one.
                    const bool bGuess = i > 0 && vz[i - 1].bKnown;
                    double u = bGuess ? vz[i - 1].u : -1.0, v = bGuess ? vz[i - 1].v : -1.0;
                    double s = Project(zF.pFace, z.zPnt, &u, &v, bGuess);
                    // A guided search that has not moved, or that ends beyond tolerance, may be
                    // stuck in the wrong place, so it is repeated without a guess.
                    if (i > 0 && ((bGuess && u == vz[i - 1].u && v == vz[i - 1].v) || s > dTol2)) {
                        s = Project(zF.pFace, z.zPnt, &u, &v, false);
                    }
                    if (s == HUGE_VAL) {
                        throw EvFailure();
                    }
                    z.u = u;
                    z.v = v;
                    z.bKnown = true;
                    // The largest projection distance of this pass, at least dTol, sets how far a
                    // span may stray in step g. An edge that lies off its surface is thus not
                    // split for that gap alone.
                    dMax = std::max(dMax, std::sqrt(s));
                }
                // b. Ends on a pole take the neighbour's other coordinate.
                if (zF.HasPoles()) {
                    const double dEpsU = 1e-7 * (zF.uMax - zF.uMin), dEpsV = 1e-7 * (zF.vMax - zF.vMin);
                    // Gives 1 if the sample lies on a pole side in u, 2 for one in v and 0
                    // otherwise. The margin is a ten-millionth of the range.
                    auto PoleSide = [&](const Sample& z) {
                        if ((zF.bPoleULow && std::fabs(z.u - zF.uMin) <= dEpsU) ||
                            (zF.bPoleUHigh && std::fabs(z.u - zF.uMax) <= dEpsU)) {
                            return 1;  // a u side
                        }
                        if ((zF.bPoleVLow && std::fabs(z.v - zF.vMin) <= dEpsV) ||
                            (zF.bPoleVHigh && std::fabs(z.v - zF.vMax) <= dEpsV)) {
                            return 2;
                        }
                        return 0;
                    };
                    const int iStartSide = PoleSide(vz.front()), iEndSide = PoleSide(vz.back());
                    bStartPole = bStartPole || iStartSide != 0;
                    bEndPole = bEndPole || iEndSide != 0;
                    // With a pole at uMin = 0, a start projected to (0, 0) beside a neighbour at
                    // (0.1, 0.7) becomes (0, 0.7). Otherwise the curve would sweep along the side.
                    // This is redone each pass, as splitting brings the neighbour closer.
                    if (iStartSide != 0 && vz.size() > 1 && vz[1].bKnown) {
                        (iStartSide == 1 ? vz[0].v : vz[0].u) = (iStartSide == 1 ? vz[1].v : vz[1].u);
                    }
                    const size_t l = vz.size() - 1;
                    if (iEndSide != 0 && l > 0 && vz[l - 1].bKnown) {
                        (iEndSide == 1 ? vz[l].v : vz[l].u) = (iEndSide == 1 ? vz[l - 1].v : vz[l - 1].u);
                    }
                }
                // c. Seams: keep the samples on one side.
                const double dHalfU = 0.5 * (zF.uMax - zF.uMin), dHalfV = 0.5 * (zF.vMax - zF.vMin);
                // A jump of half the range or more between neighbours means the two lie on
                // opposite sides of the seam. This must follow the pole step, which may have
                // changed the ends.
                for (size_t i = 1; i < vz.size(); ++i) {
                    // For the first pair it is the start that moves, since an edge starting on the
                    // seam may project to either side; later pairs move the later sample. With u
                    // in 0..1, the values 0, 0.9, 0.95, 0 become 1, 0.9, 0.95, 1.
                    Sample& z = vz[(i == 1) ? 0 : i];
                    if (zF.bClosedU && std::fabs(vz[i].u - vz[i - 1].u) >= dHalfU) {
                        z.u = (z.u < zF.uMin + dHalfU) ? zF.uMax : zF.uMin;
                    }
                    if (zF.bClosedV && std::fabs(vz[i].v - vz[i - 1].v) >= dHalfV) {
                        z.v = (z.v < zF.vMin + dHalfV) ? zF.vMax : zF.vMin;
                    }
                }
                // d. A straight uv line is kept as its two ends.
                if (iPass == 0 && vz.size() >= 3) {
                    const Sample& a = vz.front();
                    const Sample& b = vz.back();
                    // Only lines of nearly constant u or v qualify, and the ends must be apart, so
                    // a closed loop whose ends meet in uv is not reduced to a point.
                    if (std::hypot(a.u - b.u, a.v - b.v) > dFitTol &&
                        (std::fabs(a.u - b.u) <= du || std::fabs(a.v - b.v) <= dv)) {
                        bool bLine = true;
                        for (size_t i = 1; i + 1 < vz.size() && bLine; ++i) {
                            double d = -1.0;
                            // Each inner sample must lie within dHalf of the segment. A failed
                            // distance call counts as not straight, which only costs further
                            // passes.
                            if (zBody.DistanceToLineSegment(0.001, Uv3(vz[i].u, vz[i].v), Uv3(a.u, a.v),
                                                            Uv3(b.u, b.v), d) != 0 ||
                                d < 0.0 || d > dHalf) {
                                bLine = false;
                            }
                        }
                        if (bLine) {
                            vz.erase(vz.begin() + 1, vz.end() - 1);
                            bStraight = true;
                            if (bStartPole && bEndPole) {
                                if (zF.bPoleULow && zF.bPoleUHigh && zF.bClosedV) {
                                    vz.front().v = vz.back().v = zF.vMin;
                                } else if (zF.bPoleVLow && zF.bPoleVHigh && zF.bClosedU) {
                                    vz.front().u = vz.back().u = zF.uMin;
                                }
                            }
                        }
                    }
                }
                // e. The fit of this pass.
                std::vector<EvPoint3> vzUv;
                for (const Sample& z : vz) {
                    vzUv.push_back(Uv3(z.u, z.v));
                }
                // Every trial curve stays in the local pool until the method ends, so pzLast
                // remains valid when a later pass fails.
                EvCurve* pzFit = S_GETCUS(zLocal.Get());
                if (pzFit == nullptr) {
                    throw QV_ERR_MEMORY;
                }
                U_CUREMK(pzFit);
                if (FitUv(vzUv.data(), static_cast<int32_t>(vzUv.size()), dFitTol, pzFit, zLocal.Get()) != 0) {
                    throw EvFailure();
                }
                pzLast = pzFit;
                // f.
                if (bStraight || (GetFace()->m_nSurfaceType == 1 && zCurve3.p == 1)) {
                    // Two ends settle the curve in these cases, so there is nothing to verify or
                    // split.
                    break;
                }
                // g. Spans of the fit against the edge.
                double* adKnot = nullptr;
                int32_t* aiMult = nullptr;
                int32_t kLast = 0;
                if (N_KNTDKM(pzFit->pzKnot, &adKnot, &aiMult, &kLast, zLocal.Get()) != 0) {
                    throw EvFailure();
                }
                // The fit must have one distinct knot per sample. Span j can then be read both as
                // samples j and j + 1 and as knots j and j + 1.
                if (static_cast<size_t>(kLast + 1) != vz.size()) {
                    throw QV_ERR_EVALUATION;
                }
                // An inner knot repeated more often than the degree would allow a break in the
                // curve there.
                for (int32_t k = 1; k < kLast; ++k) {
                    if (aiMult[k] > pzFit->p) {
                        throw QV_ERR_EVALUATION;
                    }
                }
                const size_t nBefore = vz.size();
                std::vector<Sample> vzNext;
                bool bSplit = false;
                // Shared by the closest-point searches of this pass, which all run on the same
                // edge curve.
                EvCurveSampleCache zCache;
                EvInitCurveSampleCache(&zCache);
                const size_t nSpans = vz.size() - 1;
                for (size_t j = 0; j < nSpans; ++j) {
                    vzNext.push_back(vz[j]);
                    Sample& zA = vzNext.back();
                    if (zA.bVerified) {
                        continue;
                    }
                    const Sample& zB = vz[j + 1];
                    // Spans this short in t are accepted untested, which stops endless splitting
                    // at one spot.
                    if (std::fabs(zB.t - zA.t) < 0.001) {
                        zA.bVerified = true;
                        continue;
                    }
                    EvPoint3 zM;
                    const double dMid = 0.5 * (adKnot[j] + adKnot[j + 1]);
                    if (N_CUREVN(pzFit, dMid, 1, &zM) != 0) {
                        throw EvFailure();
                    }
                    bool bBad = false;
                    // In an end span near a pole, a large uv error is only a small distance in
                    // space, so the distance test would miss it. The span is split until its
                    // middle lies more than du or dv from the pole side.
                    if (vz.size() > 2 && (j == 0 || j + 1 == nSpans) && zF.HasPoles() &&
                        ((zF.bPoleULow && std::fabs(zM.x - zF.uMin) <= du) ||
                         (zF.bPoleUHigh && std::fabs(zM.x - zF.uMax) <= du) ||
                         (zF.bPoleVLow && std::fabs(zM.y - zF.vMin) <= dv) ||
                         (zF.bPoleVHigh && std::fabs(zM.y - zF.vMax) <= dv))) {
                        bBad = true;
                    } else if (zM.x < zF.uMin - du || zM.x > zF.uMax + du || zM.y < zF.vMin - dv ||
                               zM.y > zF.vMax + dv) {
                        bBad = true;
                    } else {
                        // A middle outside the domain by no more than one step is pulled back to
                        // the border before the surface is evaluated.
                        const double u = std::min(std::max(zM.x, zF.uMin), zF.uMax);
                        const double v = std::min(std::max(zM.y, zF.vMin), zF.vMax);
                        EvPoint3 zQ, zFoot;
                        if (N_SUREVN(zF.pzSurface, u, v, 1, 1, &zQ) != 0) {
                            throw EvFailure();
                        }
                        double t = 0.5 * (zA.t + zB.t);
                        const EvStatus iRc =
                            m_pEdge->FindClosest(&zCurve3, &zCache, -1.0, zQ, &t, &zFoot, zLocal.Get());
                        const double f = (tLast > tFirst) ? (t - tFirst) / (tLast - tFirst) : 0.5;
                        // With dMax = 0.01, a foot 0.015 away passes and one 0.03 away fails. Feet
                        // at the very ends of the edge are exempt, as the nearest point there is
                        // cut off by the end of the curve.
                        bBad = iRc != 0 || (EvDistance(zFoot, zQ) > 2.0 * dMax && f > 0.0001 && f < 0.9999);
                    }
                    if (!bBad) {
                        zA.bVerified = true;
                        continue;
                    }
                    // h. Split: new samples carry the edge's points.
                    bSplit = true;
                    // Only t and the point are set. bKnown stays false, so the next pass projects
                    // the sample.
                    auto NewSample = [&](double t) {
                        Sample z;
                        z.t = t;
                        if (N_CUREVN(&zCurve3, t, 1, &z.zPnt) != 0) {
                            throw EvFailure();
                        }
                        return z;
                    };
                    // Copied now because zA refers into vzNext, and the push_back calls below may
                    // move its storage.
                    const double ta = zA.t, tb = zB.t;
                    zA.bVerified = false;
                    // The first span has none before it to split, so it is cut in three: 0 to 3
                    // gains samples at 1 and 2. Both spans of a three-sample list are treated the
                    // same way.
                    if (j == 0 || nSpans == 2) {
                        vzNext.push_back(NewSample(ta + (tb - ta) / 3.0));
                        vzNext.push_back(NewSample(ta + 2.0 * (tb - ta) / 3.0));
                    } else {
                        // The span before sample j is split as well.
                        Sample zJ = vzNext.back();
                        vzNext.pop_back();
                        // This span gets a new middle sample, so it must be tested again even if
                        // it had passed.
                        vzNext.back().bVerified = false;
                        // For samples at t = 0, 4, 8, 12 with the last span bad, this adds 6
                        // before 8 and the line below adds 10 after it. If the earlier span was
                        // already split, only its last piece is halved here.
                        vzNext.push_back(NewSample(0.5 * (vzNext.back().t + zJ.t)));
                        vzNext.push_back(zJ);
                        vzNext.push_back(NewSample(0.5 * (ta + tb)));
                    }
                }
                vzNext.push_back(vz.back());
                vz.swap(vzNext);
                // On leaving here, samples just added are not fitted; pzLast is still the curve
                // from before the split.
                if (!bSplit || vz.size() <= nBefore || vz.size() > kMaxSamples) {
                    break;
                }
            }
        } catch (...) {
            ax_ErrorPush("CQvUvEdge::CreateUv", 99, "Unknown error.", __FILE__, __LINE__);
            // Once a fit exists the error is only recorded and that curve is used, even if not all
            // its spans were verified.
            if (pzLast == nullptr) {
                throw;
            }
        }
        EvCurve* pzOwn = S_GETCUS(&zBody.m_pool);
        if (pzOwn == nullptr) {
            throw QV_ERR_MEMORY;
        }
        U_CUREMK(pzOwn);
        if (U_CURCOP(pzLast, pzOwn, &zBody.m_pool) != 0) {
            throw QV_ERR_MEMORY;
        }
        // Set only after the copy has succeeded, so a failed copy does not become the cached
        // curve.
        m_pOwnCurve = pzOwn;
        return m_pOwnCurve;
    } catch (...) {
        PassOn("CQvUvEdge::CreateUv", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
