#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

const char* const PASS_NAME = "st_MergeIdenticalVertices";
const char* const NAME = "ax_MergeIdenticalVertices2";

constexpr int GRID = 16;

enum Side : int { SIDE_ANY = 0, SIDE_INSIDE = 1, SIDE_LOWER = 2, SIDE_UPPER = 3 };

struct VtxNode {
    AX_ELEMENT* pzVertex;  // null once merged away
    double adPoint[3];
    int aiSide[3];
    int bFixed;  // a plain forbid-change mark: the vertex must keep its place
    VtxNode* pzNext;
};

// The 16 x 16 x 16 list heads; every node made is freed on every way out.
class VtxGrid {
public:
    VtxGrid() { m_apzHead.fill(nullptr); }
    VtxGrid(const VtxGrid&) = delete;
    VtxGrid& operator=(const VtxGrid&) = delete;
    ~VtxGrid()
    {
        for (VtxNode*& pzHead : m_apzHead)
            while (pzHead != nullptr) {
                void* pv = pzHead;
                pzHead = pzHead->pzNext;
                ax_free(&pv);
            }
    }
    VtxNode*& Head(int x, int y, int z) { return m_apzHead[(x * GRID + y) * GRID + z]; }

private:
    std::array<VtxNode*, GRID * GRID * GRID> m_apzHead;
};

int st_DetermineGrid(double dTolerance, double dMinimumCell, const double adPoint[3], const double adBoxMin[3],
                     const double adCellSize[3], int aiCell[3], int aiSide[3])
{
    const char* const acName = "st_DetermineGrid";
    if (aiCell == nullptr || aiSide == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (int i = 0; i < 3; ++i) {
        // A box without extent and a zero tolerance: the whole axis is one
        // cell, where nothing can lie within the tolerance of a face.
        if (!(adCellSize[i] > 0.0)) {
            aiCell[i] = 0;
            aiSide[i] = SIDE_INSIDE;
            continue;
        }
        if (dMinimumCell > adCellSize[i])
            return ax_Fail(acName, 2, "grid width is too narrow");
        const double dCell = std::floor((adPoint[i] - adBoxMin[i]) / adCellSize[i]);
        aiCell[i] = dCell >= GRID - 1 ? GRID - 1 : (dCell > 0.0 ? static_cast<int>(dCell) : 0);
        const double dLower = adBoxMin[i] + aiCell[i] * adCellSize[i];
        if (adPoint[i] - dLower < dTolerance)
            aiSide[i] = SIDE_LOWER;
        else if (dLower + adCellSize[i] - adPoint[i] < dTolerance)
            aiSide[i] = SIDE_UPPER;
        else
            aiSide[i] = SIDE_INSIDE;
    }
    return 0;
}

int st_InsertVtxData(VtxNode** ppzHead, AX_ELEMENT* pzVertex, const int aiSide[3], const double adPoint[3],
                     int bFixed)
{
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(VtxNode), &pv) != 0 || pv == nullptr)
        return ax_Fail("st_InsertVtxData", 1, "ax_calloc");
    VtxNode* pz = static_cast<VtxNode*>(pv);
    pz->pzVertex = pzVertex;
    for (int i = 0; i < 3; ++i) {
        pz->adPoint[i] = adPoint[i];
        pz->aiSide[i] = aiSide[i];
    }
    pz->bFixed = bFixed;
    pz->pzNext = *ppzHead;
    *ppzHead = pz;
    return 0;
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

bool st_SideMatches(const int aiSide[3], const int aiNeed[3])
{
    for (int i = 0; i < 3; ++i)
        if (aiNeed[i] != SIDE_ANY && aiNeed[i] != aiSide[i])
            return false;
    return true;
}

// V absorbs the close vertices of one cell list that rank below it; one
// that ranks above is left for its own turn, when it absorbs V. A fixed
// vertex ranks above an unfixed one, so that a merge never moves it; among
// equals the larger id ranks above.
int st_SetVTXInGrid(double dTolerance, double dRefineTolerance, AX_ELEMENT* pzVertex, int bFixed, int bRefine,
                    const double adPoint[3], VtxNode* pzList, const int aiNeed[3])
{
    const char* const acName = "st_SetVTXInGrid";
    int32_t iId = 0;
    if (ax_getidx(pzVertex, &iId) != 0)
        return ax_Fail(acName, 22, "ax_getidx");
    for (VtxNode* pz = pzList; pz != nullptr; pz = pz->pzNext) {
        AX_ELEMENT* pzOther = pz->pzVertex;
        if (pzOther == nullptr || pzOther == pzVertex || !st_SideMatches(pz->aiSide, aiNeed))
            continue;
        const double dDistance = st_Distance(adPoint, pz->adPoint);
        if (!(dDistance < dTolerance))
            continue;
        int32_t iOtherId = 0;
        if (ax_getidx(pzOther, &iOtherId) != 0)
            return ax_Fail(acName, 23, "ax_getidx");
        if (pz->bFixed != bFixed ? pz->bFixed != 0 : iOtherId > iId)
            continue;
        // The node forgets the vertex first: it is gone whatever follows.
        pz->pzVertex = nullptr;
        if (int iRc = ax_mrgvtx(pzVertex, &pzOther); iRc != 0)
            return ax_Fail(acName, iRc, "ax_mrgvtx");
        if (bRefine && dDistance > dRefineTolerance) {
            double adTol[3] = {0, 0, 0};
            if (int iRc = ax_GetTol(adTol); iRc != 0)
                return ax_Fail(acName, iRc, "ax_GetTol");
            if (int iRc = hl_RefineVertexCod(adTol, pzVertex); iRc != 0)
                return ax_Fail(acName, iRc, "hl_RefineVertexCod");
        }
    }
    return 0;
}

