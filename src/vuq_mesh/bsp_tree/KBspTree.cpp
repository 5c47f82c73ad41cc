#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_mesh/bsp_tree/st_BspPoolAccess.h"
#include "vuq_mesh/polygon/st_ThreadSpare.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/preprocessing/ax_ChecknutPreProcess.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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
// The iterative build also scores planes across the coordinate axes for
// lists longer than this, and takes one that cuts nothing for lists longer
// than ST_AXIS_CLEAN_MIN (see PickPlane).
constexpr size_t ST_AXIS_PLANE_MIN = 64;
constexpr size_t ST_AXIS_CLEAN_MIN = 16;
// Nodes of the iterative build are made this many at a time.
constexpr size_t ST_NODE_BLOCK = 128;
// The underflow tolerance of a new model.
constexpr double ST_INITIAL_UNDERFLOW_TOL = 1e-12;

double st_Score(int nFront, int nBack, int nStraddle)
{
    // The balance weight is 1 - 0.8 as the double it rounds to.
    return (1.0 - ST_SPLIT_WEIGHT) * std::abs(nFront - nBack) + ST_SPLIT_WEIGHT * nStraddle;
}

// Writes side(i) for i < n to aiSide and adds their counts by side + 1
// to an. The counts stay in registers: a list mostly on one side would
// otherwise add to one counter in memory, each addition waiting for the
// one before.
template <class F>
void st_CountSides(size_t n, signed char* aiSide, int an[4], F&& side)
{
    int nBack = 0, nFront = 0, nStraddle = 0;
    for (size_t i = 0; i < n; ++i) {
        const int s = side(i);
        aiSide[i] = static_cast<signed char>(s);
        nBack += s == -1;
        nFront += s == 1;
        nStraddle += s == 2;
    }
    // (The rest lie in the plane.)
    an[0] += nBack;
    an[1] += static_cast<int>(n) - nBack - nFront - nStraddle;
    an[2] += nFront;
    an[3] += nStraddle;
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

// The build's view of the pool polygons: their vertices as runs of 3
// doubles, a bounding box and whether the face id is non-zero, kept in step
// with the pool as split pieces are appended. A polygon whose own points
// lie in one run of the pool is read there; the others (face polygons) are
// copied one after another. The side tests of a build read every polygon of
// a list once per candidate plane; here they read memory in order instead
// of following the pool's references.
namespace {

// The arrays of the last build's view of its pool, emptied but with their
// storage, for the next build on the thread (as the node blocks are kept):
// a build would otherwise allocate and first touch them anew. Storage
// beyond ST_SPARE_BUILD_BYTES is given back.
constexpr size_t ST_SPARE_BUILD_BYTES = size_t(32) << 20;
struct StBuildArrays {
    // The copied vertices; by polygon the first of its vertices (i >= 0: in
    // the pool's points, else -1 - i: in adXyz) and their count.
    std::vector<double> adXyz;
    std::vector<int32_t> aiFirst;
    std::vector<int32_t> anVertex;
    std::vector<std::array<double, 6>> aBox;
    std::vector<char> abFaceId;
    // Sides by list position, in buffers named by number: a result changes
    // hands by swapping two numbers (swapping vectors would read their ends
    // while the stores of a resize are in flight).
    std::array<std::vector<signed char>, 6> aaiSideBuf;

    size_t Bytes() const
    {
        size_t n = adXyz.capacity() * sizeof(double) + aiFirst.capacity() * sizeof(int32_t) +
                   anVertex.capacity() * sizeof(int32_t) + aBox.capacity() * sizeof(aBox[0]) + abFaceId.capacity();
        for (const std::vector<signed char>& v : aaiSideBuf)
            n += v.capacity();
        return n;
    }
    void Clear()
    {
        adXyz.clear();
        aiFirst.clear();
        anVertex.clear();
        aBox.clear();
        abFaceId.clear();
        for (std::vector<signed char>& v : aaiSideBuf)
            v.clear();
    }
};
using StBuildArraysSpare = StThreadSpare<StBuildArrays>;

} // namespace

struct KBspTree::BuildCache : StBuildArrays {
    explicit BuildCache(const KBspPolygonPool& zPool) : zPool(zPool)
    {
        StBuildArrays z;
        if (StBuildArraysSpare::Take(z))
            Swap(z);
        Sync();
    }
    BuildCache(const BuildCache&) = delete;
    BuildCache& operator=(const BuildCache&) = delete;
    ~BuildCache()
    {
        if (!StBuildArraysSpare::CanKeep())
            return;
        StBuildArrays z;
        Swap(z);
        if (z.Bytes() > ST_SPARE_BUILD_BYTES)
            return;
        z.Clear();
        StBuildArraysSpare::Keep(z);
    }
    void Swap(StBuildArrays& z) { std::swap(static_cast<StBuildArrays&>(*this), z); }

    void Sync()
    {
        const double dInf = std::numeric_limits<double>::infinity();
        const int32_t nPool = zPool.GetPolygonCount();
        const int32_t nOld = Count();
        // (The pool's points may have moved with the pieces of a split.)
        pdPool = zPool.GetOwnedPointData();
        if (nOld >= nPool)
            return;
        aiFirst.resize(static_cast<size_t>(nPool));
        anVertex.resize(static_cast<size_t>(nPool));
        aBox.resize(static_cast<size_t>(nPool));
        abFaceId.resize(static_cast<size_t>(nPool));
        for (int32_t p = nOld; p < nPool; ++p) {
            const int32_t n = zPool.GetPolygonVertexCount(p);
            const size_t i = static_cast<size_t>(p);
            anVertex[i] = n;
            const int32_t iRun = zPool.GetOwnedPointRun(p);
            if (iRun >= 0) {
                aiFirst[i] = iRun;
            } else {
                aiFirst[i] = -1 - static_cast<int32_t>(adXyz.size() / 3);
                for (int32_t k = 0; k < n; ++k) {
                    const KPoint3& v = zPool.GetPolygonVertex(p, k);
                    adXyz.insert(adXyz.end(), v.begin(), v.end());
                }
            }
            // (Bounds in locals, stored once: a box built in memory and
            // copied would be read back before its stores are done.)
            const double* pd = Vertices(p);
            double x0 = dInf, y0 = dInf, z0 = dInf, x1 = -dInf, y1 = -dInf, z1 = -dInf;
            for (int32_t k = 0; k < n; ++k, pd += 3) {
                x0 = std::min(x0, pd[0]);
                y0 = std::min(y0, pd[1]);
                z0 = std::min(z0, pd[2]);
                x1 = std::max(x1, pd[0]);
                y1 = std::max(y1, pd[1]);
                z1 = std::max(z1, pd[2]);
            }
            std::array<double, 6>& adBox = aBox[i];
            adBox[0] = x0;
            adBox[1] = y0;
            adBox[2] = z0;
            adBox[3] = x1;
            adBox[4] = y1;
            adBox[5] = z1;
            abFaceId[i] = zPool.GetPolygonFaceId(p) != 0;
        }
    }

    int32_t Count() const { return static_cast<int32_t>(anVertex.size()); }
    const double* Vertices(int32_t p) const
    {
        const int32_t i = aiFirst[static_cast<size_t>(p)];
        return i >= 0 ? pdPool + 3 * static_cast<size_t>(i) : adXyz.data() + 3 * static_cast<size_t>(-1 - i);
    }
    size_t VertexCount(int32_t p) const { return static_cast<size_t>(anVertex[static_cast<size_t>(p)]); }

    // 0 coplanar, 1 front, -1 back, 2 straddling (the polygon side rule).
    int Side(double dTol, int32_t p, const KBspPlane& z) const { return View().Side(dTol, p, z); }

    // The same for the plane x[a] = c from the bounding box: the signed
    // distance of a finite vertex to that plane is exactly x[a] - c, which
    // rounds monotonically, so the extreme vertices decide as all would.
    int AxisSide(double dTol, int32_t p, size_t a, double c) const { return View().AxisSide(dTol, p, a, c); }

    // The arrays as plain pointers, valid until the next Sync. The side
    // loops store each side as a char, which may alias anything: read
    // through the vectors, every polygon would load their data pointers
    // again.
    struct SideView {
        const double* pdPool;
        const double* pdCopied;
        const int32_t* aiFirst;
        const int32_t* anVertex;
        const std::array<double, 6>* aBox;

        int Side(double dTol, int32_t p, const KBspPlane& z) const
        {
            const int32_t i = aiFirst[static_cast<size_t>(p)];
            const double* v =
                i >= 0 ? pdPool + 3 * static_cast<size_t>(i) : pdCopied + 3 * static_cast<size_t>(-1 - i);
            const double* const e = v + 3 * static_cast<size_t>(anVertex[static_cast<size_t>(p)]);
            // The greatest and least distance decide as the vertices one
            // by one would (a NaN distance leaves both as it leaves the
            // tests).
            double dMax = -std::numeric_limits<double>::infinity(), dMin = -dMax;
            for (; v != e; v += 3) {
                const double s = z.adNormal[0] * v[0] + z.adNormal[1] * v[1] + z.adNormal[2] * v[2] - z.dD;
                dMax = dMax < s ? s : dMax;
                dMin = s < dMin ? s : dMin;
            }
            const bool bFront = dMax > dTol, bBack = dMin < -dTol;
            return bFront && bBack ? 2 : bFront ? 1 : bBack ? -1 : 0;
        }
        int AxisSide(double dTol, int32_t p, size_t a, double c) const
        {
            const bool bFront = aBox[static_cast<size_t>(p)][a + 3] - c > dTol;
            const bool bBack = aBox[static_cast<size_t>(p)][a] - c < -dTol;
            return bFront && bBack ? 2 : bFront ? 1 : bBack ? -1 : 0;
        }
    };
    SideView View() const { return {pdPool, adXyz.data(), aiFirst.data(), anVertex.data(), aBox.data()}; }

    const KBspPolygonPool& zPool;
    const double* pdPool = nullptr;
    // The side buffers of the candidate being scored (iSide) and of the one
    // kept (iKept), which the distribution then takes as it is.
    size_t iSide = 0;
    size_t iKept = 1;
    // The axis planes' sides, and those of the best of them.
    size_t aiSide3[3] = {3, 4, 5};
    size_t iAxisSide = 2;
    int anAxisCount[4] = {0, 0, 0, 0};
};

KBspTree::KBspTree(double dTol)
    : m_dTol(dTol > 0.0 ? dTol : ST_DEFAULT_TOL), m_pPolygonData(new KBspPolygonPool()),
      m_dUnderflowTol(ST_INITIAL_UNDERFLOW_TOL)
{
}

namespace {

// Node blocks of trees that went, kept for the next build on the thread: a
// program that builds trees one after another would otherwise fault the
// same pages in again each time the heap gives them back. Bounded, and the
// polygon lists keep only a small capacity.
constexpr size_t ST_SPARE_NODE_BLOCKS = 32;
constexpr size_t ST_SPARE_LIST_CAPACITY = 16;
// A tree destroyed after the thread's own objects (a static one at exit)
// finds the spare list gone and frees its blocks itself.
thread_local bool t_bSpareNodeBlocksGone = false;
struct StSpareNodeBlocks {
    std::vector<std::unique_ptr<KBspNode3[]>> v;
    ~StSpareNodeBlocks() { t_bSpareNodeBlocksGone = true; }
};
thread_local StSpareNodeBlocks t_zSpareNodeBlocks;

void st_KeepSpareNodeBlocks(std::vector<std::unique_ptr<KBspNode3[]>>& vpzBlock)
{
    if (t_bSpareNodeBlocksGone)
        return;
    std::vector<std::unique_ptr<KBspNode3[]>>& vpzSpare = t_zSpareNodeBlocks.v;
    for (std::unique_ptr<KBspNode3[]>& pzBlock : vpzBlock) {
        if (vpzSpare.size() >= ST_SPARE_NODE_BLOCKS)
            return;
        for (size_t i = 0; i < ST_NODE_BLOCK; ++i) {
            KBspNode3& z = pzBlock[i];
            z.eType = KBSP_NODE_TYPE_PARTITION;
            z.pFront = nullptr;
            z.pBack = nullptr;
            z.aiPolygon.clear();
            if (z.aiPolygon.capacity() > ST_SPARE_LIST_CAPACITY)
                std::vector<int32_t>().swap(z.aiPolygon);
            z.plane = KBspPlane{};
        }
        vpzSpare.push_back(std::move(pzBlock));
    }
}

std::unique_ptr<KBspNode3[]> st_TakeNodeBlock()
{
    if (t_bSpareNodeBlocksGone || t_zSpareNodeBlocks.v.empty())
        return std::unique_ptr<KBspNode3[]>(new KBspNode3[ST_NODE_BLOCK]);
    std::unique_ptr<KBspNode3[]> pz = std::move(t_zSpareNodeBlocks.v.back());
    t_zSpareNodeBlocks.v.pop_back();
    return pz;
}

} // namespace

KBspTree::~KBspTree()
{
    FreeNodes();
    delete m_pPolygonData;
    m_pPolygonData = nullptr;
    m_aiSliverFaceId.clear();
}

void KBspTree::FreeNodes()
{
    if (m_bNodesInBlocks) {
        st_KeepSpareNodeBlocks(m_vpzNodeBlock);
        m_vpzNodeBlock.clear();
        m_nNodeFree = 0;
        m_bNodesInBlocks = false;
    } else {
        st_DeleteSubtree(m_pRoot);
    }
    m_pRoot = nullptr;
}

void KBspTree::ReplacePool()
{
    std::unique_ptr<KBspPolygonPool> pz(new KBspPolygonPool());
    FreeNodes(); // the nodes index the old pool
    delete m_pPolygonData;
    m_pPolygonData = pz.release();
}

void KBspTree::KeepUnderflowTolerance()
{
    m_dUnderflowTol = ST_INITIAL_UNDERFLOW_TOL;
    double adTol[3];
    if (ax_GetModel() != nullptr && ax_GetTol(adTol) == 0)
        m_dUnderflowTol = adTol[1];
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
        BuildCache zCache(*m_pPolygonData);
        return PickPlane(zCache, dTol, aiPolygon.data(), aiPolygon.size(), pPlane, piSelectedIdx, bFirstPlane,
                         false);
    });
}

