/*
 * Builds a vertex's edge table in two walks over the vertex's ring of edge uses: the first counts
 * the uses whose curve is not degenerate, the second fills one row for each such use. Both walks
 * ask ap_CheckDegenerate, so the row count allocated after the first has to match the rows met in
 * the second. pt_mketab runs count, allocation and fill in that order and hands the table over
 * only when all three succeed. Failures travel up as small codes, and the functions using st_Push
 * add their own message at each level.
 */
#include "vuq_vertex/pt_mketab.h"

#include "vuq_vertex/pt_EvalPntCrvGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

namespace {

// Returns the code it has just pushed, so a caller can report and leave in one return statement.
int st_Push(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

} // namespace

int ap_CheckDegenerate(AX_ELEMENT* pzVxe, int* pbDegenerate)
{
    static const char* const acName = "ap_CheckDegenerate";
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    int iFlag = 0;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 1, "ax_GetVxeEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeCurve");
    // The null output is tested only here, after the edge and curve reads, so a use without an
    // edge still answers 1. Flag values other than 1 are reported as 0.
    if (pbDegenerate == nullptr || ax_GetCurveDegenFlag(pzCurve, &iFlag) != 0)
        return ax_Fail(acName, 3, "ax_GetCurveDegenFlag");
    *pbDegenerate = iFlag == 1 ? 1 : 0;
    return 0;
}

int pt_ctnedg(AX_ELEMENT* pzVertex, int* pnEdge)
{
    static const char* const acName = "pt_ctnedg";
    if (pzVertex == nullptr || pnEdge == nullptr)
        return st_Push(acName, 1, "/pt_ctnedg/  no input vertex ?");
    *pnEdge = 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetVertexFirstVtxEdg(pzVertex, &pzFirst) != 0)
        return st_Push(acName, 2, "/pt_ctnedg/  err in ax_GetVertexFirstVtxEdg()");
    // Counted in a local so that *pnEdge stays 0 when the walk fails part way.
    int n = 0;
    // A null first use skips the loop and gives a successful count of 0. Uses are counted, not
    // distinct edges: a ring of three uses with one degenerate curve gives 2, even if the other
    // two belong to the same edge.
    for (AX_ELEMENT* pzVxe = pzFirst; pzVxe != nullptr;) {
        int bDegenerate = 0;
        if (ap_CheckDegenerate(pzVxe, &bDegenerate) != 0)
            return st_Push(acName, 3, "/pt_ctnedg/  err in ap_CheckDegenerate()");
        if (!bDegenerate)
            ++n;
        if (ax_GetVxeNext(pzVxe, &pzVxe) != 0)
            return st_Push(acName, 2, "/pt_ctnedg/  err in ax_GetVxeNext()");
        // The ring is closed, so coming back to the first use ends the walk; without this test it
        // would go round forever. It has to follow the step, because pzVxe equals pzFirst at the
        // start as well. A chain ending in null is stopped by the loop condition.
        if (pzVxe == pzFirst)
            break;
    }
    *pnEdge = n;
    return 0;
}

int ap_Set1EdgeData(const double adPoint[3], AX_ELEMENT* pzVxe, PT_EDGE_TABLE* pzTable, int iRow)
{
    static const char* const acName = "ap_Set1EdgeData";
    // The row index is checked against the table's own count, so the caller must have allocated
    // the table, with n set, before filling rows.
    if (adPoint == nullptr || pzVxe == nullptr || pzTable == nullptr || iRow < 0 || iRow >= pzTable->n)
        return ax_Fail(acName, 1, "NULL pointer");
    PT_EDGE_ROW& zRow = pzTable->azRow[iRow];
    int iConnection = 0;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return ax_Fail(acName, 2, "ax_GetVxeConnection");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 3, "ax_GetVxeEdge");
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzNurbs = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
        return ax_Fail(acName, 4, "ax_GetEdgeCurve");
    // Gap and nearest point go into locals first. The row is written only after the last call that
    // can fail, so a failing use leaves it unchanged.
    double dGap = 0.0;
    double adNear[3] = {0.0, 0.0, 0.0};
    // The connection goes along with the curve because the gap is taken to the curve end at this
    // vertex, 1 for the start and 2 for the end.
    if (pt_EvalPntCrvGap(adPoint, pzNurbs, iConnection, &dGap, adNear) != 0)
        return ax_Fail(acName, 5, "pt_EvalPntCrvGap");
    zRow.pzEdge = pzEdge;
    zRow.iConnection = iConnection;
    zRow.pzCurve = pzCurve;
    for (int i = 0; i < 3; ++i)
        zRow.adNear[i] = adNear[i];
    zRow.dOldGap = dGap;
    return 0;
}

