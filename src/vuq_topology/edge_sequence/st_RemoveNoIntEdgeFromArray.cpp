/*
 * Picks the boundary edges of a group of faces out of an edge array. Each edge passes three
 * filters in turn: a degenerate curve, faces that make it interior, and closed and short. The
 * first that applies drops it. Both functions run their body inside KTP_STEP_GUARD and leave a
 * failing step through KTP_RAISE with that step's code.
 */
#include "vuq_topology/edge_sequence/st_RemoveNoIntEdgeFromArray.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_utility/ax_Memory.h"

namespace {

// Curve ends, not vertices: a closed edge's vertex is one point.
enum : int { SE_SHORT_BY_CURVE_ENDS = 1 };

// Frees the face list of one edge at the end of its loop pass, on a continue or a failure too.
struct FaceArray {
    int n = 0;
    AX_ELEMENT** p = nullptr;
    FaceArray() = default;
    FaceArray(const FaceArray&) = delete;
    FaceArray& operator=(const FaceArray&) = delete;
    ~FaceArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

int st_IsShortAndClosedEdge(AX_ELEMENT* pzEdge, int* pbResult)
{
    return KTP_STEP_GUARD("st_IsShortAndClosedEdge", [&] {
        if (pbResult == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *pbResult = 0;
        AX_ELEMENT *s = nullptr, *t = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &s, &t) != 0)
            KTP_RAISE(2, "ax_GetEdgeVertices");
        // Open edges leave here with result 0, however short they are.
        if (s != t)
            return 0;
        int bShort = 0;
        if (ax_CheckShortCurve(pzEdge, SE_SHORT_BY_CURVE_ENDS, &bShort) != 0)
            KTP_RAISE(3, "ax_CheckShortCurve");
        *pbResult = bShort != 0 ? 1 : 0;
        return 0;
    });
}

int st_RemoveNoIntEdgeFromArray(int nEdge, AX_ELEMENT** apzEdge, const std::set<AX_ELEMENT*>& setFace,
                                std::vector<AX_ELEMENT*>* pvKept)
{
    return KTP_STEP_GUARD("st_RemoveNoIntEdgeFromArray", [&] {
        if (pvKept == nullptr || (nEdge > 0 && apzEdge == nullptr))
            KTP_RAISE(1, "NULL pointer");
        // Survivors gather in a local vector and are swapped in last, so a failure midway leaves
        // the output empty.
        pvKept->clear();
        std::vector<AX_ELEMENT*> vKept;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(apzEdge[i], &pzCurve) != 0)
                KTP_RAISE(2, "ax_GetEdgeCurve");
            if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                KTP_RAISE(3, "ax_GetCurveDegenFlag");
            if (iDegen == 1)
                continue;
            FaceArray zFace;
            if (ax_GetEdgeAllFace(apzEdge[i], &zFace.n, &zFace.p) != 0)
                KTP_RAISE(4, "ax_GetEdgeAllFace");
            // With A and B in the set, an edge on A and B is dropped and one on A and C kept. An
            // edge without faces stays false and is dropped too.
            bool bBoundary = zFace.n == 1;
            for (int k = 0; k < zFace.n && !bBoundary; ++k)
                bBoundary = setFace.count(zFace.p[k]) == 0;
            if (!bBoundary)
                continue;
            int bShortClosed = 0;
            if (st_IsShortAndClosedEdge(apzEdge[i], &bShortClosed) != 0)
                KTP_RAISE(5, "st_IsShortAndClosedEdge");
            if (bShortClosed == 0)
                vKept.push_back(apzEdge[i]);
        }
        pvKept->swap(vKept);
        return 0;
    });
}