// Up to four polygon planes in list order, scored by balance and splits;
// the walk stops at the first that splits nothing. A polygon plane leaves
// a convex part of the surface as a chain (every other polygon lies
// behind it), so a long list whose polygons face many ways would make a
// tree as deep as the list is long, built in quadratic time. With
// bAxisPlanes a list longer than ST_AXIS_CLEAN_MIN is therefore also cut
// across an axis (PickAxisPlane) straight away when that cuts no polygon
// and leaves a quarter of the list or more on each side; one longer than
// ST_AXIS_PLANE_MIN also when the axis plane scores strictly better than
// the polygon planes. (Shorter chains cost less than the axis planes that
// would cut polygons apart.) Either way *piSelectedIdx is then -1, and the
// polygons lying in the plane stay in its node.
bool KBspTree::PickPlane(BuildCache& zCache, double dTol, const int32_t* aiPolygon, size_t n, KBspPlane* pPlane,
                         int* piSelectedIdx, bool bFirstPlane, bool bAxisPlanes)
{
    *piSelectedIdx = -1;
    zCache.aaiSideBuf[zCache.iSide].resize(n);
    zCache.aaiSideBuf[zCache.iKept].resize(n);
    const bool bAxis = bAxisPlanes && !bFirstPlane && n > ST_AXIS_CLEAN_MIN;
    const bool bAxisScored = n > ST_AXIS_PLANE_MIN;
    KBspPlane zAxis{};
    double dAxis = std::numeric_limits<double>::infinity();
    if (bAxis && PickAxisPlane(zCache, dTol, aiPolygon, n, &zAxis, &dAxis)) {
        const int* an = zCache.anAxisCount;
        if (an[3] == 0 && 4 * static_cast<size_t>(std::min(an[0], an[2])) >= n &&
            std::any_of(aiPolygon, aiPolygon + n, [&](int32_t p) { return zCache.abFaceId[static_cast<size_t>(p)]; })) {
            *pPlane = zAxis;
            std::swap(zCache.iKept, zCache.iAxisSide);
            return true;
        }
    }
    double dBest = std::numeric_limits<double>::infinity();
    double dKept = dBest;
    int nEvaluated = 0;
    bool bFound = false;
    for (size_t j = 0; j < n; ++j) {
        if (!zCache.abFaceId[static_cast<size_t>(aiPolygon[j])])
            continue;
        if (nEvaluated >= ST_MAX_CANDIDATES)
            break;
        KBspPlane zCand{};
        if (!m_pPolygonData->GetPolygonPlane(m_dTol, aiPolygon[j], &zCand))
            continue;
        int anCount[4] = {0, 0, 0, 0}; // by side + 1: back, on, front, straddling
        const BuildCache::SideView zView = zCache.View();
        st_CountSides(n, zCache.aaiSideBuf[zCache.iSide].data(), anCount, [&, zView](size_t i) {
            return i == j ? 0 : zView.Side(dTol, aiPolygon[i], zCand);
        });
        const double dScore = st_Score(anCount[2], anCount[0], anCount[3]);
        if (dScore < dBest) {
            *piSelectedIdx = static_cast<int>(j);
            bFound = true;
            dKept = dScore;
            std::swap(zCache.iKept, zCache.iSide);
            if (bFirstPlane || anCount[3] == 0)
                break;
            dBest = dScore;
        }
        ++nEvaluated;
    }
    if (bFound && bAxisScored && dAxis < dKept) {
        *pPlane = zAxis;
        *piSelectedIdx = -1;
        std::swap(zCache.iKept, zCache.iAxisSide);
    } else if (bFound) {
        // The kept polygon's plane read again, not copied from the
        // candidate just written.
        m_pPolygonData->GetPolygonPlane(m_dTol, aiPolygon[*piSelectedIdx], pPlane);
    }
    return bFound;
}