int pt_stedem(AX_ELEMENT* pzVertex, PT_EDGE_TABLE* pzTable)
{
    static const char* const acName = "pt_stedem";
    if (pzVertex == nullptr)
        return st_Push(acName, 1, "no input vertex ?");
    if (pzTable == nullptr)
        return st_Push(acName, 2, "no input edge table ?");
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
        return st_Push(acName, 3, "Error in ax_GetVertexGeometry().");
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetVertexFirstVtxEdg(pzVertex, &pzFirst) != 0)
        return st_Push(acName, 4, "Error in ax_GetVertexFirstVtxEdg().");
    // Unlike pt_ctnedg, which counts 0 here, an empty ring is an error when filling. pt_mketab has
    // already refused a count of 0 by then.
    if (pzFirst == nullptr)
        return st_Push(acName, 5, "First VtxEdg is NULL");
    // Both the number of rows filled and the index of the next one. Degenerate uses do not advance
    // it, so rows stay contiguous: uses A, degenerate, B fill rows 0 and 1.
    int nFilled = 0;
    double dMax = 0.0;
    for (AX_ELEMENT* pzVxe = pzFirst; pzVxe != nullptr;) {
        int bDegenerate = 0;
        if (ap_CheckDegenerate(pzVxe, &bDegenerate) != 0)
            return st_Push(acName, 6, "Error in pt_CheckVxeEdgeDegen().");
        if (!bDegenerate) {
            // More uses than counted: the table would overflow.
            if (nFilled >= pzTable->n)
                return st_Push(acName, 9, "Internal error.");
            if (ap_Set1EdgeData(adPoint, pzVxe, pzTable, nFilled) != 0)
                return st_Push(acName, 7, "Error in ap_Set1EdgeData().");
            // The maximum is gathered during the fill, starting from 0, which saves a second pass
            // over the rows.
            if (pzTable->azRow[nFilled].dOldGap > dMax)
                dMax = pzTable->azRow[nFilled].dOldGap;
            ++nFilled;
        }
        if (ax_GetVxeNext(pzVxe, &pzVxe) != 0)
            return st_Push(acName, 8, "Error in ax_GetVxeNext().");
        if (pzVxe == pzFirst)
            break;
    }
    // Too few uses are as wrong as too many, since the last rows would then hold no edge data
    // although n counts them.
    if (nFilled != pzTable->n)
        return st_Push(acName, 9, "Internal error.");
    pzTable->dOldMax = dMax;
    return 0;
}

int pt_mketab(AX_ELEMENT* pzVertex, PT_EDGE_TABLE** ppzTable)
{
    static const char* const acName = "pt_mketab";
    if (pzVertex == nullptr || ppzTable == nullptr)
        return st_Push(acName, 1, "/pt_mketab/  no input Vertex ?");
    *ppzTable = nullptr;
    int n = 0;
    if (pt_ctnedg(pzVertex, &n) != 0)
        return st_Push(acName, 2, "/pt_mketab/  err in pt_ctnedg()");
    // A vertex whose uses are all degenerate ends here too, so a table that is handed out has at
    // least one row.
    if (n <= 0)
        return st_Push(acName, 3, "/pt_mketab/  no. of edges is too small.");
    PT_EDGE_TABLE* pzTable = nullptr;
    if (pt_alcetb(n, &pzTable) != 0)
        return st_Push(acName, 4, "/pt_mketab/  err in pt_alcetb()");
    // The table is still owned here until the fill succeeds. On failure it is freed, and the
    // caller's pointer keeps the null set at the start.
    if (pt_stedem(pzVertex, pzTable) != 0) {
        pt_FreeEdgeTable(&pzTable);
        return st_Push(acName, 5, "/pt_mketab/  err in pt_stedem()");
    }
    *ppzTable = pzTable;
    return 0;
}
