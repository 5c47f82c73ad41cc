/*
 * Finds the vector from a surface point to the centre of the cross-section through it: an
 * isoparametric curve is cut out of the surface, a circle is fitted to it, and the surface point
 * is subtracted from the circle's centre. The caller's vector is written last, after the calls
 * that can fail.
 */
#include "vuq_simplify/fillet_intersection/sp_CalcVectorTowardsFilletCenter.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/nf/nf_iso.h"

#include <memory>

namespace {

struct StCurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};

} // namespace

int sp_CalcVectorTowardsFilletCenter(const double adTol[3], NF_SURFACE* pzSurface, int iDirection,
                                     const double adUv[2], double adVector[3])
{
    static const char* const acName = "sp_CalcVectorTowardsFilletCenter";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adTol == nullptr || pzSurface == nullptr || adUv == nullptr || adVector == nullptr)
            AX_RAISE("NULL pointer");
        // Direction 0 holds v fixed (flag 2), direction 1 holds u fixed (flag 1).
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NW_CURVE* pzRaw = nullptr;
        const int iRc = nfNbsUvv(&zTol, iDirection == 0 ? 2 : 1, adUv[0], adUv[1], pzSurface, &pzRaw);
        // Taken over before the code is tested, so a curve handed back along with an error is
        // freed too.
        std::unique_ptr<NW_CURVE, StCurveFree> pzSection(pzRaw);
        if (iRc != 0 || pzSection == nullptr)
            AX_RAISE("nfNbsUvv");
        double dLength = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, pzSection.get(), &dLength) != 0)
            AX_RAISE("ax_CalculateCurveLengthByPassPoints");
        // A section this short is kept apart from the failures: st_CalculateDifferenceAngle turns
        // -1 into the angle 0, but throws on a positive code.
        if (adTol[2] > dLength)
            return -1;
        const double adPair[2] = {adTol[0], adTol[1]};
        double adCentre[3], adU[3], adV[3];
        if (nwClNbCr(adPair, pzSection.get(), adCentre, adU, adV, nullptr, nullptr) != 0)
            AX_RAISE("nwClNbCr");
        double adPoint[3];
        if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
            AX_RAISE("ax_sfvect");
        // Centre (0,0,5) and point (3,0,1) give (-3,0,4), whose length 5 is the distance to the
        // centre.
        for (int k = 0; k < 3; ++k)
            adVector[k] = adCentre[k] - adPoint[k];
        return 0;
    });
}