// The planes across x, y and z through the middle of the list's box, each
// moved to the nearest box side of a polygon (a vertex coordinate), so
// that rows of vertices on it split nothing. The one of the lowest score
// among those with polygons on both sides goes to *pPlane, its score to
// *pdScore, its sides and counts to iAxisSide and anAxisCount; false when
// none has polygons on both sides. The longest side of the box comes
// first; when its plane cuts nothing and leaves a quarter of the list or
// more on each side, the others are not tried.
bool KBspTree::PickAxisPlane(BuildCache& zCache, double dTol, const int32_t* aiPolygon, size_t n, KBspPlane* pPlane,
                             double* pdScore)
{
    const double dInf = std::numeric_limits<double>::infinity();
    // (Bounds in locals: a box in memory would make each polygon wait for
    // the store of the one before.)
    double x0 = dInf, y0 = dInf, z0 = dInf, x1 = -dInf, y1 = -dInf, z1 = -dInf;
    for (size_t i = 0; i < n; ++i) {
        const std::array<double, 6>& ad = zCache.aBox[static_cast<size_t>(aiPolygon[i])];
        x0 = std::min(x0, ad[0]);
        y0 = std::min(y0, ad[1]);
        z0 = std::min(z0, ad[2]);
        x1 = std::max(x1, ad[3]);
        y1 = std::max(y1, ad[4]);
        z1 = std::max(z1, ad[5]);
    }
    const std::array<double, 6> adBox = {x0, y0, z0, x1, y1, z1};
    size_t aLong = 0;
    for (size_t a = 1; a < 3; ++a)
        if (adBox[a + 3] - adBox[a] > adBox[aLong + 3] - adBox[aLong])
            aLong = a;
    int iBest = -1;
    int aanCount[3][4] = {};
    // The box side nearest the middle of each axis asked for, in one pass
    // over the boxes. A nearer side is rare after the first few, so that
    // the sides of a box are tested with one branch (the tests joined
    // bitwise), and only a box holding a nearer one takes them in order,
    // low before high. The long axis goes alone: its plane is mostly taken,
    // and the other two are then never needed.
    const double adMid[3] = {0.5 * (adBox[0] + adBox[3]), 0.5 * (adBox[1] + adBox[4]), 0.5 * (adBox[2] + adBox[5])};
    double adCut[3] = {adBox[0], adBox[1], adBox[2]};
    const auto nearestOne = [&](size_t a) {
        const double m = adMid[a];
        double c = adBox[a], g = m - adBox[a];
        for (size_t i = 0; i < n; ++i) {
            const std::array<double, 6>& ad = zCache.aBox[static_cast<size_t>(aiPolygon[i])];
            const double dLo = std::fabs(ad[a] - m), dHi = std::fabs(ad[a + 3] - m);
            if (!((dLo < g) | (dHi < g)))
                continue;
            if (dLo < g) {
                g = dLo;
                c = ad[a];
            }
            if (dHi < g) {
                g = dHi;
                c = ad[a + 3];
            }
        }
        adCut[a] = c;
    };
    const auto nearestTwo = [&](size_t a, size_t b) {
        const double ma = adMid[a], mb = adMid[b];
        double ca = adBox[a], ga = ma - adBox[a];
        double cb = adBox[b], gb = mb - adBox[b];
        for (size_t i = 0; i < n; ++i) {
            const std::array<double, 6>& ad = zCache.aBox[static_cast<size_t>(aiPolygon[i])];
            const double dLoA = std::fabs(ad[a] - ma), dHiA = std::fabs(ad[a + 3] - ma);
            const double dLoB = std::fabs(ad[b] - mb), dHiB = std::fabs(ad[b + 3] - mb);
            if (!((dLoA < ga) | (dHiA < ga) | (dLoB < gb) | (dHiB < gb)))
                continue;
            if (dLoA < ga) {
                ga = dLoA;
                ca = ad[a];
            }
            if (dHiA < ga) {
                ga = dHiA;
                ca = ad[a + 3];
            }
            if (dLoB < gb) {
                gb = dLoB;
                cb = ad[b];
            }
            if (dHiB < gb) {
                gb = dHiB;
                cb = ad[b + 3];
            }
        }
        adCut[a] = ca;
        adCut[b] = cb;
    };
    nearestOne(aLong);
    const auto score = [&](size_t a) {
        const int* an = aanCount[a];
        if (an[0] > 0 && an[2] > 0) {
            const double d = st_Score(an[2], an[0], an[3]);
            if (d < *pdScore) {
                *pdScore = d;
                iBest = static_cast<int>(a);
            }
        }
    };
    {
        const size_t a = aLong;
        const double dCut = adCut[a];
        std::vector<signed char>& aiSide = zCache.aaiSideBuf[zCache.aiSide3[a]];
        aiSide.resize(n);
        const int* an = aanCount[a];
        const BuildCache::SideView zView = zCache.View();
        st_CountSides(n, aiSide.data(), aanCount[a],
                      [&, zView](size_t i) { return zView.AxisSide(dTol, aiPolygon[i], a, dCut); });
        score(a);
        if (iBest < 0 || an[3] != 0 || 4 * static_cast<size_t>(std::min(an[0], an[2])) < n) {
            // The other two axes in one pass over the boxes.
            const size_t b = (aLong + 1) % 3, c = (aLong + 2) % 3;
            nearestTwo(b, c);
            const double dCutB = adCut[b], dCutC = adCut[c];
            zCache.aaiSideBuf[zCache.aiSide3[b]].resize(n);
            zCache.aaiSideBuf[zCache.aiSide3[c]].resize(n);
            signed char* aiB = zCache.aaiSideBuf[zCache.aiSide3[b]].data();
            signed char* aiC = zCache.aaiSideBuf[zCache.aiSide3[c]].data();
            int anB[4] = {0, 0, 0, 0}, anC[4] = {0, 0, 0, 0};
            const BuildCache::SideView zView = zCache.View();
            for (size_t i = 0; i < n; ++i) {
                const int32_t p = aiPolygon[i];
                const int sb = zView.AxisSide(dTol, p, b, dCutB);
                const int sc = zView.AxisSide(dTol, p, c, dCutC);
                aiB[i] = static_cast<signed char>(sb);
                aiC[i] = static_cast<signed char>(sc);
                anB[0] += sb == -1;
                anB[2] += sb == 1;
                anB[3] += sb == 2;
                anC[0] += sc == -1;
                anC[2] += sc == 1;
                anC[3] += sc == 2;
            }
            anB[1] = static_cast<int>(n) - anB[0] - anB[2] - anB[3];
            anC[1] = static_cast<int>(n) - anC[0] - anC[2] - anC[3];
            std::copy(anB, anB + 4, aanCount[b]);
            std::copy(anC, anC + 4, aanCount[c]);
            score(b);
            score(c);
        }
    }
    if (iBest < 0)
        return false;
    const size_t a = static_cast<size_t>(iBest);
    std::swap(zCache.iAxisSide, zCache.aiSide3[a]);
    std::copy(aanCount[a], aanCount[a] + 4, zCache.anAxisCount);
    *pPlane = KBspPlane{};
    pPlane->adNormal[a] = 1.0;
    pPlane->dD = adCut[a];
    return true;
}

