/*
 * Asks int_SsiNormalAndTangentVectors for the normals and cosine alone, passing null for the two
 * outputs ahead of each normal, and returns its code unchanged.
 */
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"

#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

int int_SsiNormVecs(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv1[2],
                    const double adUv2[2], double adNormal1[3], double adNormal2[3], double* pdCos)
{
    return int_SsiNormalAndTangentVectors(adTol, pzSurf1, pzSurf2, adUv1, adUv2, nullptr, nullptr, adNormal1,
                                          nullptr, nullptr, adNormal2, pdCos);
}
