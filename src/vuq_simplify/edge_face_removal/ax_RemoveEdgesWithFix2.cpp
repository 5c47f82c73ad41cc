/*
 * Checks the arguments, then answers every valid request as not available; the edges are never
 * read.
 */
#include "vuq_simplify/edge_face_removal/ax_RemoveEdgesWithFix2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveEdgesWithFix2(const double adTol[3], double, int nEdge, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "ax_RemoveEdgesWithFix2";
    // Null tolerances or a null array with a positive count also give 1.
    if (adTol == nullptr || nEdge <= 0 || apzEdge == nullptr)
        return ax_Fail(acName, 1, "err input");
    return AX_NOT_AVAILABLE(acName);
}