void KBspTree::ClassifyPolygonToPlane(const std::vector<int32_t>& aiPolygon, const KBspPlane& zPlane,
                                      int iSelectedIdx, std::vector<int32_t>& aiFront, std::vector<int32_t>& aiBack,
                                      std::vector<int32_t>& aiCoplanar)
{
    KXU_GUARD("KBspTree::ClassifyPolygonToPlane", [&] {
        BuildCache zCache(*m_pPolygonData);
        DistributeToLists(zCache, aiPolygon, zPlane, iSelectedIdx, false, aiFront, aiBack, aiCoplanar);
    });
}

void KBspTree::DistributeToLists(BuildCache& zCache, const std::vector<int32_t>& aiPolygon, const KBspPlane& zPlane,
                                 int iSelectedIdx, bool bKeptSides, std::vector<int32_t>& aiFront,
                                 std::vector<int32_t>& aiBack, std::vector<int32_t>& aiCoplanar)
{
    const size_t nBack = aiBack.size();
    aiBack.resize(nBack + aiPolygon.size());
    const size_t n = Distribute(zCache, aiPolygon.data(), aiPolygon.size(), zPlane, iSelectedIdx, bKeptSides,
                                aiBack.data() + nBack, aiFront, aiCoplanar);
    aiBack.resize(nBack + n);
}

