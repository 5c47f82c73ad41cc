/*
 * Offers four entry points for the curvature check across an edge, each a thinner signature over
 * the next. The calls run from the plain form through ax_CheckG2BetweenFaces2, or from the radius
 * form directly, into ax_CheckG2BetweenFaces3. That one prepares the pair of faces at the edge
 * with the tolerances and returns the code of that preparation.
 */
#include "vuq_element/ax_CheckG2BetweenFaces.h"

#include "vuq_element/st_FacePairCheck.h"

#include "mox_utility/base/KxuGuard.h"

namespace {
enum : int { AX_G2_FAILED = 99 };
const double AX_PI = 3.14159265358979323846;
} // namespace

int ax_CheckG2BetweenFaces3(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                            double dRadiusBound, int* pbFail, double* pdMinParam, double* pdMinDiff,
                            double* adMinCurvature, double* pdMaxParam, double* pdMaxDiff, double* adMaxCurvature,
                            int* pbWithinRadius)
{
    static const char* const acName = "ax_CheckG2BetweenFaces3";
    (void)adSettings, (void)iMode, (void)dRadiusBound, (void)pbFail, (void)pdMinParam, (void)pdMinDiff;
    (void)adMinCurvature, (void)pdMaxParam, (void)pdMaxDiff, (void)adMaxCurvature, (void)pbWithinRadius;
    // The guard turns an exception from the preparation into 99, so none reaches the caller.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_G2_FAILED), [&] {
        vuq::st_FacePair zPair;
        return vuq::st_PrepareFacePair(acName, pzEdge, false, adTol, &zPair);
    });
}

int ax_CheckG2BetweenFacesRadius(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                                 double dRadiusBound, int* pbFail, double* pdMinParam, double* pdMinDiff,
                                 double* pdMaxParam, double* pdMaxDiff, int* pbWithinRadius)
{
    // This form has no curvature outputs, so both curvature arrays go down as null.
    return ax_CheckG2BetweenFaces3(adTol, adSettings, pzEdge, iMode, dRadiusBound, pbFail, pdMinParam, pdMinDiff,
                                   nullptr, pdMaxParam, pdMaxDiff, nullptr, pbWithinRadius);
}

int ax_CheckG2BetweenFaces2(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                            int* pbFail, double* pdMinParam, double* pdMinDiff, double* pdMaxParam, double* pdMaxDiff)
{
    // No radius question is asked here: the bound goes down as -1.0 and its answer pointer as
    // null.
    return ax_CheckG2BetweenFaces3(adTol, adSettings, pzEdge, iMode, -1.0, pbFail, pdMinParam, pdMinDiff, nullptr,
                                   pdMaxParam, pdMaxDiff, nullptr, nullptr);
}

int ax_CheckG2BetweenFaces(const double adTol[3], double dAngleTolDegree, AX_ELEMENT* pzEdge, double* pdMinParam,
                           double* pdMinDiff, double* pdMaxParam, double* pdMaxDiff)
{
    // The third tolerance doubles as the first setting, with 0.0 in its place when no tolerances
    // are given. The angle changes from degrees to radians, so 90 becomes about 1.5708.
    const double adSettings[2] = {adTol != nullptr ? adTol[2] : 0.0, dAngleTolDegree * AX_PI / 180.0};
    return ax_CheckG2BetweenFaces2(adTol, adSettings, pzEdge, 0, nullptr, pdMinParam, pdMinDiff, pdMaxParam,
                                   pdMaxDiff);
}