int st_MergeVtxInNeighbourCells(double dTolerance, double dRefineTolerance, VtxNode* pzNode, int bRefine,
                                const int aiCell[3], VtxGrid& zGrid)
{
    if (pzNode->pzVertex == nullptr)
        return 0;
    // Per axis: the own cell (any side), and the neighbour across a face
    // the vertex lies within the tolerance of (its vertices near that face).
    int anVisit[3] = {1, 1, 1};
    int aaiCell[3][2], aaiNeed[3][2];
    for (int i = 0; i < 3; ++i) {
        aaiCell[i][0] = aiCell[i];
        aaiNeed[i][0] = SIDE_ANY;
        if (pzNode->aiSide[i] == SIDE_LOWER && aiCell[i] > 0) {
            aaiCell[i][1] = aiCell[i] - 1;
            aaiNeed[i][1] = SIDE_UPPER;
            anVisit[i] = 2;
        } else if (pzNode->aiSide[i] == SIDE_UPPER && aiCell[i] < GRID - 1) {
            aaiCell[i][1] = aiCell[i] + 1;
            aaiNeed[i][1] = SIDE_LOWER;
            anVisit[i] = 2;
        }
    }
    AX_ELEMENT* pzVertex = pzNode->pzVertex;
    for (int a = 0; a < anVisit[0]; ++a)
        for (int b = 0; b < anVisit[1]; ++b)
            for (int c = 0; c < anVisit[2]; ++c) {
                const int aiNeed[3] = {aaiNeed[0][a], aaiNeed[1][b], aaiNeed[2][c]};
                VtxNode* pzList = zGrid.Head(aaiCell[0][a], aaiCell[1][b], aaiCell[2][c]);
                if (int iRc = st_SetVTXInGrid(dTolerance, dRefineTolerance, pzVertex, pzNode->bFixed, bRefine,
                                              pzNode->adPoint, pzList, aiNeed);
                    iRc != 0)
                    return iRc;
            }
    // Refinement may have moved the vertex.
    if (ax_GetVertexGeometry(pzVertex, pzNode->adPoint) != 0)
        return ax_Fail("st_MergeVtxInNeighbourCells", 12, "ax_GetVertexGeometry");
    return 0;
}