// Writes the back list to aiBack and returns its length. The list has at
// most one back entry per polygon, so that aiBack may be aiPolygon itself.
// bKeptSides: the sides are those PickPlane kept for this list and plane
// (found with m_dTol, as they would be found here).
size_t KBspTree::Distribute(BuildCache& zCache, const int32_t* aiPolygon, size_t n, const KBspPlane& zPlane,
                            int iSelectedIdx, bool bKeptSides, int32_t* aiBack, std::vector<int32_t>& aiFront,
                            std::vector<int32_t>& aiCoplanar)
{
    const signed char* aiKept = zCache.aaiSideBuf[zCache.iKept].data();
    size_t nBack = 0;
    for (size_t i = 0; i < n; ++i) {
        const int32_t p = aiPolygon[i];
        if (static_cast<int>(i) == iSelectedIdx) {
            aiCoplanar.push_back(p);
            continue;
        }
        switch (bKeptSides ? aiKept[i] : zCache.Side(m_dTol, p, zPlane)) {
        case 1:
            aiFront.push_back(p);
            break;
        case -1:
            aiBack[nBack++] = p;
            break;
        case 0:
            aiCoplanar.push_back(p);
            break;
        default:
            nBack = SplitStraddling(zCache, p, zPlane, aiBack, nBack, aiFront);
            break;
        }
    }
    return nBack;
}

