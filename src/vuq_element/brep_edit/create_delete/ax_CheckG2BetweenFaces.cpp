/*
 * Checks how well the curvature of the two faces at an edge agrees. The entry points form a chain:
 * the degree form builds its settings and calls the mode form, which, like the radius form, calls
 * the full form, where the work is done. That one fills a face pair through the shared preparation
 * and hands its curve, surfaces and start parameters to the geometry check. Outputs that a shorter
 * form does not offer travel down the chain as null pointers.
 */
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_FacePairCheck.h"

#include "vuq_geometry/interface/query/surface/gm_CheckG2BetweenSurfaces.h"

#include "mox_utility/base/KxuGuard.h"

namespace {
enum : int { AX_G2_CHECK = 32, AX_G2_FAILED = 99 };
const double AX_PI = 3.14159265358979323846;
} // namespace

int ax_CheckG2BetweenFaces3(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                            double dRadiusBound, int* pbFail, double* pdMinParam, double* pdMinDiff,
                            double* adMinCurvature, double* pdMaxParam, double* pdMaxDiff, double* adMaxCurvature,
                            int* pbWithinRadius)
{
    static const char* const acName = "ax_CheckG2BetweenFaces3";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_G2_FAILED), [&] {
        // The check below reads its curve, surfaces and start parameters from zPair, so the pair
        // has to live until that call has returned.
        vuq::st_FacePair zPair;
        // Codes of the preparation, -1 for a non-manifold edge included, go back unchanged; acName
        // makes its log entry appear under this function.
        if (const int iRc = vuq::st_PrepareFacePair(acName, pzEdge, false, adTol, &zPair))
            return iRc;
        // Only a check that could not be carried out becomes 32. A curvature jump is a result, not
        // an error: a plane tangent to a cylinder of radius 2 returns 0 with a largest difference
        // of 2.0.
        if (gm_CheckG2BetweenSurfaces3(adTol, adSettings, zPair.pzEdgeCurve, zPair.apzSurface[0], zPair.apzSurface[1],
                                       iMode, dRadiusBound, zPair.aadStart[0], zPair.aadStart[1], pbFail, pdMinParam,
                                       pdMinDiff, adMinCurvature, pdMaxParam, pdMaxDiff, adMaxCurvature,
                                       pbWithinRadius) != 0)
            return ax_Fail(acName, AX_G2_CHECK, "gm_CheckG2BetweenSurfaces3");
        return 0;
    });
}

int ax_CheckG2BetweenFacesRadius(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                                 double dRadiusBound, int* pbFail, double* pdMinParam, double* pdMinDiff,
                                 double* pdMaxParam, double* pdMaxDiff, int* pbWithinRadius)
{
    return ax_CheckG2BetweenFaces3(adTol, adSettings, pzEdge, iMode, dRadiusBound, pbFail, pdMinParam, pdMinDiff,
                                   nullptr, pdMaxParam, pdMaxDiff, nullptr, pbWithinRadius);
}

int ax_CheckG2BetweenFaces2(const double adTol[3], const double adSettings[2], AX_ELEMENT* pzEdge, int iMode,
                            int* pbFail, double* pdMinParam, double* pdMinDiff, double* pdMaxParam, double* pdMaxDiff)
{
    return ax_CheckG2BetweenFaces3(adTol, adSettings, pzEdge, iMode, -1.0, pbFail, pdMinParam, pdMinDiff, nullptr,
                                   pdMaxParam, pdMaxDiff, nullptr, nullptr);
}

int ax_CheckG2BetweenFaces(const double adTol[3], double dAngleTolDegree, AX_ELEMENT* pzEdge, double* pdMinParam,
                           double* pdMinDiff, double* pdMaxParam, double* pdMaxDiff)
{
    // A null adTol gives a distance tolerance of 0.0 here instead of being read, and is still
    // passed on as it is. An angle of 1 degree becomes about 0.01745 radians.
    const double adSettings[2] = {adTol != nullptr ? adTol[2] : 0.0, dAngleTolDegree * AX_PI / 180.0};
    return ax_CheckG2BetweenFaces2(adTol, adSettings, pzEdge, 0, nullptr, pdMinParam, pdMinDiff, pdMaxParam,
                                   pdMaxDiff);
}
