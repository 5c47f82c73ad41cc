/*
 * Forwards both overloads to hl_FitFaceSurfToEdges3 with a null projection uv-curve; the shorter
 * one also passes null for both gaps, which are then not written.
 */
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges.h"

#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges3.h"

int hl_FitFaceSurfToEdges(AX_ELEMENT* pzFace, int iKeepG1, int* pbChanged, double* pdGapBefore, double* pdGapAfter)
{
    return hl_FitFaceSurfToEdges3(pzFace, nullptr, iKeepG1, pbChanged, pdGapBefore, pdGapAfter);
}

int hl_FitFaceSurfToEdges(AX_ELEMENT* pzFace, int iKeepG1, int* pbChanged)
{
    return hl_FitFaceSurfToEdges3(pzFace, nullptr, iKeepG1, pbChanged, nullptr, nullptr);
}
