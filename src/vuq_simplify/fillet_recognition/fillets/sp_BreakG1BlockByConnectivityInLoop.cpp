/*
 * Cuts runs of consecutive uv curves on a face loop into smooth pieces, then reduces the pieces of
 * each run to the blocks worth keeping. A run travels as a pair, its first and last uv curve, and
 * is expanded into a full curve list when its junctions or its shape are examined. Each part is
 * cut first; if it falls into two or more pieces, each piece is measured and tested for being
 * isoparametric, and those results either choose one piece or steer the merging. The resulting
 * pairs are appended to one growing table, which the caller ends up owning.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakG1BlockByConnectivityInLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_AddOneUVPairToTable.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_IsIsoparametric2DCurve.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// The uv curves of a run, from first through last in loop order.
int st_ListRun(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, std::vector<AX_ELEMENT*>* pvpzUvc)
{
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    const int iRc = ax_GetAllUvcBetween2Uvc(pzFirst, pzLast, &nUvc, &apzUvc);
    if (iRc == 0 && apzUvc != nullptr && nUvc > 0)
        pvpzUvc->assign(apzUvc, apzUvc + nUvc);
    // The list was copied above, so the array is released on success and failure alike. When
    // nothing was listed the vector stays as it was passed in, which is why callers test for an
    // empty one as well as for the return code.
    void* pv = apzUvc;
    ax_free(&pv);
    return iRc;
}

// Whether the edge of the uv curve is an end edge of the fillet face on the
// other side of it.
int st_IsEndEdgeOfNeighborFillet(AX_ELEMENT* pzUvc, bool* pbIsEndEdge)
{
    static const char* const acName = "st_IsEndEdgeOfNeighborFillet";
    *pbIsEndEdge = false;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    AX_ELEMENT* pzNeighbor = nullptr;
    if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
        return ax_Fail(acName, 13, "sp_GetFaceNeighborAboutEdge");
    // No face across the edge, or below no fillet attribute on that face, is an ordinary answer
    // and not an error: the edge then ends no fillet.
    if (pzNeighbor == nullptr)
        return 0;
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzNeighbor, &pzAttr) != 0)
        return ax_Fail(acName, 21, "sp_GetRelatedFilletFaceAttr");
    if (pzAttr == nullptr)
        return 0;
    // Slots left null cannot match by accident, because pzEdge was checked to be non-null above.
    AX_ELEMENT* apzEndEdge[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, apzEndEdge) != 0)
        return ax_Fail(acName, 22, "sp_GetInfoFilletFaceAttr");
    *pbIsEndEdge = apzEndEdge[0] == pzEdge || apzEndEdge[1] == pzEdge;
    return 0;
}

// The G1 blocks of one part, in loop order; a part always yields one.
int st_BreakOneG1Block(double dGapLimit, double dAngleLimit, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast,
                       int* pnCapacity, int* pnBlock, AX_ELEMENT*** papzBlock)
{
    static const char* const acName = "st_BreakOneG1Block";
    if (pnCapacity == nullptr || pnBlock == nullptr || papzBlock == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const double adG1[3] = {dGapLimit, dAngleLimit, 180.0};
    std::vector<AX_ELEMENT*> vpzUvc;
    if (st_ListRun(pzFirst, pzLast, &vpzUvc) != 0 || vpzUvc.empty())
        return ax_Fail(acName, 11, "ax_GetAllUvcBetween2Uvc");
    AX_ELEMENT* pzStart = vpzUvc[0];
    // Index i stands for the junction between curves i-1 and i, so the start of the first curve is
    // never tested and a run of one curve goes straight to the final append.
    for (size_t i = 1; i < vpzUvc.size(); ++i) {
        unsigned bDiscont = 0;
        if (ck_CheckEdgesG1Con(vpzUvc[i], 1, adG1, &bDiscont) != 0)
            return ax_Fail(acName, 12, "ck_CheckEdgesG1Con");
        bool bEndEdge = false;
        // The neighbour is looked up only at a tangent junction, since a corner already breaks the
        // block.
        if (bDiscont == 0 && st_IsEndEdgeOfNeighborFillet(vpzUvc[i], &bEndEdge) != 0)
            return ax_Fail(acName, 10, "st_IsEndEdgeOfNeighborFillet");
        if (bDiscont != 0 || bEndEdge) {
            if (sp_AddOneUVPairToTable(pnCapacity, pnBlock, papzBlock, pzStart, vpzUvc[i - 1]) != 0)
                return ax_Fail(acName, 13, "sp_AddOneUVPairToTable");
            pzStart = vpzUvc[i];
        }
    }
    // The last block has no junction after it to close it, so it is appended here. This is also
    // what guarantees at least one pair on success: for curves p, q, r with a break at r the table
    // receives (p, q) and then (r, r).
    if (sp_AddOneUVPairToTable(pnCapacity, pnBlock, papzBlock, pzStart, vpzUvc.back()) != 0)
        return ax_Fail(acName, 14, "sp_AddOneUVPairToTable");
    return 0;
}

// Whether every non-degenerate uv curve of the run is isoparametric in the
// circular direction, and their summed 3D length.
int st_CheckIsoParam(const double adTol[3], AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int iCircularDir,
                     bool* pbIsIso, double* pdLength)
{
    static const char* const acName = "st_CheckIsoParam";
    *pbIsIso = true;
    *pdLength = 0.0;
    // The isoparametric test samples the curve: a looser distance than the
    // length measure.
    const double adLocal[3] = {adTol[0], adTol[1], adTol[2] * 5.0};
    std::vector<AX_ELEMENT*> vpzUvc;
    if (st_ListRun(pzFirst, pzLast, &vpzUvc) != 0 || vpzUvc.empty())
        return ax_Fail(acName, 11, "ax_GetAllUvcBetween2Uvc");
    NF_SURFACE* pzSurface = nullptr;
    // The surface is fetched once from the first curve and used for all of them, which relies on
    // the run staying on one face.
    if (ax_GetUvcSurfaceGeometryPtr(vpzUvc[0], &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcSurfaceGeometryPtr");
    for (AX_ELEMENT* pzUvc : vpzUvc) {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 20, "ax_CheckUvcDegen");
        // A degenerate curve affects neither the flag nor the length, so a run made up only of
        // such curves reports isoparametric with length 0.
        if (bDegen != 0)
            continue;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 21, "ax_GetUvc2DCurveGeometryPtr");
        // A curve without a usable 2D curve counts as not isoparametric. The loop carries on after
        // a negative result because the caller compares the full length of non-isoparametric runs
        // too.
        if (iStatus != 0 && pz2D != nullptr) {
            int bIso = 0;
            if (sp_IsIsoparametric2DCurve(adLocal, pz2D, pzSurface, iCircularDir, &bIso) != 0)
                return ax_Fail(acName, 22, "sp_IsIsoparametric2DCurve");
            if (bIso == 0)
                *pbIsIso = false;
        } else {
            *pbIsIso = false;
        }
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            return ax_Fail(acName, 23, "ax_GetUvc3DCurveGeometryPtr");
        int bShort = 0, iPrecise = 0;
        double dLength = 0.0;
        if (gm_IsShortCurve(adTol, adTol[2], pz3D, 1, 0.0, 0.0, &bShort, &dLength, &iPrecise) != 0)
            return ax_Fail(acName, 24, "gm_IsShortCurve");
        *pdLength += dLength;
    }
    return 0;
}

// Both ends are inclusive, and a block of a single curve holds it twice. The uv curves are
// borrowed from the model, not owned.
struct Block {
    AX_ELEMENT* pzFirst;
    AX_ELEMENT* pzLast;
};

} // namespace

int sp_BreakG1BlockByConnectivityInLoop(const double adTol[3], double dGapLimit, double dAngleLimit, int nPart,
                                        AX_ELEMENT* const* apzPart, int bPickOne, int iCircularDir, int* pnBlock,
                                        AX_ELEMENT*** papzBlock)
{
    static const char* const acName = "sp_BreakG1BlockByConnectivityInLoop";
    if (pnBlock == nullptr || papzBlock == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnBlock = 0;
    *papzBlock = nullptr;
    // The outputs are cleared before this check, so after a refusal here the caller sees no blocks
    // and a null table. Zero parts pass and return 0 in that same state.
    if (adTol == nullptr || nPart < 0 || (nPart > 0 && apzPart == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    int nCapacity = 0;
    // Capacity counts pairs, hence two pointers for each. One pair per part is the least that can
    // be written; sp_AddOneUVPairToTable enlarges the table when a part yields more.
    if (nPart > 0) {
        void* pv = nullptr;
        if (ax_calloc(2 * static_cast<size_t>(nPart), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 2, "ax_calloc");
        *papzBlock = static_cast<AX_ELEMENT**>(pv);
        nCapacity = nPart;
    }
    for (int iPart = 0; iPart < nPart; ++iPart) {
        int nSubCapacity = 0, nSub = 0;
        AX_ELEMENT** apzSub = nullptr;
        const int iRc = st_BreakOneG1Block(dGapLimit, dAngleLimit, apzPart[2 * iPart], apzPart[2 * iPart + 1],
                                           &nSubCapacity, &nSub, &apzSub);
        std::vector<Block> vzSub;
        for (int j = 0; j < nSub; ++j)
            vzSub.push_back({apzSub[2 * j], apzSub[2 * j + 1]});
        // The sub-table is freed before the return code is looked at, because a failed break may
        // already have appended some pairs.
        void* pvSub = apzSub;
        ax_free(&pvSub);
        if (iRc != 0)
            return ax_Fail(acName, 11, "st_BreakOneG1Block");

        // The isoparametric sub-block of greatest length: the first of equal
        // ones stays.
        const size_t m = vzSub.size();
        std::vector<char> vbIso(m, 0);
        std::vector<double> vdLength(m, 0.0);
        int iLongestIso = -1;
        // A lone piece has nothing to be compared with, so it is not measured. With iLongestIso
        // left at -1, both modes below emit it unchanged.
        if (m >= 2) {
            for (size_t j = 0; j < m; ++j) {
                bool bIso = false;
                if (st_CheckIsoParam(adTol, vzSub[j].pzFirst, vzSub[j].pzLast, iCircularDir, &bIso, &vdLength[j]) !=
                    0)
                    return ax_Fail(acName, 21, "st_CheckIsoParam");
                vbIso[j] = bIso ? 1 : 0;
                if (bIso && (iLongestIso < 0 || vdLength[j] > vdLength[iLongestIso]))
                    iLongestIso = static_cast<int>(j);
            }
        }

        // An isoparametric piece wins even over a longer one: of an isoparametric 3 and another
        // piece of 8, the 3 is taken. Length alone decides only when no piece is isoparametric.
        if (bPickOne != 0) {
            size_t iPick = 0;
            if (iLongestIso >= 0) {
                iPick = static_cast<size_t>(iLongestIso);
            } else {
                for (size_t j = 1; j < m; ++j)
                    if (vdLength[j] > vdLength[iPick])
                        iPick = j;
            }
            if (sp_AddOneUVPairToTable(&nCapacity, pnBlock, papzBlock, vzSub[iPick].pzFirst, vzSub[iPick].pzLast) != 0)
                return ax_Fail(acName, 23, "sp_AddOneUVPairToTable");
            continue;
        }

        // Short non-isoparametric pieces join the block before them, or the
        // one after them when they lead the part.
        const double dLongest = iLongestIso >= 0 ? vdLength[iLongestIso] : 0.0;
        // A null pzLast means no significant piece has been met yet. Short leading pieces leave it
        // null while pzFirst already points at the start of the part, so the first significant
        // piece absorbs them.
        Block zPending = {vzSub[0].pzFirst, nullptr};
        for (size_t j = 0; j < m; ++j) {
            // Exactly half the longest is still short. For lengths 3, 8 (isoparametric), 4, 5 the
            // limit is 4: the 3 and the 4 join the 8, the 5 stands alone, and two pairs result.
            // Without an isoparametric piece there is no yardstick and nothing is merged.
            const bool bSignificant = iLongestIso < 0 || vbIso[j] != 0 || vdLength[j] > 0.5 * dLongest;
            if (bSignificant) {
                if (zPending.pzLast == nullptr) {
                    zPending.pzLast = vzSub[j].pzLast;
                } else {
                    if (sp_AddOneUVPairToTable(&nCapacity, pnBlock, papzBlock, zPending.pzFirst, zPending.pzLast) !=
                        0)
                        return ax_Fail(acName, 12, "sp_AddOneUVPairToTable");
                    // The finished block is written only now, when the next significant piece
                    // starts, because short pieces in between could still extend it.
                    zPending = vzSub[j];
                }
            } else if (zPending.pzLast != nullptr) {
                zPending.pzLast = vzSub[j].pzLast;
            }
        }
        // pzLast is set by this point: either all pieces are significant, or at least the longest
        // isoparametric one is.
        if (sp_AddOneUVPairToTable(&nCapacity, pnBlock, papzBlock, zPending.pzFirst, zPending.pzLast) != 0)
            return ax_Fail(acName, 22, "sp_AddOneUVPairToTable");
    }
    return 0;
}
