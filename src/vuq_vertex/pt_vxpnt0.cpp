/*
 * Computes a candidate position for a vertex and grades it, trying the face-based way first and
 * the edge-based way when no face takes part. One edge table serves the whole call, while each
 * face attempt has its own face table and its own proposal. Depending on the model's flag the
 * first attempt may leave faces out, and an unsettled or poor result then leads to a second
 * attempt with them. The caller's point is written only once a proposal has been chosen.
 */
#include "vuq_vertex/pt_vxpnt0.h"

#include "vuq_vertex/pt_VertexTables.h"
#include "vuq_vertex/pt_ckgaps.h"
#include "vuq_vertex/pt_mketab.h"
#include "vuq_vertex/pt_mkftab.h"
#include "vuq_vertex/pt_pntfc.h"
#include "vuq_vertex/pt_ptfcw.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_tol_scope.h"

namespace {

// The start value -1 of iNew lies outside 0 and 1, so a proposal whose flag was not set is
// rejected by st_Validate.
struct st_Proposal {
    double adPoint[3] = {0.0, 0.0, 0.0};
    int iNew = -1;
    int iWGood = 0;
    int iSGood = 0;
};

// Both tables of one attempt, freed on every path.
struct st_Tables {
    PT_EDGE_TABLE* pzEdges = nullptr;
    PT_FACE_TABLE* pzFaces = nullptr;
    ~st_Tables() { pt_FreeFaceTable(&pzFaces); }
};

// Guards the caller from flags outside their ranges; its codes are positive, so they cannot be
// mistaken for the -1 of an unsettled computation.
int st_Validate(const char* acName, const st_Proposal& z)
{
    if (z.iNew != 0 && z.iNew != 1)
        return ax_Fail(acName, 11, "newflg is not valid");
    if (z.iWGood < -1 || z.iWGood > 1)
        return ax_Fail(acName, 12, "wgood is not valid");
    if (z.iSGood < -1 || z.iSGood > 1)
        return ax_Fail(acName, 13, "sgood is not valid");
    return 0;
}

} // namespace

