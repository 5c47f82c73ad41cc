// Recognition of surfaces of revolution: profile, axis and sweep.
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_curve_analysis.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/evaluation/ev_surface_split.h"

#include <cmath>
#include <vector>

namespace QvTess {

namespace {

// Decides whether a patch is a surface of revolution by testing its iso curves, and hands back the
// profile, axis and sweep. RecogniseDirection samples the curves of one direction, averages the
// centres, axes and sweeps of the arcs it finds, then holds each arc against that average.
// CQvFace::GetRevolutionSur runs it for the curves along u and, on kOtherDirection, for those
// along v. kNo ends the search at once: it stands for a failed call or a patch where every sampled
// curve collapsed.
enum class Recognised { kYes, kNo, kOtherDirection };

struct Revolution {
    EvPoint3 zCentre{0, 0, 0};
    EvPoint3 zAxis{0, 0, 0};
    double dSweep = 0.0;
};

// Samples the iso curves of direction iDir (1: curves along u at v
// values) over the knot spans of the other direction and checks that they
// are arcs about one axis with one sweep.
Recognised RecogniseDirection(const EvSurface* pzPatch, double dTol, int16_t iDir, Revolution* pzOut,
                              EvBlockPool* pzScratch)
{
    const EvKnotVector* pzAcross = (iDir == 1) ? pzPatch->pzKnotV : pzPatch->pzKnotU;
    const int32_t p = (iDir == 1) ? pzPatch->pv : pzPatch->pu;
    const double* W = pzAcross->adKnot;
    const int32_t m = pzAcross->m;
    std::vector<EvPoint3> vzCentre, vzAxis;
    std::vector<double> vdSweep;
    EvCurve* pzIso = S_GETCUS(pzScratch);
    if (pzIso == nullptr) {
        return Recognised::kNo;
    }
    U_CUREMK(pzIso);  // sized by the first extraction, reused by the others
    // A span is sampled at 2p + 1 values, ends included: p = 2 on [0, 0.5] gives 0, 0.125, 0.25,
    // 0.375 and 0.5. Later spans start at k = 1, because their first value is the previous span's
    // end. Degree 0 still gets one step, since nSteps is a divisor below.
    const int32_t nSteps = (p < 1) ? 1 : 2 * p;
    bool bFirstSpan = true;
    for (int32_t i = p; i < m - p; ++i) {
        const double a = W[i], b = W[i + 1];
        if (!(b > a)) {
            continue;
        }
        for (int32_t k = bFirstSpan ? 0 : 1; k <= nSteps; ++k) {
            const double x = (k == nSteps) ? b : a + (b - a) * k / nSteps;
            if (N_TOOSCX(pzPatch, x, iDir, pzIso, pzScratch) != 0) {
                return Recognised::kNo;
            }
            if (N_CURDGN(pzIso) != 0) {
                continue;  // a pole
            }
            EvCurveType zType;
            if (N_CURTYP(pzIso, dTol, &zType) != 0 || zType.iKind != EV_KIND_ARC) {
                return Recognised::kOtherDirection;
            }
            vzCentre.push_back(zType.zCentre);
            vzAxis.push_back(zType.zAxis);
            vdSweep.push_back(zType.dAngle);
        }
        bFirstSpan = false;
    }
    if (vzCentre.empty()) {
        return Recognised::kNo;
    }
    const double dInv = 1.0 / static_cast<double>(vzCentre.size());
    Revolution zAvg;
    for (size_t k = 0; k < vzCentre.size(); ++k) {
        zAvg.zCentre = EvAdd(zAvg.zCentre, vzCentre[k]);
        zAvg.zAxis = EvAdd(zAvg.zAxis, vzAxis[k]);
        zAvg.dSweep += vdSweep[k];
    }
    zAvg.zCentre = EvScale(dInv, zAvg.zCentre);
    zAvg.zAxis = EvScale(dInv, zAvg.zAxis);
    zAvg.dSweep *= dInv;
    // Axes that point opposite ways cancel: +z and -z average to zero, which gives the line below
    // no direction.
    if (EvLength(zAvg.zAxis) < dTol) {
        return Recognised::kOtherDirection;
    }
    const EvLine zAxisLine{zAvg.zCentre, zAvg.zAxis, 0};
    for (size_t k = 0; k < vzCentre.size(); ++k) {
        double dDist = 0.0;
        if (G_DISPLN(&zAxisLine, &vzCentre[k], &dDist) != 0) {
            return Recognised::kNo;
        }
        // Circles of a revolution may sit at different heights, so a centre is measured against
        // the axis line and not against the mean centre. The same dTol bounds a length, an axis
        // difference and a sweep in degrees: sweeps of 90 and 60 average 75 and miss it by 15.
        if (dDist > dTol || EvDistance(vzAxis[k], zAvg.zAxis) > dTol ||
            std::fabs(vdSweep[k] - zAvg.dSweep) > dTol) {
            return Recognised::kOtherDirection;
        }
    }
    *pzOut = zAvg;
    return Recognised::kYes;
}

}  // namespace

// The record does not say which direction turns, so both are tried: first
// the curves along u, then those along v.
int16_t CQvFace::GetRevolutionSur(const EvSurface* pzPatch, double dTol, EvCurve** ppzProfile,
                                  EvPoint3* pzAxisPoint, EvPoint3* pzAxisDir, double* pdSweep, int32_t* piDir,
                                  EvBlockPool* pzPool)
{
    try {
        *ppzProfile = nullptr;
        *pdSweep = 0.0;
        *pzAxisPoint = {0, 0, 0};
        *pzAxisDir = {0, 0, 0};
        // Holds the sampled curves of both trials; the profile is taken from pzPool instead,
        // because the caller keeps it.
        EvScopedPool zScratch;
        for (int16_t iDir = 1; iDir <= 2; ++iDir) {
            Revolution zRev;
            const Recognised eRes = RecogniseDirection(pzPatch, dTol, iDir, &zRev, zScratch.Get());
            if (eRes == Recognised::kNo || (eRes == Recognised::kOtherDirection && iDir == 2)) {
                return 1;
            }
            if (eRes == Recognised::kOtherDirection) {
                continue;
            }
            // The profile runs across the circles at the first knot.
            EvCurve* pzProfile = S_GETCUS(pzPool);
            if (pzProfile == nullptr) {
                return 1;
            }
            U_CUREMK(pzProfile);
            // 3 - iDir swaps the two direction codes: for iDir = 1 the profile is the curve along
            // v at the first u knot. The results are stored only once this extraction succeeds, so
            // a refusal leaves the null profile and zero sweep set on entry, and *piDir unwritten.
            const double x = (iDir == 1) ? pzPatch->pzKnotU->adKnot[0] : pzPatch->pzKnotV->adKnot[0];
            if (N_TOOSCX(pzPatch, x, static_cast<int16_t>(3 - iDir), pzProfile, pzPool) != 0) {
                return 1;
            }
            *ppzProfile = pzProfile;
            *pdSweep = zRev.dSweep;
            *pzAxisPoint = zRev.zCentre;
            *pzAxisDir = zRev.zAxis;
            *piDir = iDir;
            return 0;
        }
        return 1;
    } catch (...) {
        PassOn("CQvFace::GetRevolutionSur", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
