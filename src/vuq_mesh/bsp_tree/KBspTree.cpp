#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_mesh/bsp_tree/st_BspPoolAccess.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/preprocessing/ax_ChecknutPreProcess.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace vuq {

namespace {

// Splitting stops at this many waiting back subtrees (or this depth).
constexpr int ST_MAX_PENDING = 5000;
constexpr int ST_MAX_CANDIDATES = 4;
constexpr double ST_SPLIT_WEIGHT = 0.8;
constexpr double ST_DEFAULT_TOL = 1e-4;
constexpr double ST_SLIVER_TOL = 0.01;

// 0 coplanar, 1 front, -1 back, 2 straddling.
int st_ClassifyPolygonSide(double dTol, const KBspPolygonPool& zPool, int iPolygon, const KBspPlane& zPlane)
{
    bool bFront = false, bBack = false;
    const int n = bspPoolVertexCount(zPool, iPolygon);
    for (int k = 0; k < n; ++k) {
        const double s = bspSignedDistance(zPlane, bspPoolVertex(zPool, iPolygon, k));
        bFront = bFront || s > dTol;
        bBack = bBack || s < -dTol;
    }
    return bFront && bBack ? 2 : bFront ? 1 : bBack ? -1 : 0;
}

// The progress of a build: the pool grows with every split piece, so the
// count is held at twice the start.
bool st_Interrupted(const KBspPolygonPool& zPool, int nStart, const int aiRange[2])
{
    const int nTotal = 2 * nStart;
    const int nNow = std::min(nTotal, bspPoolPolygonCount(zPool));
    return ax_UpdateProgress(nNow, nTotal, aiRange != nullptr ? aiRange[0] : -1,
                             aiRange != nullptr ? aiRange[1] : -1) == 99;
}

// The pool splits only face polygons; a polygon with vertices of its own (a
// dump's) is split here, so that it is not lost from the tree.
void st_SplitOwnedPolygon(double dTol, KBspPolygonPool& zPool, int iPolygon, const KBspPlane& zPlane, int* piFront,
                          int* piBack)
{
    KPolygon zSource;
    zPool.Extract(iPolygon, &zSource);
    KPolygon* pzFront = nullptr;
    KPolygon* pzBack = nullptr;
    ms_SplitPolygon(dTol, zSource, zPlane, &pzFront, &pzBack);
    std::unique_ptr<KPolygon> pzF(pzFront), pzB(pzBack);
    *piFront = pzF && pzF->m_vPoint.size() >= 3 ? zPool.AddKPolygon(*pzF) : -1;
    *piBack = pzB && pzB->m_vPoint.size() >= 3 ? zPool.AddKPolygon(*pzB) : -1;
}

void st_PreProcessBodies()
{
    ax_ResetPreProcessForChecknut();
    if (const int iRc = ax_ChecknutPreProcessAllBodies(); iRc != 0)
        AX_RAISE("ax_ChecknutPreProcessAllBodies");
}

void st_DeleteSubtree(KBspNode3* pzRoot)
{
    std::vector<KBspNode3*> vpz;
    if (pzRoot != nullptr)
        vpz.push_back(pzRoot);
    while (!vpz.empty()) {
        KBspNode3* pz = vpz.back();
        vpz.pop_back();
        if (pz->pBack != nullptr)
            vpz.push_back(pz->pBack);
        if (pz->pFront != nullptr)
            vpz.push_back(pz->pFront);
        delete pz;
    }
}

// Owns a subtree until it is handed on, so that a failing build leaves no
// nodes behind.
struct st_SubtreeOwner {
    KBspNode3* pz = nullptr;
    ~st_SubtreeOwner() { st_DeleteSubtree(pz); }
    KBspNode3* Release() { return std::exchange(pz, nullptr); }
};

} // namespace

KBspTree::KBspTree(double dTol)
    : m_dTol(dTol > 0.0 ? dTol : ST_DEFAULT_TOL), m_pPolygonData(new KBspPolygonPool())
{
}

KBspTree::~KBspTree()
{
    FreeNodes();
    delete m_pPolygonData;
    m_pPolygonData = nullptr;
    m_aiSliverFaceId.clear();
}