// Apart from the distribution loop, which then keeps its counters in
// registers.
size_t KBspTree::SplitStraddling(BuildCache& zCache, int32_t p, const KBspPlane& zPlane, int32_t* aiBack,
                                 size_t nBack, std::vector<int32_t>& aiFront)
{
    KBspPolygonPool& zPool = *m_pPolygonData;
    int iFront = -1, iBack = -1;
    // The pool splits only face polygons; one with vertices of its
    // own (a dump's) is split apart, so that it is not lost.
    if (zPool.GetPolygon(p).iStart >= 0)
        zPool.SplitOwnedPolygon(m_dTol, p, zPlane, &iFront, &iBack);
    else
        zPool.SplitPolygon(m_dTol, p, zPlane, &iFront, &iBack);
    zCache.Sync();
    // Degenerate pieces are dropped.
    KBspPlane zPiece{};
    if (iFront >= 0 && zPool.GetPolygonPlane(m_dTol, iFront, &zPiece))
        aiFront.push_back(iFront);
    if (iBack >= 0 && zPool.GetPolygonPlane(m_dTol, iBack, &zPiece))
        aiBack[nBack++] = iBack;
    return nBack;
}

void KBspTree::SortPolygonByArea(std::vector<int32_t>& aiPolygon)
{
    KXU_GUARD("KBspTree::SortPolygonByArea", [&] { SortByArea(BuildCache(*m_pPolygonData), aiPolygon); });
}