// Records the vertex-surface gap of the face row when none is stored, from
// the vertex's stored point.
static int st_MarkVtxSurfGapInVuq(AX_ELEMENT* pzVertex, const PT_FACE_TABLE* pzFaces, int iRow)
{
    static const char* const acName = "st_MarkVtxSurfGapInVuq";
    const PT_FACE_ROW& zRow = pzFaces->azRow[iRow];
    int bFound = 0;
    if (ax_GetVertexSurfGap(pzVertex, zRow.pzFace, &bFound, nullptr, nullptr) != 0)
        return ax_Fail(acName, 1, "ax_GetVertexSurfGap");
    // A stored gap is kept as it is, so a second attempt adds gaps only for faces the first one
    // did not record.
    if (bFound)
        return 0;
    // The measure is the vertex as stored, not the proposal: a cube corner raised by 0.02 records
    // 0.02 even though the proposed point is back on the corner.
    double adVertex[3];
    if (ax_GetVertexGeometry(pzVertex, adVertex) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexGeometry");
    NF_SURFACE* pz = nullptr;
    if (ax_GetSurfGeometryPtr(zRow.pzSurface, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 12, "ax_GetSurfGeometryPtr");
    double adUv[2] = {0.0, 0.0}, dGap = 0.0;
    if (gm_SfPrp1(pz, adVertex, zRow.uNew, zRow.vNew, nullptr, &adUv[0], &adUv[1], &dGap, nullptr) != 0)
        return ax_Fail(acName, 13, "gm_SfPrp1");
    if (ax_MarkVtxSurfGap(pzVertex, zRow.pzFace, dGap, adUv, nullptr) != 0)
        return ax_Fail(acName, 14, "ax_MarkVtxSurfGap");
    return 0;
}

// Runs the steps in a fixed order: the point first, then its gaps in both tables, then the flags.
// An unsettled point returns -1 without logging, before any gap is recorded, so the caller can
// still retry.
static int st_EvaluatePointFace(AX_ELEMENT* pzVertex, PT_EDGE_TABLE* pzEdges, PT_FACE_TABLE* pzFaces,
                                st_Proposal* pz)
{
    static const char* const acName = "st_EvaluatePointFace";
    const int iRc = pt_calpts(pzEdges, pzFaces, pz->adPoint);
    if (iRc == -1)
        return -1;
    if (iRc != 0)
        return ax_Fail(acName, 1, "pt_calpts");
    if (pt_ckgaps(pz->adPoint, pzEdges, pzFaces) != 0)
        return ax_Fail(acName, 2, "pt_ckgaps");
    for (int i = 0; i < pzFaces->n; ++i)
        if (st_MarkVtxSurfGapInVuq(pzVertex, pzFaces, i) != 0)
            return ax_Fail(acName, 3, "st_MarkVtxSurfGapInVuq");
    if (pt_stflgs(pzVertex, pz->adPoint, pzEdges, pzFaces, &pz->iNew, &pz->iWGood, &pz->iSGood) != 0)
        return ax_Fail(acName, 4, "pt_stflgs");
    return st_Validate(acName, *pz);
}

// The counterpart without faces: it records no vertex-surface gaps and has no -1 result, so any
// nonzero code is a failure.
static int st_EvaluatePointWire(AX_ELEMENT* pzVertex, PT_EDGE_TABLE* pzEdges, st_Proposal* pz)
{
    static const char* const acName = "st_EvaluatePointWire";
    if (pt_calptw(pzEdges, pz->adPoint) != 0)
        return ax_Fail(acName, 1, "pt_calptw");
    if (pt_ckgapw(pz->adPoint, pzEdges) != 0)
        return ax_Fail(acName, 2, "pt_ckgapw");
    if (pt_stflgw(pzVertex, pz->adPoint, pzEdges, &pz->iNew, &pz->iWGood, &pz->iSGood) != 0)
        return ax_Fail(acName, 3, "pt_stflgw");
    return st_Validate(acName, *pz);
}

int pt_vxpnt0_2(AX_ELEMENT* pzVertex, const double adTol[3], int* piSolid, double adPoint[3], int* piNew,
                int* piWGood, int* piSGood)
{
    static const char* const acName = "pt_vxpnt0_2";
    // The outputs get neutral values before the checks, so an early failure leaves newflg -1 and
    // both grades 0. Each pointer is tested here because the null check comes later.
    if (piNew != nullptr)
        *piNew = -1;
    if (piWGood != nullptr)
        *piWGood = 0;
    if (piSGood != nullptr)
        *piSGood = 0;
    if (piSolid != nullptr)
        *piSolid = 0;
    const int bSkip = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel()) == 1 ? 1 : 0;
    if (pzVertex == nullptr)
        return ax_Fail(acName, 1, "no input Vertex");
    if (adTol == nullptr || adTol[0] < 0.0 || adTol[1] < 0.0 || adTol[2] < 0.0)
        return ax_Fail(acName, 2, "input tol. is wrong");
    if (adPoint == nullptr)
        return ax_Fail(acName, 3, "pnt is NULL");
    if (piNew == nullptr || piWGood == nullptr || piSGood == nullptr)
        return ax_Fail(acName, 4, "output flag pointer is NULL");
    // The record is the thread's tolerance for the call only.
    na::ThreadTolScope zRestore;
    if (na::SetTolerances(adTol) != 0)
        return ax_Fail(acName, 11, "nfSetTol");

    PT_EDGE_TABLE* pzEdges = nullptr;
    if (pt_mketab(pzVertex, &pzEdges) != 0)
        return ax_Fail(acName, 12, "pt_mketab");
    // Holding a reference to the pointer, it frees the edge table on every later return. Locals go
    // in reverse order, so the face tables are freed before it.
    struct EdgeHolder {
        PT_EDGE_TABLE*& pz;
        ~EdgeHolder() { pt_FreeEdgeTable(&pz); }
    } zEdgeHolder{pzEdges};
    if (pzEdges == nullptr)
        return ax_Fail(acName, 13, "dgtab is not created");
    st_Tables zFirst;
    int nFace = 0;
    if (pt_mkftab2(pzVertex, bSkip, pzEdges, &nFace, &zFirst.pzFaces) != 0)
        return ax_Fail(acName, 14, "pt_mkftab2");

    st_Proposal zOut;
    // Runs only after the output pointers have been checked, and returns 0 so that a caller can
    // return it directly.
    auto publish = [&](const st_Proposal& z) {
        for (int k = 0; k < 3; ++k)
            adPoint[k] = z.adPoint[k];
        *piNew = z.iNew;
        *piWGood = z.iWGood;
        *piSGood = z.iSGood;
        return 0;
    };
    // No face takes part, either because the vertex has none or because the flag left them out;
    // this path does not retry.
    if (nFace == 0) {
        if (st_EvaluatePointWire(pzVertex, pzEdges, &zOut) != 0)
            return ax_Fail(acName, 21, "st_EvaluatePointWire");
        return publish(zOut);
    }
    if (zFirst.pzFaces == nullptr)
        return ax_Fail(acName, 16, "factab is not created");
    // Two edges with three faces, or one edge with one face, stop here; three edges with three
    // faces go on. The code 22 is an answer, not a logged failure, and the point stays unwritten.
    if (piSolid != nullptr && ((pzEdges->n <= 2 && nFace >= 3) || (pzEdges->n == 1 && nFace >= 1))) {
        *piSolid = 1;
        return 22;
    }
    const int iFirst = st_EvaluatePointFace(pzVertex, pzEdges, zFirst.pzFaces, &zOut);
    if (iFirst > 0)
        return ax_Fail(acName, 23, "st_EvaluatePointFace");
    // A settled result stands unless the edges got worse with at most two faces while faces may
    // have been left out. With wgood -1 and three faces, for example, it is published at once.
    if (iFirst == 0 && !(zOut.iWGood == -1 && nFace <= 2 && bSkip == 1))
        return publish(zOut);
    // Without the flag the first table was already built the way the retry would build it, so
    // trying again is pointless.
    if (iFirst == -1 && bSkip != 1)
        return -1;

    // Retry with the faces left out at boundary corners: only a larger
    // table can change the answer.
    st_Tables zSecond;
    int nFace2 = 0;
    if (pt_mkftab2(pzVertex, 0, pzEdges, &nFace2, &zSecond.pzFaces) != 0)
        return ax_Fail(acName, 24, "pt_mkftab2");
    // With two faces before and two now the first result stands, or -1 if there was none; with
    // three now the retry goes ahead.
    if (nFace2 <= nFace)
        return iFirst == 0 ? publish(zOut) : -1;
    // A separate proposal keeps the first one intact as the fallback.
    st_Proposal zRetry;
    const int iSecond = st_EvaluatePointFace(pzVertex, pzEdges, zSecond.pzFaces, &zRetry);
    if (iSecond == -1)
        return -1;
    if (iSecond != 0)
        return ax_Fail(acName, 25, "st_EvaluatePointFace");
    // The retry wins if the first attempt had no point or if neither of its own grades is
    // negative. Grades 1 and -1 therefore bring back the first proposal, even though its wgood is
    // -1.
    if (iFirst == -1 || (zRetry.iWGood >= 0 && zRetry.iSGood >= 0))
        return publish(zRetry);
    return publish(zOut);
}

// The null piSolid turns the corner test off, so code 22 cannot come from it and such vertices are
// computed like the others.
int pt_vxpnt0(AX_ELEMENT* pzVertex, const double adTol[3], double adPoint[3], int* piNew, int* piWGood,
              int* piSGood)
{
    return pt_vxpnt0_2(pzVertex, adTol, nullptr, adPoint, piNew, piWGood, piSGood);
}