void KBspTree::FreeNodes()
{
    st_DeleteSubtree(m_pRoot);
    m_pRoot = nullptr;
}

void KBspTree::ReplacePool()
{
    std::unique_ptr<KBspPolygonPool> pz(new KBspPolygonPool());
    FreeNodes(); // the nodes index the old pool
    delete m_pPolygonData;
    m_pPolygonData = pz.release();
}

int32_t KBspTree::GetPolygonFaceId(int iPolygon) const
{
    return m_pPolygonData->GetPolygonFaceId(iPolygon);
}

int KBspTree::ExtractPolygon(int iPolygon, KPolygon* pzPolygon) const
{
    return m_pPolygonData->Extract(iPolygon, pzPolygon);
}

void KBspTree::Tessellate(KBspPolygonPool& zPool, const std::vector<AX_ELEMENT*>& vpzFace,
                          const double adTolMesh[2], double dTol, bool bPreProcess, bool bAttachMesh)
{
    zPool.Tessellate(vpzFace, adTolMesh, dTol, bPreProcess, bAttachMesh);
}

void KBspTree::Tessellate(KBspPolygonPool& zPool, AX_ELEMENT* pzElement, bool bByVolume, const double adTolMesh[2],
                          double dTol, bool bAttachMesh)
{
    zPool.Tessellate(pzElement, bByVolume, adTolMesh, dTol, bAttachMesh);
}

void KBspTree::Tessellate(KBspPolygonPool& zPool, AX_ELEMENT* pzVolume, const double adTolMesh[2], double dTol,
                          bool bPreProcess, bool bAttachMesh)
{
    zPool.TessellateVolume(pzVolume, adTolMesh, dTol, bPreProcess, bAttachMesh);
}

bool KBspTree::PickSplittingPlane(double dTol, const std::vector<int32_t>& aiPolygon, KBspPlane* pPlane,
                                  int* piSelectedIdx, bool bFirstPlane)
{
    return KXU_GUARD("KBspTree::PickSplittingPlane", [&] {
        AX_CHECK(piSelectedIdx);
        AX_CHECK(pPlane);
        *piSelectedIdx = -1;
        const KBspPolygonPool& zPool = *m_pPolygonData;
        double dBest = std::numeric_limits<double>::infinity();
        int nEvaluated = 0;
        bool bFound = false;
        for (size_t j = 0; j < aiPolygon.size(); ++j) {
            if (GetPolygonFaceId(aiPolygon[j]) == 0)
                continue;
            if (nEvaluated >= ST_MAX_CANDIDATES)
                break;
            KBspPlane zCand{};
            if (!bspCalcPolygonPlane(m_dTol, zPool, aiPolygon[j], &zCand))
                continue;
            int nFront = 0, nBack = 0, nStraddle = 0;
            for (size_t i = 0; i < aiPolygon.size(); ++i) {
                if (i == j)
                    continue;
                switch (st_ClassifyPolygonSide(dTol, zPool, aiPolygon[i], zCand)) {
                case 1:
                    ++nFront;
                    break;
                case -1:
                    ++nBack;
                    break;
                case 2:
                    ++nStraddle;
                    break;
                default:
                    break;
                }
            }
            // The balance weight is 1 - 0.8 as the double it rounds to.
            const double dScore = (1.0 - ST_SPLIT_WEIGHT) * std::abs(nFront - nBack) + ST_SPLIT_WEIGHT * nStraddle;
            if (dScore < dBest) {
                *pPlane = zCand;
                *piSelectedIdx = static_cast<int>(j);
                bFound = true;
                if (bFirstPlane || nStraddle == 0)
                    break;
                dBest = dScore;
            }
            ++nEvaluated;
        }
        return bFound;
    });
}