void KBspTree::SortByArea(const BuildCache& zCache, std::vector<int32_t>& aiPolygon) const
{
    std::vector<std::pair<double, int32_t>> v;
    v.reserve(aiPolygon.size());
    // (A triangle's area is kept by the pool, the same value.)
    for (int32_t p : aiPolygon)
        v.emplace_back(zCache.VertexCount(p) == 3 ? zCache.zPool.GetTriangleArea(p)
                                                  : ms_CalcPolygonArea(zCache.Vertices(p), zCache.VertexCount(p)),
                       p);
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < v.size(); ++i)
        aiPolygon[i] = v[i].second;
}

KBspNode3* KBspTree::NewNode(int32_t eType)
{
    if (m_nNodeFree == 0) {
        m_vpzNodeBlock.push_back(st_TakeNodeBlock());
        m_nNodeFree = ST_NODE_BLOCK;
    }
    KBspNode3* pz = &m_vpzNodeBlock.back()[ST_NODE_BLOCK - m_nNodeFree--];
    pz->eType = eType;
    return pz;
}

// Front subtrees are built first, depth first; the stack holds the back
// subtrees still to build. All lists share one index array: the current
// list is always its last part, its back list is written over its front
// (a back entry per polygon at most) and its front list behind that, so
// that the back list lies below the front subtree's lists and is the last
// part again when its turn comes. The nodes come from the tree's blocks.
bool KBspTree::BuildFromPool(bool bFirstPlane, bool bSortByArea, bool bProgress, const int aiProgressRange[2])
{
    FreeNodes();
    BuildCache zCache(*m_pPolygonData);
    const int nStart = zCache.Count();
    std::vector<int32_t> ai(static_cast<size_t>(nStart));
    for (int i = 0; i < nStart; ++i)
        ai[static_cast<size_t>(i)] = i;
    if (!bFirstPlane && bSortByArea)
        SortByArea(zCache, ai);

    // Frees the blocks again unless the tree is complete.
    struct Blocks {
        KBspTree& zTree;
        bool bDone = false;
        ~Blocks()
        {
            if (!bDone)
                zTree.FreeNodes();
        }
    } zBlocks{*this};
    m_bNodesInBlocks = true;
    KBspNode3* const pzRoot = NewNode(KBSP_NODE_TYPE_PARTITION);
    struct Job {
        KBspNode3* pzNode;
        size_t iBegin;
        size_t iEnd;
    };
    std::vector<Job> vzStack;
    vzStack.push_back({pzRoot, 0, ai.size()});
    std::vector<int32_t> aiFront, aiOn;
    int nPending = 0;
    while (!vzStack.empty()) {
        // Member by member: a job is often taken as soon as it was made.
        KBspNode3* pzNode = vzStack.back().pzNode;
        size_t iBegin = vzStack.back().iBegin;
        ai.resize(vzStack.back().iEnd);
        vzStack.pop_back();
        for (;;) {
            const size_t n = ai.size() - iBegin;
            KBspPlane zPlane{};
            int iSelected = -1;
            if (n == 0 || nPending >= ST_MAX_PENDING ||
                !PickPlane(zCache, m_dTol, ai.data() + iBegin, n, &zPlane, &iSelected, bFirstPlane, true)) {
                // A root that is never split is an outside leaf, so that an
                // empty tree holds no inside.
                if (pzNode->eType == KBSP_NODE_TYPE_PARTITION)
                    pzNode->eType = KBSP_NODE_TYPE_OUTSIDE;
                pzNode->aiPolygon.assign(ai.begin() + static_cast<std::ptrdiff_t>(iBegin), ai.end());
                --nPending;
                break;
            }
            aiFront.clear();
            aiOn.clear();
            const size_t nBack = Distribute(zCache, ai.data() + iBegin, n, zPlane, iSelected, true,
                                            ai.data() + iBegin, aiFront, aiOn);
            ai.resize(iBegin + nBack);
            ai.insert(ai.end(), aiFront.begin(), aiFront.end());
            pzNode->eType = KBSP_NODE_TYPE_PARTITION;
            pzNode->plane = zPlane;
            pzNode->aiPolygon.swap(aiOn);
            pzNode->pBack = NewNode(KBSP_NODE_TYPE_INSIDE);
            // (Member by member: a job built whole and copied would be read
            // back before its stores are done when it is taken next.)
            Job& zBack = vzStack.emplace_back();
            zBack.pzNode = pzNode->pBack;
            zBack.iBegin = iBegin;
            zBack.iEnd = iBegin + nBack;
            pzNode->pFront = NewNode(KBSP_NODE_TYPE_OUTSIDE);
            pzNode = pzNode->pFront;
            iBegin += nBack;
            ++nPending;
            if (bProgress && st_Interrupted(*m_pPolygonData, nStart, aiProgressRange))
                return false; // the guard frees the partial tree
        }
    }
    m_pRoot = pzRoot;
    zBlocks.bDone = true;
    KeepUnderflowTolerance();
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
    return KXU_GUARD("KBspTree::BuildBspNodeRec", [&] {
        BuildCache zCache(*m_pPolygonData);
        return BuildNodeRec(zCache, eSide, aiPolygon, iDepth, bFirstPlane, zProgress);
    });
}

