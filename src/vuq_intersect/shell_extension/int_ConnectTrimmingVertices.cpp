/*
 * Builds the curve of a trimming edge as a chain of curves, each made from the one before:
 * interpolation of the passing points, start moved to the first vertex, end moved to the second,
 * projection onto the surface, and a last correction of the ends. Each stage sits in its own Curve
 * holder, so a failure at any stage frees what was built so far. Only the last curve can leave the
 * function.
 */
#include "vuq_intersect/shell_extension/int_ConnectTrimmingVertices.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"
#include "vuq_intersect/shell_extension/int_ShellExtUtilities.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_QVector.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/ftCvPtF6.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

// A curve freed on every way out unless released.
struct Curve {
    NW_CURVE* p = nullptr;
    Curve() = default;
    // Copying is ruled out because two holders of one record would both free it.
    Curve(const Curve&) = delete;
    Curve& operator=(const Curve&) = delete;
    ~Curve() { Reset(nullptr); }
    void Reset(NW_CURVE* q)
    {
        if (p != nullptr)
            nwFreNbs(&p);
        p = q;
    }
    // Hands the record to the caller, who must free it; the emptied holder then frees nothing.
    NW_CURVE* Release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
};

} // namespace

int int_ConnectTrimmingVertices(const double adTol[3], double dDist, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex1,
                                AX_ELEMENT* pzVertex2, QVector* pzPoints, NW_CURVE** ppzOut)
{
    static const char* const NAME = "int_ConnectTrimmingVertices";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 15, "ax_GetFaceSurfGeometryPtr");
    double adP1[3], adP2[3];
    if (ax_GetVertexGeometry(pzVertex1, adP1) != 0)
        return ax_Fail(NAME, 25, "ax_GetVertexGeometry");
    if (ax_GetVertexGeometry(pzVertex2, adP2) != 0)
        return ax_Fail(NAME, 35, "ax_GetVertexGeometry");

    int n = 0;
    if (pzPoints == nullptr || ax_QVectorSize(pzPoints, &n) != 0)
        return ax_Fail(NAME, 45, "ax_QVectorSize");
    // A negative count is treated as zero, so the size conversion cannot wrap to a huge value.
    std::vector<double> vdPoints(3 * static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i)
        if (ax_QVectorGet(pzPoints, i, &vdPoints[3 * static_cast<size_t>(i)]) != 0)
            return ax_Fail(NAME, 45, "ax_QVectorGet");
    Curve zCurve;
    // Four points are the least for a cubic. Below that the order equals the count, so 2 points
    // give order 2 and 3 points give order 3, both raised to 4 afterwards.
    const bool bCubic = n >= 4;
    if (gm_InterpolPntsByBsplineCrv(adTol, vdPoints.data(), n, bCubic ? GM_INTERPOL_CUBIC_BESSEL : GM_INTERPOL_GENERAL,
                                    bCubic ? 4 : n, &zCurve.p) != 0 ||
        zCurve.p == nullptr)
        return ax_Fail(NAME, 45, "gm_InterpolPntsByBsplineCrv");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The call gets the address of the holder's pointer, so whatever record it leaves there is
    // still freed by zCurve.
    if (zCurve.p->mord < 4 && nwDupNbs(&zTol, 4, &zCurve.p) != 0)
        return ax_Fail(NAME, 55, "nwDupNbs");

    Curve zStart, zBoth;
    // The ends are moved one after the other: the second call works on the result of the first, so
    // zBoth carries both changes.
    if (ftCvPtF6(zCurve.p, 1, adP1, 0, 0, &zTol, &zStart.p) != 0 || zStart.p == nullptr)
        return ax_Fail(NAME, 65, "ftCvPtF6");
    if (ftCvPtF6(zStart.p, 2, adP2, 0, 0, &zTol, &zBoth.p) != 0 || zBoth.p == nullptr)
        return ax_Fail(NAME, 75, "ftCvPtF6");
    // The order is read again because zBoth is a newly made record, and the projection should
    // start from at least order 4.
    int iOrder = 0;
    if (ac_GetNbcOrder(zBoth.p, &iOrder) != 0)
        return ax_Fail(NAME, 80, "ac_GetNbcOrder");
    if (iOrder < 4 && nwDupNbs(&zTol, 4, &zBoth.p) != 0)
        return ax_Fail(NAME, 85, "nwDupNbs");

    Curve zProjected;
    if (gm_ProjectCrvOntoSrf(adTol, zBoth.p, pzSurface, nullptr, &zProjected.p) != 0 || zProjected.p == nullptr)
        return ax_Fail(NAME, 95, "gm_ProjectCrvOntoSrf");
    // Projection can pull the ends off the vertices, so they are compared with adP1 and adP2 once
    // more.
    Curve zFitted;
    if (int_FitCrvIfNeed(adTol, dDist, zProjected.p, adP1, adP2, &zFitted.p) != 0)
        return ax_Fail(NAME, 105, "int_FitCrvIfNeed");
    // With a null ppzOut the whole construction still runs and reports its code, and the holder
    // frees the result.
    if (ppzOut != nullptr)
        *ppzOut = zFitted.Release();
    return 0;
}