void KBspTree::ClassifyPolygonToPlane(const std::vector<int32_t>& aiPolygon, const KBspPlane& zPlane,
                                      int iSelectedIdx, std::vector<int32_t>& aiFront, std::vector<int32_t>& aiBack,
                                      std::vector<int32_t>& aiCoplanar)
{
    KXU_GUARD("KBspTree::ClassifyPolygonToPlane", [&] {
        KBspPolygonPool& zPool = *m_pPolygonData;
        for (size_t i = 0; i < aiPolygon.size(); ++i) {
            const int32_t p = aiPolygon[i];
            if (static_cast<int>(i) == iSelectedIdx) {
                aiCoplanar.push_back(p);
                continue;
            }
            switch (st_ClassifyPolygonSide(m_dTol, zPool, p, zPlane)) {
            case 1:
                aiFront.push_back(p);
                break;
            case -1:
                aiBack.push_back(p);
                break;
            case 0:
                aiCoplanar.push_back(p);
                break;
            default: {
                int iFront = -1, iBack = -1;
                zPool.SplitPolygon(m_dTol, p, zPlane, &iFront, &iBack);
                if (iFront < 0 && iBack < 0)
                    st_SplitOwnedPolygon(m_dTol, zPool, p, zPlane, &iFront, &iBack);
                // Degenerate pieces are dropped.
                KBspPlane zPiece{};
                if (iFront >= 0 && bspCalcPolygonPlane(m_dTol, zPool, iFront, &zPiece))
                    aiFront.push_back(iFront);
                if (iBack >= 0 && bspCalcPolygonPlane(m_dTol, zPool, iBack, &zPiece))
                    aiBack.push_back(iBack);
                break;
            }
            }
        }
    });
}

void KBspTree::SortPolygonByArea(std::vector<int32_t>& aiPolygon)
{
    KXU_GUARD("KBspTree::SortPolygonByArea", [&] {
        std::vector<std::pair<double, int32_t>> v;
        v.reserve(aiPolygon.size());
        KPolygon zPolygon;
        for (int32_t p : aiPolygon) {
            m_pPolygonData->Extract(p, &zPolygon);
            v.emplace_back(ms_CalcPolygonArea(zPolygon.m_vPoint), p);
        }
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < v.size(); ++i)
            aiPolygon[i] = v[i].second;
    });
}

// Front subtrees are built first, depth first; the stack holds the back
// subtrees still to build.
bool KBspTree::BuildFromPool(bool bFirstPlane, bool bSortByArea, bool bProgress, const int aiProgressRange[2])
{
    FreeNodes();
    const int nStart = bspPoolPolygonCount(*m_pPolygonData);
    std::vector<int32_t> aiAll(static_cast<size_t>(nStart));
    for (int i = 0; i < nStart; ++i)
        aiAll[static_cast<size_t>(i)] = i;
    if (!bFirstPlane && bSortByArea)
        SortPolygonByArea(aiAll);

    st_SubtreeOwner zOwner;
    zOwner.pz = new KBspNode3();
    struct Job {
        KBspNode3* pzNode;
        std::vector<int32_t> ai;
    };
    std::vector<Job> vzStack;
    vzStack.push_back({zOwner.pz, std::move(aiAll)});
    int nPending = 0;
    while (!vzStack.empty()) {
        Job zJob = std::move(vzStack.back());
        vzStack.pop_back();
        KBspNode3* pzNode = zJob.pzNode;
        std::vector<int32_t> ai = std::move(zJob.ai);
        for (;;) {
            KBspPlane zPlane{};
            int iSelected = -1;
            if (ai.empty() || nPending >= ST_MAX_PENDING ||
                !PickSplittingPlane(m_dTol, ai, &zPlane, &iSelected, bFirstPlane)) {
                // A root that is never split is an outside leaf, so that an
                // empty tree holds no inside.
                if (pzNode->eType == KBSP_NODE_TYPE_PARTITION)
                    pzNode->eType = KBSP_NODE_TYPE_OUTSIDE;
                pzNode->aiPolygon = std::move(ai);
                --nPending;
                break;
            }
            std::vector<int32_t> aiFront, aiBack, aiOn;
            ClassifyPolygonToPlane(ai, zPlane, iSelected, aiFront, aiBack, aiOn);
            pzNode->eType = KBSP_NODE_TYPE_PARTITION;
            pzNode->plane = zPlane;
            pzNode->aiPolygon = std::move(aiOn);
            pzNode->pBack = new KBspNode3();
            pzNode->pBack->eType = KBSP_NODE_TYPE_INSIDE;
            vzStack.push_back({pzNode->pBack, std::move(aiBack)});
            pzNode->pFront = new KBspNode3();
            pzNode->pFront->eType = KBSP_NODE_TYPE_OUTSIDE;
            pzNode = pzNode->pFront;
            ai = std::move(aiFront);
            ++nPending;
            if (bProgress && st_Interrupted(*m_pPolygonData, nStart, aiProgressRange))
                return false; // the owner deletes the partial tree
        }
    }
    m_pRoot = zOwner.Release();
    if (ax_GetDebugLevel() > 3) {
        const std::string str = "PolygonPool::size = " + std::to_string(bspPoolPolygonCount(*m_pPolygonData));
        ax_ShowMessageString(1, 4, str.c_str());
    }
    return true;
}