// pvSurvivor (may be null) gets the listed vertices that are still there,
// each once, in list order; pnMerged (may be null) the number merged away.
int st_MergeIdenticalVertices(double dTolerance, int nVertex, AX_ELEMENT* const* apzVertex, int bRefine,
                              int bProgress, std::vector<AX_ELEMENT*>* pvSurvivor = nullptr,
                              int* pnMerged = nullptr)
{
    const char* const acName = PASS_NAME;
    if (nVertex < 0)
        return ax_Fail(acName, 1, "invalid count");
    if (nVertex > 0 && apzVertex == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (dTolerance < 0.0 && ax_GetTolByIndex(0, &dTolerance) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    double dMinimumCell = 0.0, dRefineTolerance = 0.0;
    if (ax_GetTolByIndex(1, &dMinimumCell) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(2, &dRefineTolerance) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");

    double adMin[3] = {1e14, 1e14, 1e14}, adMax[3] = {-1e14, -1e14, -1e14};
    std::vector<std::array<double, 3>> vPoint(static_cast<size_t>(nVertex));
    for (int k = 0; k < nVertex; ++k) {
        if (ax_GetVertexGeometry(apzVertex[k], vPoint[k].data()) != 0)
            return ax_Fail(acName, 11, "ax_GetVertexGeometry");
        for (int i = 0; i < 3; ++i) {
            adMin[i] = std::fmin(adMin[i], vPoint[k][i]);
            adMax[i] = std::fmax(adMax[i], vPoint[k][i]);
        }
    }
    double adCellSize[3];
    for (int i = 0; i < 3; ++i)
        adCellSize[i] = std::fmax((adMax[i] - adMin[i]) / GRID, 3.0 * dTolerance);

    VtxGrid zGrid;
    std::set<int32_t> setId;
    // Per vertex taken, its node (null: not in the grid, left as it is).
    std::vector<std::pair<AX_ELEMENT*, const VtxNode*>> vTaken;
    for (int k = 0; k < nVertex; ++k) {
        AX_ELEMENT* pzVertex = apzVertex[k];
        int32_t iId = 0;
        if (ax_getidx(pzVertex, &iId) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        // A vertex listed again would leave a node that still names it after
        // its first node's vertex was merged away.
        if (!setId.insert(iId).second)
            continue;
        vTaken.emplace_back(pzVertex, nullptr);
        int bForbid = 0, iForbidType = AX_FORBID_TYPE_PLAIN;
        if (ax_IsElementForbidChange(pzVertex, &bForbid, &iForbidType) != 0) {
            // Unreadable marks: the vertex is left as it is.
            ax_Warn(acName, 0, "ax_IsElementForbidChange");
            continue;
        }
        if (bForbid && iForbidType == AX_FORBID_TYPE_MARGINAL)
            continue;
        int aiCell[3], aiSide[3];
        if (st_DetermineGrid(dTolerance, dMinimumCell, vPoint[k].data(), adMin, adCellSize, aiCell, aiSide) != 0)
            return ax_Fail(acName, 13, "st_DetermineGrid");
        VtxNode*& pzHead = zGrid.Head(aiCell[0], aiCell[1], aiCell[2]);
        if (st_InsertVtxData(&pzHead, pzVertex, aiSide, vPoint[k].data(), bForbid != 0 ? 1 : 0) != 0)
            return ax_Fail(acName, 14, "st_InsertVtxData");
        vTaken.back().second = pzHead;
    }

    for (int x = 0; x < GRID; ++x)
        for (int y = 0; y < GRID; ++y)
            for (int z = 0; z < GRID; ++z) {
                const int aiCell[3] = {x, y, z};
                for (VtxNode* pz = zGrid.Head(x, y, z); pz != nullptr; pz = pz->pzNext) {
                    if (bProgress)
                        ax_ShowProgressInRange(0);
                    if (st_MergeVtxInNeighbourCells(dTolerance, dRefineTolerance, pz, bRefine, aiCell, zGrid) != 0)
                        return ax_Fail(acName, 21, "st_MergeVtxInNeighbourCells");
                }
            }
    std::vector<AX_ELEMENT*> vSurvivor;
    for (const auto& z : vTaken)
        if (z.second == nullptr || z.second->pzVertex != nullptr)
            vSurvivor.push_back(z.first);
    if (pnMerged != nullptr)
        *pnMerged = static_cast<int>(vTaken.size() - vSurvivor.size());
    if (pvSurvivor != nullptr)
        pvSurvivor->swap(vSurvivor);
    return 0;
}

struct st_ElementArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ~st_ElementArray() { ax_free(reinterpret_cast<void**>(&apz)); }
};

} // namespace

int ax_MergeIdenticalVertices2(double dTolerance, int nVertex, AX_ELEMENT* const* apzVertex, int bRepeat,
                               int bProgress)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (!bRepeat)
            return st_MergeIdenticalVertices(dTolerance, nVertex, apzVertex, 0, bProgress);
        if (nVertex <= 0 || apzVertex == nullptr)
            return st_MergeIdenticalVertices(dTolerance, nVertex, apzVertex, 1, bProgress) == 0 ? 0 : 99;

        // A first pass that merges nothing ends the work without touching the
        // body: a group's attribute uses would leave their trace in what the
        // body writes.
        std::vector<AX_ELEMENT*> vList;
        int nMerged = 0;
        if (st_MergeIdenticalVertices(dTolerance, nVertex, apzVertex, 1, bProgress, &vList, &nMerged) != 0)
            return ax_Fail(NAME, 99, "st_MergeIdenticalVertices");
        if (nMerged == 0)
            return 0;

        // Later passes read the survivors back from a group: a merged-away
        // vertex leaves it with its attribute uses.
        KelAutoTempElement zGroup;
        if (ax_CreateTempElementGroup(static_cast<int>(vList.size()), vList.data(), zGroup.GetAddress()) != 0)
            return ax_Fail(NAME, 99, "ax_CreateTempElementGroup");
        size_t nBefore = vList.size() + static_cast<size_t>(nMerged);
        for (int nRound = 1; nRound < nVertex && vList.size() != nBefore; ++nRound) {
            nBefore = vList.size();
            if (st_MergeIdenticalVertices(dTolerance, static_cast<int>(vList.size()), vList.data(), 1, bProgress) != 0)
                return ax_Fail(NAME, 99, "st_MergeIdenticalVertices");
            st_ElementArray zLeft;
            if (ax_GetAttrAllElements(zGroup.Get(), &zLeft.n, &zLeft.apz) != 0)
                return ax_Fail(NAME, 99, "ax_GetAttrAllElements");
            vList.assign(zLeft.apz, zLeft.apz + zLeft.n);
        }
        return 0;
    });
}

int ax_MergeIdenticalVertices(double dTolerance, int nVertex, AX_ELEMENT* const* apzVertex, int bProgress)
{
    return ax_MergeIdenticalVertices2(dTolerance, nVertex, apzVertex, 1, bProgress);
}
