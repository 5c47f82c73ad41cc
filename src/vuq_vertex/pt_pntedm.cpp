/*
 * Computes a vertex point from the edge table alone, for one row or for three and more. pt_pnted1
 * copies the stored nearest point; pt_pntedm rates each row's nearest point by its distance to the
 * other curves, then averages. It checks all rows first, then computes the gap sums, and blends
 * last, so a bad row stops it before any gap is evaluated. The caller's point is written at the
 * very end.
 */
#include "vuq_vertex/pt_pntedm.h"

#include "vuq_vertex/pt_EvalPntCrvGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

namespace {

// The work arrays, freed on every path.
struct st_Work {
    // Null until allocated, so that after an early return the destructor hands on only null or
    // memory owned here.
    NW_CURVE** apzCurve = nullptr;
    double* adWeight = nullptr;
    int* aiExact = nullptr;
    ~st_Work()
    {
        // ax_free takes the address of a void pointer, so each typed pointer goes through pv.
        void* pv = apzCurve;
        ax_free(&pv);
        pv = adWeight;
        ax_free(&pv);
        pv = aiExact;
        ax_free(&pv);
    }
};

template <class T>
bool st_Allocate(int n, T** pp)
{
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    *pp = static_cast<T*>(pv);
    return true;
}

} // namespace

int pt_pnted1(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    static const char* const acName = "pt_pnted1";
    if (pzTable == nullptr || adPoint == nullptr) {
        erPush(acName, 1, "/pt_pnted1/  no input edge table ?");
        return 1;
    }
    if (pzTable->n != 1) {
        erPush(acName, 2, "/pt_pnted1/  no. of edges if wrong.");
        return 2;
    }
    // The nearest point alone is copied, but a row without a curve is refused as one not properly
    // filled.
    if (pzTable->azRow[0].pzCurve == nullptr) {
        erPush(acName, 3, "/pt_pnted1/  can not get curve pointer.");
        return 3;
    }
    for (int i = 0; i < 3; ++i)
        adPoint[i] = pzTable->azRow[0].adNear[i];
    return 0;
}

int pt_pntedm(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    static const char* const acName = "pt_pntedm";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetModelCalcTolerances");
    if (pzTable == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 2, "No Edge");
    const int n = pzTable->n;
    if (n < 3)
        return ax_Fail(acName, 3, "Unsuitable number of Edges");
    st_Work zWork;
    if (!st_Allocate(n, &zWork.apzCurve))
        return ax_Fail(acName, 4, "ax_calloc");
    if (!st_Allocate(n, &zWork.adWeight))
        return ax_Fail(acName, 5, "ax_calloc");
    if (!st_Allocate(n, &zWork.aiExact))
        return ax_Fail(acName, 6, "ax_calloc");
    // All rows are checked before any is weighed, because the sum for row 0 already reads the
    // curves and connections of the rows after it.
    for (int i = 0; i < n; ++i) {
        const PT_EDGE_ROW& zRow = pzTable->azRow[i];
        if (zRow.pzCurve == nullptr)
            return ax_Fail(acName, 7, "NULL Edge-Curve Pointer");
        if (ax_GetCurveGeometryPtr(zRow.pzCurve, &zWork.apzCurve[i]) != 0 || zWork.apzCurve[i] == nullptr)
            return ax_Fail(acName, 8, "ax_GetCurveGeometryPtr");
        if (zRow.iConnection != 1 && zRow.iConnection != 2)
            return ax_Fail(acName, 10, "NULL Edge-Vertex Connection");
    }
    // One small limit serves twice: for a gap sum too small to divide by, and for a weight sum too
    // small to divide by.
    const double dUnderflow = adTol[1];
    int nExact = 0;
    double dSum = 0.0;
    for (int i = 0; i < n; ++i) {
        double s = 0.0;
        for (int j = 0; j < n; ++j) {
            // A row's distance to its own curve says nothing about how well it fits the others.
            // Four rows thus take 4 x 3 = 12 evaluations.
            if (j == i)
                continue;
            double dGap = 0.0;
            if (pt_EvalPntCrvGap(pzTable->azRow[i].adNear, zWork.apzCurve[j], pzTable->azRow[j].iConnection, &dGap,
                                 nullptr) != 0)
                return ax_Fail(acName, 11, "pt_EvalPntCrvGap");
            s += dGap;
        }
        // Dividing by such a sum would give a huge or infinite weight, so the row is listed as
        // exact instead. aiExact is filled from the front, and its first nExact entries are row
        // indices.
        if (s < dUnderflow) {
            zWork.adWeight[i] = 0.0;
            zWork.aiExact[nExact++] = i;
        } else {
            zWork.adWeight[i] = 1.0 / s;
            dSum += zWork.adWeight[i];
        }
    }
    double adOut[3] = {0.0, 0.0, 0.0};
    // A single exact row is enough to shut out all weighted ones; several exact rows share
    // equally.
    if (nExact > 0) {
        for (int k = 0; k < nExact; ++k)
            for (int c = 0; c < 3; ++c)
                adOut[c] += pzTable->azRow[zWork.aiExact[k]].adNear[c] / nExact;
    } else {
        // Happens when the gaps are so large that their reciprocals nearly vanish, and the shares
        // below would lose their meaning.
        if (dSum < dUnderflow)
            return ax_Fail(acName, 12, "Too Far Point");
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
                adOut[c] += zWork.adWeight[i] / dSum * pzTable->azRow[i].adNear[c];
    }
    for (int c = 0; c < 3; ++c)
        adPoint[c] = adOut[c];
    return 0;
}