bool KBspTree::BuildBspTreePB(bool bFirstPlane, bool bSortByArea, bool bProgress, const int aiProgressRange[2])
{
    return KXU_GUARD("KBspTree::BuildBspTreePB",
                     [&] { return BuildFromPool(bFirstPlane, bSortByArea, bProgress, aiProgressRange); });
}

KBspNode3* KBspTree::BuildBspNodeRec(int eSide, const std::vector<int32_t>& aiPolygon, int iDepth, bool bFirstPlane,
                                     const ProgressRecord& zProgress)
{
    return KXU_GUARD("KBspTree::BuildBspNodeRec",
                     [&] { return BuildNodeRec(eSide, aiPolygon, iDepth, bFirstPlane, zProgress); });
}

// One call frame per level (the guard sits above the first), so that the
// depth cap keeps well within the call stack.
KBspNode3* KBspTree::BuildNodeRec(int eSide, const std::vector<int32_t>& aiPolygon, int iDepth, bool bFirstPlane,
                                  const ProgressRecord& zProgress)
{
    if (zProgress.bProgress) {
        const int nNow = std::min(zProgress.nTotal, bspPoolPolygonCount(*m_pPolygonData));
        if (ax_UpdateProgress(nNow, zProgress.nTotal, zProgress.iFrom, zProgress.iTo) == 99)
            AX_RAISE("Canceled");
    }
    KBspPlane zPlane{};
    int iSelected = -1;
    if (iDepth >= ST_MAX_PENDING || aiPolygon.empty() ||
        !PickSplittingPlane(m_dTol, aiPolygon, &zPlane, &iSelected, bFirstPlane)) {
        auto* pz = new KBspNode3();
        // The root of an unsplit tree is an outside leaf.
        pz->eType = eSide == KBSP_NODE_TYPE_PARTITION ? KBSP_NODE_TYPE_OUTSIDE : eSide;
        pz->aiPolygon = aiPolygon;
        return pz;
    }
    std::vector<int32_t> aiFront, aiBack, aiOn;
    ClassifyPolygonToPlane(aiPolygon, zPlane, iSelected, aiFront, aiBack, aiOn);
    st_SubtreeOwner zNode;
    zNode.pz = new KBspNode3();
    zNode.pz->plane = zPlane;
    zNode.pz->aiPolygon = std::move(aiOn);
    zNode.pz->pFront = BuildNodeRec(KBSP_NODE_TYPE_OUTSIDE, aiFront, iDepth + 1, bFirstPlane, zProgress);
    zNode.pz->pBack = BuildNodeRec(KBSP_NODE_TYPE_INSIDE, aiBack, iDepth + 1, bFirstPlane, zProgress);
    return zNode.Release();
}

bool KBspTree::BuildBspTreePBRec(bool bFirstPlane, bool bProgress, const int aiProgressRange[2])
{
    try {
        const int nStart = bspPoolPolygonCount(*m_pPolygonData);
        std::vector<int32_t> aiAll(static_cast<size_t>(nStart));
        for (int i = 0; i < nStart; ++i)
            aiAll[static_cast<size_t>(i)] = i;
        ProgressRecord z;
        z.bProgress = bProgress;
        z.iFrom = aiProgressRange != nullptr ? aiProgressRange[0] : -1;
        z.iTo = aiProgressRange != nullptr ? aiProgressRange[1] : -1;
        z.nTotal = 2 * nStart;
        KBspNode3* pzRoot = BuildBspNodeRec(KBSP_NODE_TYPE_PARTITION, aiAll, 0, bFirstPlane, z);
        FreeNodes();
        m_pRoot = pzRoot;
        return true;
    } catch (...) {
        KxuErrorLog::ErrorPush("KBspTree::BuildBspTreePBRec", 0, "BuildBspNodeRec", __FILE__, __LINE__);
        return false;
    }
}

