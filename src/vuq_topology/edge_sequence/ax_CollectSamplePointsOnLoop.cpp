/*
 * Turns a loop into one flat array of x, y, z triples by walking its uv-curves in the order
 * ax_GetLoopAllUVc lists them and appending samples of each one's 3D curve. The public function
 * holds the growing table in a CallocBlock and lends its address, capacity and count to the
 * helper, which may move the table as it grows. The outputs get the table only after the last
 * curve has succeeded, so a failure part way leaves them at 0 and null.
 */
#include "vuq_topology/edge_sequence/ax_CollectSamplePointsOnLoop.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>

namespace {

// Blocks from ax_calloc, freed on every way out.
template <typename T>
struct CallocBlock {
    T* p = nullptr;
    CallocBlock() = default;
    CallocBlock(const CallocBlock&) = delete;
    CallocBlock& operator=(const CallocBlock&) = delete;
    ~CallocBlock()
    {
        // ax_free takes the address of a void pointer, so the typed pointer is copied into one
        // first.
        void* pv = p;
        ax_free(&pv);
    }
};

// Owns only the reversed curve made for direction -1. The curve from ax_GetUvc3DCurveGeometryPtr
// is never put here, so it is not freed.
struct CurveCopy {
    NW_CURVE* p = nullptr;
    CurveCopy() = default;
    CurveCopy(const CurveCopy&) = delete;
    CurveCopy& operator=(const CurveCopy&) = delete;
    ~CurveCopy() { nwFreNbs(&p); }
};

// Appends the samples of the uv-curve's edge curve, running as the loop
// does; *pnCapacity and *pnPoint count points.
int st_AddSamplePointsToTable(AX_ELEMENT* pzUvc, int* pnCapacity, int* pnPoint, double** ppdPoint)
{
    static const char* const acName = "st_AddSamplePointsToTable";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvc3DCurveGeometryPtr");
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 12, "ax_getdir");
    CurveCopy zReversed;
    // With -1 the curve runs against the loop, so a reversed copy is sampled. pzCurve then points
    // into zReversed, which must live until the last evaluation.
    if (iDir == -1) {
        if (nwRevNbs(pzCurve, &zReversed.p) != 0 || zReversed.p == nullptr)
            return ax_Fail(acName, 13, "nwRevNbs");
        pzCurve = zReversed.p;
    }
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(acName, 14, "ac_GetNbcOrder");
    int nSample = 0;
    CallocBlock<double> zParam;
    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, iOrder, &nSample, &zParam.p) != 0)
        return ax_Fail(acName, 21, "gm_SamplePointsOnCurve");
    // Room is tested for all nSample points, though a later curve stores one fewer. A lone circle
    // starts with capacity 4; its 13 samples make 0 + 13 >= 4, so the table grows to 26 points, or
    // 78 doubles.
    if (*pnPoint + nSample >= *pnCapacity) {
        const int nNew = 2 * (*pnPoint + nSample);
        void* pv = *ppdPoint;
        if (ax_realloc(3 * static_cast<size_t>(*pnCapacity), sizeof(double), 3 * static_cast<size_t>(nNew), &pv) !=
                0 ||
            pv == nullptr)
            return ax_Fail(acName, 22, "ax_realloc");
        *ppdPoint = static_cast<double*>(pv);
        *pnCapacity = nNew;
    }
    // A later curve starts where the one before ended.
    for (int i = *pnPoint > 0 ? 1 : 0; i < nSample; ++i) {
        if (ax_gtptvc(adTol, 0, zParam.p[i], pzCurve, *ppdPoint + 3 * static_cast<size_t>(*pnPoint), nullptr,
                      nullptr) != 0)
            return ax_Fail(acName, 31, "ax_gtptvc");
        ++*pnPoint;
    }
    return 0;
}

} // namespace

int ax_CollectSamplePointsOnLoop(AX_ELEMENT* pzLoop, int* pnPoint, double** ppdPoint)
{
    static const char* const acName = "ax_CollectSamplePointsOnLoop";
    if (pnPoint == nullptr || ppdPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnPoint = 0;
    *ppdPoint = nullptr;
    int nUvc = 0;
    CallocBlock<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, &zUvc.p) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopAllUVc");
    // A loop without uv-curves is a success, with the outputs already at 0 and null.
    if (nUvc <= 0)
        return 0;
    // Four points per uv-curve is only a starting size; the helper enlarges the table when a curve
    // needs more.
    int nCapacity = 4 * nUvc, nPoint = 0;
    CallocBlock<double> zPoint;
    void* pv = nullptr;
    if (ax_calloc(3 * static_cast<size_t>(nCapacity), sizeof(double), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    zPoint.p = static_cast<double*>(pv);
    for (int i = 0; i < nUvc; ++i)
        if (st_AddSamplePointsToTable(zUvc.p[i], &nCapacity, &nPoint, &zPoint.p) != 0)
            return ax_Fail(acName, 13, "st_AddSamplePointsToTable");
    *pnPoint = nPoint;
    *ppdPoint = zPoint.p;
    // The caller owns the array from here; without this line the destructor would free what was
    // just handed out.
    zPoint.p = nullptr;
    return 0;
}