// One call frame per level (the guard sits above the first), so that the
// depth cap keeps well within the call stack. The recursive form keeps to
// the polygon planes.
KBspNode3* KBspTree::BuildNodeRec(BuildCache& zCache, int eSide, const std::vector<int32_t>& aiPolygon, int iDepth,
                                  bool bFirstPlane, const ProgressRecord& zProgress)
{
    if (zProgress.bProgress) {
        const int nNow = std::min(zProgress.nTotal, bspPoolPolygonCount(*m_pPolygonData));
        if (ax_UpdateProgress(nNow, zProgress.nTotal, zProgress.iFrom, zProgress.iTo) == 99)
            AX_RAISE("Canceled");
    }
    KBspPlane zPlane{};
    int iSelected = -1;
    if (iDepth >= ST_MAX_PENDING || aiPolygon.empty() ||
        !PickPlane(zCache, m_dTol, aiPolygon.data(), aiPolygon.size(), &zPlane, &iSelected, bFirstPlane, false)) {
        auto* pz = new KBspNode3();
        // The root of an unsplit tree is an outside leaf.
        pz->eType = eSide == KBSP_NODE_TYPE_PARTITION ? KBSP_NODE_TYPE_OUTSIDE : eSide;
        pz->aiPolygon = aiPolygon;
        return pz;
    }
    std::vector<int32_t> aiFront, aiBack, aiOn;
    DistributeToLists(zCache, aiPolygon, zPlane, iSelected, true, aiFront, aiBack, aiOn);
    st_SubtreeOwner zNode;
    zNode.pz = new KBspNode3();
    zNode.pz->plane = zPlane;
    zNode.pz->aiPolygon = std::move(aiOn);
    zNode.pz->pFront = BuildNodeRec(zCache, KBSP_NODE_TYPE_OUTSIDE, aiFront, iDepth + 1, bFirstPlane, zProgress);
    zNode.pz->pBack = BuildNodeRec(zCache, KBSP_NODE_TYPE_INSIDE, aiBack, iDepth + 1, bFirstPlane, zProgress);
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
        KeepUnderflowTolerance();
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