void KBspTree::StoreSliverFace(const std::vector<AX_ELEMENT*>& vpzFace)
{
    KXU_GUARD("KBspTree::StoreSliverFace", [&] {
        double dTol = ST_SLIVER_TOL;
        double dModel = 0.0;
        if (ax_GetTolByIndex(0, &dModel) == 0)
            dTol = dModel;
        for (AX_ELEMENT* pzFace : vpzFace) {
            AX_ELEMENT* pzTSur = nullptr;
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr ||
                ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            int bSliver = 0;
            if (ax_IsSliverFace(dTol, pzFace, &bSliver) != 0)
                AX_RAISE("gm_IsSmallSurface");
            int32_t iId = 0;
            if (bSliver && ax_getidx(pzFace, &iId) == 0)
                m_aiSliverFaceId.insert(iId);
        }
    });
}

bool KBspTree::IsSliverFace(AX_ELEMENT* pzFace) const
{
    return KXU_GUARD("KBspTree::IsSliverFace", [&] {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        return m_aiSliverFaceId.count(iId) != 0;
    });
}

bool KBspTree::BuildBspTreePB(const std::vector<AX_ELEMENT*>& vpzFace, const KBspBuildOption& zOption,
                              bool bPreProcess, bool bProgress, const int aiProgressRange[2], bool bAttachMesh)
{
    return KXU_GUARD("KBspTree::BuildBspTreePB", [&] {
        if (vpzFace.empty())
            return false;
        AX_ELEMENT* pzVolume = nullptr;
        if (zOption.bByVolume) {
            AX_ELEMENT* pzTFace = nullptr;
            AX_ELEMENT* pzShell = nullptr;
            if (ax_GetFaceFirstTFace(vpzFace[0], &pzTFace) != 0 || pzTFace == nullptr)
                return false;
            if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr)
                AX_RAISE("ax_GetTFaceShell");
            if (ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
                AX_RAISE("ax_GetShellVolume");
        }
        if (bPreProcess)
            st_PreProcessBodies();
        ReplacePool();
        if (zOption.bByVolume) {
            Tessellate(*m_pPolygonData, pzVolume, zOption.adTolMesh, 0.5 * m_dTol, bPreProcess, bAttachMesh);
            // A volume the tessellator does not take as a body yields no
            // faces: the body holding it is tessellated whole instead; only
            // the listed faces' polygons are taken either way.
            if (m_pPolygonData->GetFaceCount() == 0) {
                ReplacePool();
                Tessellate(*m_pPolygonData, pzVolume, true, zOption.adTolMesh, 0.5 * m_dTol, bAttachMesh);
            }
        } else
            Tessellate(*m_pPolygonData, vpzFace, zOption.adTolMesh, 0.5 * m_dTol, bPreProcess, bAttachMesh);
        if (m_bStoreSliverFace)
            StoreSliverFace(vpzFace);
        std::set<AX_ELEMENT*> setFace;
        for (AX_ELEMENT* pzFace : vpzFace)
            if (!IsSliverFace(pzFace))
                setFace.insert(pzFace);
        m_pPolygonData->AddFacePolygons(setFace);
        return BuildFromPool(zOption.bFirstPlane != 0, zOption.bSortByArea != 0, bProgress, aiProgressRange);
    });
}

bool KBspTree::BuildBspTree(AX_ELEMENT* pzElement, const KBspBuildOption& zOption)
{
    return KXU_GUARD("KBspTree::BuildBspTree", [&] {
        st_PreProcessBodies();
        ReplacePool();
        Tessellate(*m_pPolygonData, pzElement, zOption.bByVolume, zOption.adTolMesh, m_dTol, false);
        m_pPolygonData->AddAllFacePolygons();
        return BuildFromPool(zOption.bFirstPlane != 0, true, false, nullptr);
    });
}

} // namespace vuq
