/*
 * Estimates the width of a face's surface from its boundary curves: the longest one that counts,
 * times 1.5. Boundaries flagged as degenerate are set aside in a first pass and measured in a
 * second one if the first found no other.
 */
#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <vector>

namespace {
// A pole code of a direction: 1 at its start, 2 at its end, 3 at both.
constexpr int ST_POLES_AT_BOTH_ENDS = 3;
}  // namespace

int sp_CalcWidthOfNbf(const double adTol[3], AX_ELEMENT* pzFace, int iDirection, double* pdWidth)
{
    static const char* const acName = "sp_CalcWidthOfNbf";
    if (pdWidth == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    std::vector<int> viBoundary;
    if (iDirection == 0 || iDirection == 1) {
        int iUPole = 0, iVPole = 0;
        if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
            return ax_Fail(acName, 12, "gm_CheckNbfPole");
        // Direction 0 would measure boundaries 3 and 4, which run at constant v. With poles at
        // both ends of v both have shrunk to points, so the width is 0 and no curve needs reading.
        // Direction 1 does the same with u and boundaries 1 and 2.
        if ((iDirection == 0 ? iVPole : iUPole) == ST_POLES_AT_BOTH_ENDS) {
            *pdWidth = 0.0;
            return 0;
        }
        viBoundary = iDirection == 0 ? std::vector<int>{3, 4} : std::vector<int>{1, 2};
    } else {
        viBoundary = {1, 2, 3, 4};
    }
    // Negative means that no boundary has been measured yet; a length of 0 would already count as
    // a result.
    double dLongest = -1.0;
    std::vector<NW_CURVE*> vpzSmall;
    for (int iWhich : viBoundary) {
        NW_CURVE* pzCurve = nullptr;
        int bDegenerate = 0;
        if (ac_GetNbfBndCrv(pzSurface, iWhich, &pzCurve, &bDegenerate) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 21, "ac_GetNbfBndCrv");
        if (bDegenerate) {
            vpzSmall.push_back(pzCurve);
            continue;
        }
        double dLength = 0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength) != 0)
            return ax_Fail(acName, 22, "ax_CalculateCurveLengthByPassPoints");
        // Lengths 2 and 3 leave 3 here, for a width of 4.5.
        if (dLength > dLongest)
            dLongest = dLength;
    }
    // "Degenerate" is a fixed box size: a surface narrower than it, whose
    // boundaries that way are all so flagged, still has a width when they
    // have a length.
    if (dLongest < 0.0) {
        double dSmall = 0.0;
        for (NW_CURVE* pzCurve : vpzSmall) {
            double dLength = 0;
            if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength) != 0)
                return ax_Fail(acName, 22, "ax_CalculateCurveLengthByPassPoints");
            dSmall = std::max(dSmall, dLength);
        }
        // Lengths within the tolerance do not count as a width; dLongest then stays negative and
        // the call ends with 21.
        if (dSmall > adTol[1])
            dLongest = dSmall;
    }
    *pdWidth = dLongest * 1.5;
    if (dLongest < 0.0)
        return ax_Fail(acName, 21, "Strange surface shape");
    return 0;
}
