// Spatial queries and walks over a point cloud's octree.
#include "mox_model/ooc/KxmPointCloud.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmEpMosptNode.h"
#include "mox_model/ooc/KxmEpPointVisitor.h"
#include "mox_model/ooc/KxmPointCloudQueryCache.h"
#include "nurbs/vm/vm_plane.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace mox {

namespace {

// Holds one entry per cloud, keyed by the cloud's address, with a one-item shortcut in front of
// the map. Both shortcut pointers change together, and they must be cleared before the entry they
// refer to is erased.
struct QueryCache {
    // The key is only an address, so an entry left behind by a destroyed cloud would be picked up
    // by a later cloud placed at the same address. MogEraseCloudQueryCache removes it.
    std::map<const KxmPointCloud*, KxmPointCloudQueryEntry> mapEntry;
    // The entry found last (map nodes stay where they are until erased): a
    // run of queries asks for the same cloud each time.
    const KxmPointCloud* pzLastCloud = nullptr;
    KxmPointCloudQueryEntry* pzLastEntry = nullptr;
};

QueryCache& Cache()
{
    // Built on the first call and shared by the clouds of the whole process.
    static QueryCache s_zCache;
    return s_zCache;
}

// Squared distance, without the root: callers compare it with squared radii and take a root only
// where they need a length.
float Dist2(const float* a, const float* b)
{
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

// The two overloads let the OfferNearestInTree template pick the node's method from the type of
// the answer it is filling.
bool OfferTo(KxmEpMosptNode& z, const float* afPoint, uint64_t g0, KxmEpNearestTwo& zBest)
{
    return z.OfferNearestTwo(afPoint, g0, zBest);
}

bool OfferTo(KxmEpMosptNode& z, const float* afPoint, uint64_t g0, KxmEpNearestSet& zBest)
{
    return z.OfferNearestSet(afPoint, g0, zBest);
}

// The x axis gives bit 4, y bit 2 and z bit 1. With the centre at (0,0,0), the point (1,-1,2)
// gives 4 + 0 + 1 = 5. A coordinate equal to the centre's goes to the lower half, and the planes
// in OfferNearestInTree count on that same split.
int Octant(const float* afC, const float* afP)
{
    return (afP[0] > afC[0] ? 4 : 0) + (afP[1] > afC[1] ? 2 : 0) + (afP[2] > afC[2] ? 1 : 0);
}

// Strictly inside the node's cell; *pf the distance to the nearest face.
bool InsideCell(const KxmEpMosptNode& z, const float* afPoint, float* pf)
{
    // A node with a negative half size has no usable cube, so no point counts as inside it.
    const float h = z.GetHalfSize();
    if (h < 0.0f)
        return false;
    float f = h;
    for (int a = 0; a < 3; ++a) {
        const float d = std::fabs(afPoint[a] - z.GetCentre()[a]);
        // Written as a negation so that a NaN coordinate is refused as well. A point exactly on a
        // face is outside, and *pf is then left unwritten.
        if (!(d < h))
            return false;
        // With half size 1 and offsets 0.2, 0.5 and 0 from the centre, the face distances are 0.8,
        // 0.5 and 1, so the result is 0.5. A ball of a smaller radius around the point stays
        // within the cell.
        f = std::min(f, h - d);
    }
    *pf = f;
    return true;
}

// The next radius of a nearest-points search that found n of nCount points:
// wider the fewer it found. A cloud of coincident points has no density to
// start from.
float WidenedRadius(float e, size_t n, uint32_t nCount)
{
    // For nCount = 60, one point found gives a factor of 6 (30 < 60), two give 2 (60 < 60 fails, 6
    // < 60 holds), and twenty or more give 1.5.
    e *= 30 * n < nCount ? 6.0f : (3 * n < nCount ? 2.0f : 1.5f);
    // A zero radius would stay zero under any factor, so the search restarts from a small positive
    // one.
    return e <= 0.0f ? 0.01f : e;
}

} // namespace

// Returns the cloud's entry and creates a default one on first use. The reference stays valid
// while other clouds are added, until this cloud's entry is erased.
KxmPointCloudQueryEntry& MogCloudQueryEntry(const KxmPointCloud* pzCloud)
{
    QueryCache& z = Cache();
    if (z.pzLastEntry == nullptr || z.pzLastCloud != pzCloud) {
        z.pzLastEntry = &z.mapEntry[pzCloud];
        z.pzLastCloud = pzCloud;
    }
    return *z.pzLastEntry;
}

// Removes all that was remembered for the cloud. The shortcut is cleared first, since it would
// otherwise point into the erased map node.
void MogEraseCloudQueryCache(const KxmPointCloud* pzCloud)
{
    QueryCache& z = Cache();
    if (z.pzLastCloud == pzCloud) {
        z.pzLastCloud = nullptr;
        z.pzLastEntry = nullptr;
    }
    z.mapEntry.erase(pzCloud);
}

// Forgets only the remembered leaf; the learned density and the last result sizes stay. It looks
// the entry up with find so that a cloud never queried gets none.
void MogForgetCloudQueryLeaf(const KxmPointCloud* pzCloud)
{
    QueryCache& z = Cache();
    auto it = z.mapEntry.find(pzCloud);
    if (it != z.mapEntry.end())
        it->second.zLastLeaf = KxmEpPointCursor();
}

// The entry's leaf cursor holds a raw node pointer that FindContainingLeaf follows before it looks
// at the node table, so it has to be dropped before that node goes away or changes place.
void KxmPointCloud::DropQueryCache() const
{
    MogForgetCloudQueryLeaf(this);
}

// Starts from a cursor on no node and lets MoveToNextLeaf find the first leaf. It also returns
// true for a cloud without leaves, so callers have to test the cursor for the end.
bool KxmPointCloud::GetFirstLeafCursor(KxmEpPointCursor* pzCursor)
{
    if (pzCursor == nullptr)
        return MogEpFail();
    *pzCursor = KxmEpPointCursor{this, -1, nullptr};
    MoveToNextLeaf(*pzCursor);
    return true;
}

// Walks the leaves in the order of the node table, not depth first. Past the last leaf the cursor
// gets index -1; moving on from there starts again at the first leaf, so a loop must check for the
// end before each step.
void KxmPointCloud::MoveToNextLeaf(KxmEpPointCursor& zCursor)
{
    // A cursor bound to no cloud is left as it is.
    if (zCursor.pzCloud == nullptr)
        return;
    if (m_vpzNodes.empty()) {
        zCursor = KxmEpPointCursor{this, -1, nullptr};
        return;
    }
    // A cursor that is not on a leaf starts the scan at node 0.
    size_t i = IsLeaf(zCursor) ? static_cast<size_t>(zCursor.iNode) + 1 : 0;
    while (i < m_vpzNodes.size() && !m_vpzNodes[i]->IsLeaf())
        ++i;
    if (i < m_vpzNodes.size())
        zCursor = KxmEpPointCursor{this, static_cast<int32_t>(i), m_vpzNodes[i]};
    else
        zCursor = KxmEpPointCursor{this, -1, nullptr};
}

// Finds the leaf whose cell strictly holds the point, and the distance to that cell's nearest
// face. A plain false, without MogEpFail, is a normal answer: the cloud is irregular, or the point
// lies on a face or outside the cell reached. The cursor is written only on success.
bool KxmPointCloud::FindContainingLeaf(const float* afPoint, KxmEpPointCursor* pzCursor, float* pfDistance)
{
    KxmPointCloudQueryEntry& zEntry = MogCloudQueryEntry(this);
    if (afPoint == nullptr || pzCursor == nullptr || pfDistance == nullptr)
        return MogEpFail();
    // The descent picks children by octant, which means something only while the children split
    // their parent's cube.
    if (m_bIrregular)
        return false;
    if (m_vpzNodes.empty())
        return MogEpFail();
    // Successive queries tend to fall into the same cell, so the leaf found last is tried before
    // the descent from the root.
    KxmEpMosptNode* pzCached = zEntry.zLastLeaf.pzNode;
    if (pzCached != nullptr && pzCached->IsLeaf() && InsideCell(*pzCached, afPoint, pfDistance)) {
        *pzCursor = zEntry.zLastLeaf;
        return true;
    }
    const size_t nNodes = m_vpzNodes.size();
    size_t i = 0;
    // A sound path visits no node twice, so more steps than nodes means the child indices form a
    // loop.
    for (size_t nSteps = 0; nSteps <= nNodes; ++nSteps) {
        KxmEpMosptNode* pz = i < nNodes ? m_vpzNodes[i] : nullptr;
        if (pz == nullptr)
            return MogEpFail();
        if (pz->IsLeaf()) {
            // The octant descent ends in some leaf even for a point outside the root's cube or on
            // a dividing plane, so the cell itself still has to be checked.
            if (InsideCell(*pz, afPoint, pfDistance)) {
                zEntry.zLastLeaf = KxmEpPointCursor{this, static_cast<int32_t>(i), pz};
                *pzCursor = zEntry.zLastLeaf;
                return true;
            }
            // A failed descent also forgets the earlier leaf.
            zEntry.zLastLeaf = KxmEpPointCursor();
            return false;
        }
        if (pz->GetFirstChildIndex() < 0)
            return MogEpFail();
        // The eight children stand next to each other in the node table in octant order, so the
        // octant is the offset from the first child.
        i = static_cast<size_t>(pz->GetFirstChildIndex() + Octant(pz->GetCentre(), afPoint));
    }
    return MogEpFail();
}

// Checks whether the descent for the point ends in the cursor's leaf. Node indices are compared,
// not pointers, so the cursor needs no node pointer.
bool KxmPointCloud::IsNearestLeaf(KxmEpPointCursor& zCursor, const float* afPoint, bool* pbNearest)
{
    if (afPoint == nullptr || pbNearest == nullptr || m_vpzNodes.empty())
        return MogEpFail();
    KxmEpPointCursor zLeaf;
    if (!FindLeafByDescent(afPoint, &zLeaf))
        return MogEpFail();
    *pbNearest = zLeaf.iNode == zCursor.iNode;
    return true;
}

// Searches a single leaf. The numbers returned count from the leaf's own first point, unlike the
// global ones of FindPointsInRadius.
bool KxmPointCloud::SearchLeafInRadius(KxmEpPointCursor& zLeaf, const float* afPoint, float fRadius,
                                       std::vector<uint32_t>& vnLocal)
{
    vnLocal.clear();
    // The negated comparison refuses a NaN radius along with negative ones; a radius of zero is
    // allowed.
    if (afPoint == nullptr || !(fRadius >= 0.0f) || !IsLeaf(zLeaf))
        return MogEpFail();
    return CursorNode(zLeaf)->FindInRadius(afPoint, fRadius, vnLocal) || MogEpFail();
}

// Gathers the leaves whose bounding sphere meets the search ball, walking down from the root with
// an explicit stack. The leaves are candidates only: each still has to test its own points.
bool KxmPointCloud::CollectLeavesInRadius(const float* afPoint, float fRadius, std::vector<KxmEpPointCursor>& vzLeaves)
{
    KxmPointCloudQueryEntry& zEntry = MogCloudQueryEntry(this);
    vzLeaves.clear();
    if (afPoint == nullptr || !(fRadius >= 0.0f) || m_vpzNodes.empty())
        return MogEpFail();
    // Room for twice the last query's leaves, since neighbouring queries tend to need similar
    // numbers.
    vzLeaves.reserve(2 * size_t(zEntry.nLastLeafCount) + 1);
    std::vector<KxmEpPointCursor> vStack;
    vStack.reserve(80);
    vStack.push_back(KxmEpPointCursor{this, 0, nullptr});
    while (!vStack.empty()) {
        KxmEpPointCursor z = vStack.back();
        vStack.pop_back();
        KxmEpMosptNode* pz = CursorNode(z);
        if (pz == nullptr)
            return MogEpFail();
        const float* c = pz->GetCentre();
        const float R = pz->GetRadius();
        if (pz->IsLeaf()) {
            // Two balls meet when their centres are no farther apart than the sum of the radii;
            // squaring both sides saves the root. With R = 1 and a search radius of 0.5, a centre
            // up to 1.5 away is kept, touching included.
            if ((R + fRadius) * (R + fRadius) >= Dist2(c, afPoint))
                vzLeaves.push_back(z);
            continue;
        }
        KxmEpPointCursor azChildren[8];
        // An inner node without children adds no leaves and does not fail the search.
        if (pz->GetFirstChildIndex() < 0 || !GetChildCursors(z, azChildren))
            continue;
        for (int k = 0; k < 8; ++k) {
            bool bReach = true;
            // An irregular cloud gives no promise about dividing planes, so all its children are
            // pushed and the leaf spheres alone decide.
            for (int a = 0; a < 3 && !m_bIrregular; ++a) {
                // Bits 2, 1 and 0 of k stand for x, y and z, as in Octant: child 5 is high in x,
                // low in y and high in z.
                const bool bHigh = (k >> (2 - a)) & 1;
                // With the centre's x at 10 and a radius of 2, the upper half is reached from x =
                // 8 upwards and the lower half up to x = 12, so a point at 9 visits both.
                bReach = bReach && (bHigh ? afPoint[a] >= c[a] - fRadius : afPoint[a] <= c[a] + fRadius);
            }
            // Pushing in rising octant order fixes the order of the results. SortInSearchOrder
            // rebuilds that order, so the two must change together.
            if (bReach)
                vStack.push_back(azChildren[k]);
        }
    }
    // The size hint is stored only after a complete walk.
    zEntry.nLastLeafCount = static_cast<uint32_t>(vzLeaves.size());
    return true;
}

// Returns the global numbers of the points in the ball, grouped by leaf and not sorted by
// distance. bSkipShortcut goes straight to the tree walk and leaves the remembered leaf alone.
bool KxmPointCloud::FindPointsInRadius(const float* afPoint, float fRadius, std::vector<uint64_t>& vnResult,
                                       bool bSkipShortcut)
{
    KxmPointCloudQueryEntry& zEntry = MogCloudQueryEntry(this);
    vnResult.clear();
    vnResult.reserve(2 * size_t(zEntry.nLastResultCount) + 1);
    if (afPoint == nullptr || !(fRadius >= 0.0f))
        return MogEpFail();
    // Each leaf's hits go straight into the result, as global numbers.
    const auto AppendLeaf = [&](KxmEpPointCursor& z) {
        // g0 is the global number of the leaf's first point; the leaf adds it to its local hits.
        uint64_t g0 = 0;
        KxmEpMosptNode* pz = CursorNode(z);
        return pz != nullptr && pz->IsLeaf() && GetGlobalIndex(z, 0, &g0) &&
               pz->AppendInRadius(afPoint, fRadius, g0, vnResult);
    };
    KxmEpPointCursor zLeaf;
    float fDistance = 0.0f;
    // When the radius is less than the distance to the nearest face, the ball lies wholly in this
    // cell and no other leaf can add a hit. With a face 0.3 away, a radius of 0.2 needs one leaf,
    // while 0.3 takes the full walk.
    if (!bSkipShortcut && FindContainingLeaf(afPoint, &zLeaf, &fDistance) && fRadius < fDistance)
        return AppendLeaf(zLeaf) || MogEpFail();
    // Keeps its capacity between queries on the same thread; CollectLeavesInRadius empties it
    // first.
    thread_local std::vector<KxmEpPointCursor> vzLeaves;
    if (!CollectLeavesInRadius(afPoint, fRadius, vzLeaves))
        return MogEpFail();
    for (KxmEpPointCursor& z : vzLeaves)
        if (!AppendLeaf(z))
            return MogEpFail();
    MogCloudQueryEntry(this).nLastResultCount = static_cast<uint32_t>(vnResult.size());
    return true;
}

// Finds at least nCount and at most nMax points by growing a radius until it holds enough. If the
// radius then holds more than nMax, exactly the nCount nearest are returned, otherwise all it
// holds. The radius starts from the learned density, so with nCount < nMax the number returned can
// depend on earlier queries.
bool KxmPointCloud::FindNearestPoints(const float* afPoint, uint32_t nCount, uint32_t nMax,
                                      std::vector<uint64_t>& vnResult)
{
    KxmPointCloudQueryEntry& zEntry = MogCloudQueryEntry(this);
    vnResult.clear();
    vnResult.reserve(2 * size_t(zEntry.nLastResultCount) + 1);
    if (afPoint == nullptr || nMax < nCount)
        return MogEpFail();
    if (nCount == 0)
        return true;
    // Too few points in the cloud is an ordinary false, not a reported failure.
    if (GetPointCount() < nCount)
        return false;
    if (nCount == 1 && nMax == 1)
        return FindNearestPoint(afPoint, vnResult);
    // Density here is the root of the count divided by the radius, as suits points spread over a
    // surface. If 4 points were found within 0.5, the density is 2 / 0.5 = 4; a query for 9 points
    // then has b = 3.6 and starts at 3.6 / 4 = 0.9.
    const float b = 1.2f * std::sqrt(static_cast<float>(nCount));
    const auto UpdateDensity = [this](size_t n, float t) {
        KxmPointCloudQueryEntry& z = MogCloudQueryEntry(this);
        // A negative density means nothing has been learned yet. After that each query counts for
        // half: 4 followed by a sample of 2 gives 3.
        const float s = std::sqrt(static_cast<float>(n)) / t;
        z.fDensity = z.fDensity < 0.0f ? s : (s + z.fDensity) / 2;
    };
    KxmEpPointCursor zLeaf;
    float d = 0.0f;
    // The leaf alone can answer as long as the radius stays within d, the distance to its nearest
    // face; beyond that a neighbouring leaf might hold nearer points.
    if (FindContainingLeaf(afPoint, &zLeaf, &d)) {
        KxmEpMosptNode* pz = CursorNode(zLeaf);
        if (pz == nullptr)
            return MogEpFail();
        const float rho = MogCloudQueryEntry(this).fDensity;
        // Kept from query to query, so that a query allocates nothing.
        thread_local std::vector<uint32_t> vnLocal;
        float t = 0.0f;
        // The first radius is the density's guess, or a tenth of the way to the face while there
        // is none; d is passed as the limit. If the leaf cannot answer, the search goes on over
        // the whole tree.
        if (pz->FindNearestPoints(afPoint, nCount, nMax, rho >= 1e-6f ? b / rho : d / 10, d, vnLocal, &t)) {
            uint64_t g0 = 0;
            if (!GetGlobalIndex(zLeaf, 0, &g0))
                return MogEpFail();
            for (uint32_t i : vnLocal)
                vnResult.push_back(g0 + i);
            // The small addend keeps the division in UpdateDensity finite when the radius is zero,
            // as with coincident points.
            UpdateDensity(vnResult.size(), t + 1e-6f);
            return true;
        }
        vnResult.clear();
    }
    const float rho = MogCloudQueryEntry(this).fDensity;
    float e = rho >= 1e-6f ? b / rho : 0.01f;
    // The set needs room for nMax + 1 entries: the extra one tells a radius holding exactly nMax
    // points from one holding more.
    if (nMax < KxmEpNearestSet::CAPACITY) {
        // As the radius searches below answer, worked out from the nMax + 1
        // nearest: a radius holding fewer than nCount points holds only
        // points among them (see KxmEpMospt::FindNearestPointsAtOnce). A
        // search bounded by the first radius settles most queries; the
        // unbounded one follows when that radius holds too few points.
        KxmEpNearestSet zBest(nMax + 1, e * e);
        bool bOk = OfferNearestSetInTree(afPoint, zBest, -1);
        // The found count is reset before the second walk; otherwise the points of the first would
        // be offered twice.
        if (bOk && zBest.nFound < nCount) {
            zBest.nFound = 0;
            zBest.fCap = std::numeric_limits<float>::infinity();
            bOk = OfferNearestSetInTree(afPoint, zBest, -1);
        }
        if (bOk) {
            zBest.Sort();
            const KxmEpNearestSet::Entry* az = zBest.azHeap;
            // Replays the widening radii against the sorted distances without touching the tree
            // again. The radii have to grow just as in the search loop further down, or the two
            // paths would return different sets.
            for (int nTry = 0; nTry < 100001; ++nTry) {
                const float fR2 = e * e;
                uint32_t n = 0;
                while (n < zBest.nFound && az[n].fDistance2 <= fR2)
                    ++n;
                if (n >= nCount) {
                    // For nCount = 5 and nMax = 8, a radius holding 7 points returns all 7, while
                    // one holding 9 returns only the nearest 5.
                    const uint32_t nKeep = n > nMax ? nCount : n;
                    vnResult.resize(nKeep);
                    for (uint32_t k = 0; k < nKeep; ++k)
                        vnResult[k] = az[k].gPoint;
                    // In the overfull case the points stay sorted by distance, and the density
                    // learns from the farthest one kept. Otherwise they are put into the order
                    // FindPointsInRadius would have given.
                    if (n > nMax)
                        e = std::sqrt(az[nCount - 1].fDistance2);
                    else if (!SortInSearchOrder(vnResult.data(), nKeep)) {
                        vnResult.clear();
                        return MogEpFail();
                    }
                    UpdateDensity(vnResult.size(), e + 1e-6f);
                    return true;
                }
                e = WidenedRadius(e, n, nCount);
            }
            return MogEpFail();
        }
        vnResult.clear();
    }
    // Serves a larger nMax, and a tree walk that failed above. The shortcut is skipped because the
    // containing leaf has already been tried.
    for (int nTry = 0; nTry < 100001; ++nTry) {
        if (!FindPointsInRadius(afPoint, e, vnResult, true))
            break;
        const size_t n = vnResult.size();
        if (n >= nCount) {
            if (n > nMax) {
                std::vector<std::pair<float, uint64_t>> vPairs;
                vPairs.reserve(n);
                for (uint64_t g : vnResult) {
                    float af[3];
                    if (!GetPoint(g, af))
                        return MogEpFail();
                    // Pairs compare by squared distance and then by global number, so of equally
                    // distant points the lower number wins.
                    vPairs.emplace_back(Dist2(af, afPoint), g);
                }
                std::sort(vPairs.begin(), vPairs.end());
                vnResult.resize(nCount);
                for (uint32_t k = 0; k < nCount; ++k)
                    vnResult[k] = vPairs[k].second;
                // The density learns from the distance of the last point kept, since the search
                // radius held more points than are returned.
                e = std::sqrt(vPairs[nCount - 1].first);
            }
            UpdateDensity(vnResult.size(), e + 1e-6f);
            return true;
        }
        e = WidenedRadius(e, n, nCount);
    }
    return MogEpFail();
}

// CollectLeavesInRadius pops the children it pushed in octant order, so it
// visits the leaves depth first, higher octants first, whatever it leaves
// out: a leaf's place follows from its octants on the way down.
bool KxmPointCloud::SortInSearchOrder(uint64_t* agPoint, size_t nCount)
{
    if (agPoint == nullptr && nCount > 0)
        return MogEpFail();
    if (nCount < 2)
        return true;
    // Each hit becomes its leaf's node index and its number within that leaf.
    std::vector<std::pair<int32_t, uint32_t>> vHit(nCount);
    for (size_t j = 0; j < nCount; ++j) {
        KxmEpPointCursor z;
        if (!FindLeafOfPoint(agPoint[j], &z, &vHit[j].second))
            return MogEpFail();
        vHit[j].first = z.iNode;
    }
    // Brings the hits of one leaf together, so that the loop below can take them as one run.
    std::sort(vHit.begin(), vHit.end());
    struct Group {
        std::vector<uint8_t> vnPath;
        // The group covers vHit from nStart up to, but not including, nEnd.
        size_t nStart, nEnd;
    };
    std::vector<Group> vGroup;
    for (size_t j = 0; j < nCount;) {
        size_t e = j;
        while (e < nCount && vHit[e].first == vHit[j].first)
            ++e;
        Group z{{}, j, e};
        // Climbs from the leaf to the root, which is node 0, noting the octant taken at each
        // level.
        for (int32_t i = vHit[j].first; i > 0;) {
            // A path longer than the node table means the parent links form a loop.
            if (z.vnPath.size() > m_vpzNodes.size() || static_cast<size_t>(i) >= m_vpzNodes.size() ||
                m_vpzNodes[static_cast<size_t>(i)] == nullptr)
                return MogEpFail();
            const int32_t iParent = m_vpzNodes[static_cast<size_t>(i)]->GetParentIndex();
            if (iParent < 0 || static_cast<size_t>(iParent) >= m_vpzNodes.size() ||
                m_vpzNodes[static_cast<size_t>(iParent)] == nullptr)
                return MogEpFail();
            const int32_t k = i - m_vpzNodes[static_cast<size_t>(iParent)]->GetFirstChildIndex();
            if (k < 0 || k > 7)
                return MogEpFail();
            // Stores 7 - k so that an ascending sort puts the higher octants first. Octant 7
            // followed by 2 becomes 0, 5, which sorts before any path through octant 6, as that
            // starts with 1.
            z.vnPath.push_back(static_cast<uint8_t>(7 - k));
            i = iParent;
        }
        // The climb notes the deepest octant first, but paths must be compared from the root down.
        std::reverse(z.vnPath.begin(), z.vnPath.end());
        std::vector<uint32_t> vnLocal;
        for (size_t h = j; h < e; ++h)
            vnLocal.push_back(vHit[h].second);
        KxmEpMosptNode* pz = m_vpzNodes[static_cast<size_t>(vHit[j].first)];
        // Within a leaf the order is the leaf's own, so the node has to sort its local numbers
        // itself.
        if (!pz->IsLeaf() || !pz->SortInGridOrder(vnLocal.data(), vnLocal.size()))
            return MogEpFail();
        for (size_t h = j; h < e; ++h)
            vHit[h].second = vnLocal[h - j];
        vGroup.push_back(std::move(z));
        j = e;
    }
    std::sort(vGroup.begin(), vGroup.end(), [](const Group& a, const Group& b) { return a.vnPath < b.vnPath; });
    size_t n = 0;
    for (const Group& z : vGroup) {
        uint64_t g0 = 0;
        // Writing back into agPoint is fine here: its old values are already held in vHit as leaf
        // and local number.
        if (!GetGlobalIndex(KxmEpPointCursor{this, vHit[z.nStart].first, nullptr}, 0, &g0))
            return MogEpFail();
        for (size_t h = z.nStart; h < z.nEnd; ++h)
            agPoint[n++] = g0 + vHit[h].second;
    }
    return true;
}

// FindNearestPoints for one point, with the same radii, the same answer
// and the same learned density: first in the leaf whose cell holds the
// point, from the density's guess doubling up to the distance d to the
// cell's faces, then over the tree, from the guess growing sixfold. At each
// radius only the first point by (squared distance, index) and whether
// there is another matter, so the search goes nearest cells first and
// stops at those farther than the radius, or than that first point once a
// second is in.
bool KxmPointCloud::FindNearestPoint(const float* afPoint, std::vector<uint64_t>& vnResult)
{
    KxmPointCloudQueryEntry& zEntry = MogCloudQueryEntry(this);
    // The same start as FindNearestPoints uses for nCount = 1, kept in step so that both choose
    // the same radii.
    const float b = 1.2f * std::sqrt(1.0f);
    // The answer at radius r, and what is learned from it: the radius, or
    // the distance of the point when there are two or more.
    const auto Answer = [&](const KxmEpNearestTwo& z, float r) {
        vnResult.assign(1, z.agPoint[0]);
        const float t = (z.nFound >= 2 ? std::sqrt(z.afDistance2[0]) : r) + 1e-6f;
        const float s = std::sqrt(1.0f) / t;
        zEntry.fDensity = zEntry.fDensity < 0.0f ? s : (s + zEntry.fDensity) / 2;
    };
    // A leaf searched in vain up to a radius holds nothing for the tree's
    // radii within it.
    int32_t iEmptyLeaf = -1;
    // No squared radius is at or below -1, so until a leaf has been searched in vain none is left
    // out.
    float fEmpty2 = -1.0f;
    KxmEpPointCursor zLeaf;
    float d = 0.0f;
    if (FindContainingLeaf(afPoint, &zLeaf, &d)) {
        KxmEpMosptNode* pz = CursorNode(zLeaf);
        if (pz == nullptr)
            return MogEpFail();
        const float rho = zEntry.fDensity;
        float r = rho >= 1e-6f ? b / rho : d / 10;
        uint64_t g0 = 0;
        // A guess beyond the nearest face, or an empty leaf, goes straight to the tree. A NaN
        // guess passes this test and is caught at the top of the loop.
        if (!(r > d) && pz->GetPointCount() > 0) {
            if (!GetGlobalIndex(zLeaf, 0, &g0))
                return MogEpFail();
            bool bAtMax = r >= d;
            for (;;) {
                // The radius search reports and so does this one.
                if (!(r >= 0.0f)) {
                    MogCallEpErrorHook();
                    return MogEpFail();
                }
                KxmEpNearestTwo z;
                // The cap keeps points beyond the current radius out of the answer.
                z.fCap = r * r;
                if (!pz->OfferNearestTwo(afPoint, g0, z))
                    return MogEpFail();
                if (z.nFound >= 1) {
                    Answer(z, r);
                    return true;
                }
                iEmptyLeaf = zLeaf.iNode;
                fEmpty2 = z.fCap;
                if (bAtMax)
                    break;
                r = r * 2;
                // Doubling cannot move a radius of zero, so the search jumps to the full distance
                // d.
                if (r <= 0.0f)
                    r = d;
                // With d = 1 and a first guess of 0.3 the radii are 0.3, 0.6 and then 1, cut back
                // from 1.2. The flag makes the search at d the last one.
                if (r >= d) {
                    r = d;
                    bAtMax = true;
                }
            }
        }
    }
    const float rho = zEntry.fDensity;
    float e = rho >= 1e-6f ? b / rho : 0.01f;
    for (int nTry = 0; nTry < 100001; ++nTry) {
        if (!(e >= 0.0f)) {
            MogCallEpErrorHook();
            break;
        }
        KxmEpNearestTwo z;
        z.fCap = e * e;
        // If the leaf was empty up to 0.5, fEmpty2 is 0.25. A tree radius of 0.3 (0.09 squared)
        // may leave that leaf out, but one of 3 must search it again.
        if (!OfferNearestTwoInTree(afPoint, z, z.fCap <= fEmpty2 ? iEmptyLeaf : -1))
            break;
        if (z.nFound >= 1) {
            Answer(z, e);
            return true;
        }
        e *= 6.0f;
        // A cloud of coincident points has no density to start from.
        if (e <= 0.0f)
            e = 0.01f;
    }
    return MogEpFail();
}

// The points of a regular cloud lie in their cells' half spaces: a point
// of an upper octant lies above the parent's centre, one of a lower octant
// at or below it. The planes met on the way down bound a node's points, and
// their squared distances, summed in the order a point's are, never exceed
// a point's. An irregular cloud bounds its leaves by their spheres.
bool KxmPointCloud::OfferNearestTwoInTree(const float* afPoint, KxmEpNearestTwo& zBest, int32_t iOffered)
{
    return OfferNearestInTree(afPoint, zBest, iOffered);
}

bool KxmPointCloud::OfferNearestSetInTree(const float* afPoint, KxmEpNearestSet& zBest, int32_t iOffered)
{
    return OfferNearestInTree(afPoint, zBest, iOffered);
}

// Offers leaf after leaf to zBest, nearest regions first, and stops where Bound() shows that
// nothing farther can matter. The bound may shrink with each leaf offered. iOffered names a leaf
// to leave out, or is -1 for none.
template <class T>
bool KxmPointCloud::OfferNearestInTree(const float* afPoint, T& zBest, int32_t iOffered)
{
    if (m_vpzNodes.empty())
        return MogEpFail();
    const float fInf = std::numeric_limits<float>::infinity();
    // Squared distance along one axis from the point to the range lo to hi, zero inside it: for
    // the range 2 to 5 and a coordinate of 7 it is 4. Infinite ends never add a gap.
    const auto Gap = [afPoint](int a, float lo, float hi) {
        const float q = afPoint[a];
        if (q < lo) {
            const float d = lo - q;
            return d * d;
        }
        if (q > hi) {
            const float d = q - hi;
            return d * d;
        }
        return 0.0f;
    };
    const auto OfferLeaf = [&](int32_t iNode) {
        KxmEpMosptNode* pz = m_vpzNodes[static_cast<size_t>(iNode)];
        uint64_t g0 = 0;
        if (pz->GetPointCount() == 0 || iNode == iOffered)
            return true;
        return GetGlobalIndex(KxmEpPointCursor{this, iNode, pz}, 0, &g0) && OfferTo(*pz, afPoint, g0, zBest);
    };
    if (m_bIrregular) {
        std::vector<std::pair<double, int32_t>> vLeaf;
        for (size_t i = 0; i < m_vpzNodes.size(); ++i) {
            const KxmEpMosptNode* pz = m_vpzNodes[i];
            if (pz == nullptr)
                return MogEpFail();
            if (!pz->IsLeaf())
                continue;
            double d2 = 0.0;
            for (int a = 0; a < 3; ++a) {
                const double f = double(afPoint[a]) - pz->GetCentre()[a];
                d2 += f * f;
            }
            // The distance to the sphere's surface; it is negative when the point lies inside.
            vLeaf.emplace_back(std::sqrt(d2) - double(pz->GetRadius()), static_cast<int32_t>(i));
        }
        // With the leaves in order of distance, the first one out of reach ends the whole loop.
        std::sort(vLeaf.begin(), vLeaf.end());
        for (const auto& zLeaf : vLeaf) {
            // The sphere, with room for rounding.
            const double fGap = zLeaf.first;
            // A negative gap must be kept from being squared, or a sphere around the point could
            // look far away. The two small factors lean towards searching a leaf at the edge of
            // the bound.
            if (fGap > 0.0 && fGap * fGap * (1.0 - 1e-4) > double(zBest.Bound()) * (1.0 + 1e-4))
                break;
            if (!OfferLeaf(zLeaf.second))
                return MogEpFail();
        }
        return true;
    }
    // The part of space left to a node by the dividing planes above it; a side not yet cut is
    // infinite.
    struct Box {
        int32_t iNode;
        float afLo[3];
        float afHi[3];
    };
    // Depth first, the nearer children first; a node beyond the bound when
    // it comes up is passed over. The stack lives here while it fits.
    // A plain record: the stack is not cleared before use.
    struct Entry {
        float fGap;
        Box zBox;
    };
    Entry azStack[256];
    std::vector<Entry> vMore;
    size_t nStack = 0;
    const auto Push = [&](const Entry& zEntry) {
        // The first 256 entries live in the array and the later ones in vMore. Pop follows the
        // same split, so nStack always counts both together.
        if (nStack < 256)
            azStack[nStack] = zEntry;
        else
            vMore.push_back(zEntry);
        ++nStack;
    };
    const auto Pop = [&]() {
        --nStack;
        if (nStack < 256)
            return azStack[nStack];
        const Entry zEntry = vMore.back();
        vMore.pop_back();
        return zEntry;
    };
    // The root starts without limits, so the first gap is zero and the planes alone narrow the
    // space down.
    Push({0.0f, Box{0, {-fInf, -fInf, -fInf}, {fInf, fInf, fInf}}});
    for (size_t nSteps = 0; nStack > 0; ++nSteps) {
        // An inner node pushes at most eight children, so in a proper tree the steps stay below
        // this number; passing it means the child links loop.
        if (nSteps > 8 * m_vpzNodes.size() + 8)
            return MogEpFail();
        const Entry zTop = Pop();
        const float fGap = zTop.fGap;
        const Box& z = zTop.zBox;
        // The bound may have shrunk since this entry was pushed. An equal gap is still visited,
        // because a point at the same distance but with a lower number can win.
        if (fGap > zBest.Bound())
            continue;
        if (z.iNode < 0 || static_cast<size_t>(z.iNode) >= m_vpzNodes.size() || m_vpzNodes[static_cast<size_t>(z.iNode)] == nullptr)
            return MogEpFail();
        const KxmEpMosptNode* pz = m_vpzNodes[static_cast<size_t>(z.iNode)];
        if (pz->IsLeaf()) {
            if (!OfferLeaf(z.iNode))
                return MogEpFail();
            continue;
        }
        const int32_t iFirst = pz->GetFirstChildIndex();
        if (iFirst < 0)
            continue;
        const float* c = pz->GetCentre();
        // Per axis the gap of the lower and of the upper half; a child's gap
        // sums its halves' in axis order, as a point's distance does.
        float aafHalf[3][2];
        for (int a = 0; a < 3; ++a) {
            aafHalf[a][0] = Gap(a, z.afLo[a], c[a]);
            aafHalf[a][1] = Gap(a, c[a], z.afHi[a]);
        }
        // The children within the bound, farthest first onto the stack, so
        // that the nearest comes up next; of equal gaps the higher child
        // first.
        const float fBound = zBest.Bound();
        float afGap[8];
        int anOrder[8];
        int nOrder = 0;
        for (int k = 0; k < 8; ++k) {
            float f = 0.0f;
            f += aafHalf[0][(k >> 2) & 1];
            f += aafHalf[1][(k >> 1) & 1];
            f += aafHalf[2][k & 1];
            // The negation also drops a child whose gap is NaN.
            if (!(f <= fBound))
                continue;
            afGap[k] = f;
            // Insertion sort by falling gap. For gaps 0, 4, 0 of children 0, 1, 2 the order
            // becomes 1, 2, 0, so child 0 comes off the stack first, then 2, then 1.
            int j = nOrder++;
            for (; j > 0 && !(afGap[anOrder[j - 1]] > f); --j)
                anOrder[j] = anOrder[j - 1];
            anOrder[j] = k;
        }
        for (int n = 0; n < nOrder; ++n) {
            const int k = anOrder[n];
            Entry zChild;
            zChild.fGap = afGap[k];
            zChild.zBox.iNode = iFirst + k;
            for (int a = 0; a < 3; ++a) {
                const bool bUpper = (k >> (2 - a)) & 1;
                // Each axis moves just one side of the box to the parent's centre and inherits the
                // other.
                zChild.zBox.afLo[a] = bUpper ? c[a] : z.afLo[a];
                zChild.zBox.afHi[a] = bUpper ? z.afHi[a] : c[a];
            }
            Push(zChild);
        }
    }
    return true;
}

// Walks the tree with the visitor bound to this cloud as writable. Both of its cloud pointers are
// set before the walk, so its callbacks can use them.
bool KxmPointCloud::Visit(KxmEpPointVisitor* pzVisitor)
{
    if (pzVisitor == nullptr)
        return MogEpFail();
    // A counter rather than a flag, so that walks can nest. It is lowered whether the walk
    // succeeds or fails.
    ++m_nBusy;
    pzVisitor->m_pzCloud = this;
    pzVisitor->m_pzWritableCloud = this;
    const bool bOk = VisitTree(pzVisitor);
    --m_nBusy;
    return bOk;
}

bool KxmPointCloud::VisitConst(KxmEpPointVisitor* pzVisitor)
{
    if (pzVisitor == nullptr)
        return MogEpFail();
    ++m_nBusy;
    pzVisitor->m_pzCloud = this;
    // Cleared on purpose: a visitor used earlier with Visit would still hold a writable pointer.
    pzVisitor->m_pzWritableCloud = nullptr;
    const bool bOk = VisitTree(pzVisitor);
    --m_nBusy;
    return bOk;
}

// Passes a leaf's points to the visitor by global number. With bTest set each point must first
// pass OnTestPoint; without it the whole leaf is already known to be wanted.
bool KxmPointCloud::ReportLeafPoints(KxmEpPointVisitor& zVisitor, KxmEpPointCursor& zLeaf, bool bTest)
{
    KxmEpMosptNode* pz = CursorNode(zLeaf);
    const uint32_t n = pz->GetPointCount();
    if (n == 0)
        return true;
    uint64_t g0 = 0;
    if (!GetGlobalIndex(zLeaf, 0, &g0))
        return MogEpFail();
    for (uint32_t i = 0; i < n; ++i) {
        if (bTest) {
            // The visitor may swap this leaf out: read the point each time.
            const float* af = pz->GetCoordinates();
            if (af == nullptr)
                return MogEpFail();
            // A copy, so that the visitor is not handed a pointer into coordinates that may be
            // swapped out during its call.
            const float afPoint[3] = {af[3 * size_t(i)], af[3 * size_t(i) + 1], af[3 * size_t(i) + 2]};
            if (zVisitor.OnTestPoint(afPoint) <= 0)
                continue;
        }
        // Any result but zero stops the whole walk and makes it fail.
        if (zVisitor.OnPoint(g0 + i) != 0)
            return MogEpFail();
    }
    return true;
}

// Depth-first walk steered by OnTestBox: a negative answer skips the subtree, zero goes on testing
// its children or points, and a positive one reports everything beneath without further tests.
bool KxmPointCloud::VisitTree(KxmEpPointVisitor* pzVisitor)
{
    if (pzVisitor == nullptr || m_vpzNodes.empty())
        return MogEpFail();
    std::vector<KxmEpPointCursor> vStack(1, KxmEpPointCursor{this, 0, nullptr});
    while (!vStack.empty()) {
        KxmEpPointCursor z = vStack.back();
        vStack.pop_back();
        KxmEpMosptNode* pz = CursorNode(z);
        if (pz == nullptr)
            return MogEpFail();
        // Each node is tested against its own box (a leaf's cube, an inner
        // node's bounding sphere), so that a visitor can prune subtrees.
        float afBox[6];
        if (!pz->GetBox(afBox))
            return MogEpFail();
        // An inverted box holds nothing, so the node is passed over without asking the visitor.
        if (afBox[0] > afBox[3])
            continue;
        const int32_t nTest = pzVisitor->OnTestBox(afBox);
        if (nTest < 0)
            continue;
        if (nTest == 0) {
            if (pz->IsLeaf()) {
                if (!ReportLeafPoints(*pzVisitor, z, true))
                    return false;
            } else {
                KxmEpPointCursor azChildren[8];
                if (!GetChildCursors(z, azChildren))
                    return MogEpFail();
                // Pushed from 7 down to 0 so that octant 0 comes up first. This is the reverse of
                // the order in CollectLeavesInRadius.
                for (int k = 7; k >= 0; --k)
                    vStack.push_back(azChildren[k]);
            }
            continue;
        }
        // The box was accepted as a whole, so a second stack lists the leaves below it and neither
        // boxes nor points are tested again.
        std::vector<KxmEpPointCursor> vSub(1, z);
        while (!vSub.empty()) {
            KxmEpPointCursor zSub = vSub.back();
            vSub.pop_back();
            if (IsLeaf(zSub)) {
                if (!ReportLeafPoints(*pzVisitor, zSub, false))
                    return false;
                continue;
            }
            KxmEpPointCursor azChildren[8];
            if (!GetChildCursors(zSub, azChildren))
                return MogEpFail();
            for (int k = 7; k >= 0; --k)
                vSub.push_back(azChildren[k]);
        }
    }
    return true;
}

// Checks the nodes, the column tables, the running counts and the place of each point, and fails
// at the first mismatch. An irregular cloud fails, and so does one without nodes, since its counts
// can only be empty or of the wrong length.
bool KxmPointCloud::CheckValidity()
{
    for (KxmEpMosptNode* pz : m_vpzNodes)
        if (pz == nullptr || !pz->IsValid())
            return MogEpFail();
    for (const std::vector<ColumnEntry>* pv : {&m_vzAttributes, &m_vzWorkData})
        for (size_t i = 0; i < pv->size(); ++i) {
            const ColumnEntry& z = (*pv)[i];
            // A slot is either unused, with index -1 and no name, or carries its own position as
            // its index.
            if (!(z.iIndex == -1 && z.strName.empty()) && z.iIndex != static_cast<int32_t>(i))
                return MogEpFail();
        }
    // One count per node, as running totals that never fall; the last is the number of points in
    // all leaves.
    if (m_vnCounts.empty() || m_vnCounts.size() != m_vpzNodes.size() ||
        !std::is_sorted(m_vnCounts.begin(), m_vnCounts.end()))
        return MogEpFail();
    uint64_t nSum = 0;
    KxmEpPointCursor z;
    for (GetFirstLeafCursor(&z); !IsEnd(z); MoveToNextLeaf(z))
        nSum += CursorNode(z)->GetPointCount();
    if (nSum != m_vnCounts.back() || m_bIrregular)
        return MogEpFail();
    for (GetFirstLeafCursor(&z); !IsEnd(z); MoveToNextLeaf(z)) {
        KxmEpMosptNode* pz = CursorNode(z);
        const uint32_t n = pz->GetPointCount();
        for (uint32_t i = 0; i < n; ++i) {
            const float* af = pz->GetCoordinates();
            if (af == nullptr)
                return MogEpFail();
            const float afPoint[3] = {af[3 * size_t(i)], af[3 * size_t(i) + 1], af[3 * size_t(i) + 2]};
            bool bNearest = false;
            // Each point must descend to the very leaf that stores it, or searches that follow the
            // dividing planes would miss it.
            if (!IsNearestLeaf(z, afPoint, &bNearest) || !bNearest)
                return MogEpFail();
        }
    }
    return true;
}

// Checks a nearest-points answer by brute force: no point outside the list may be nearer than the
// farthest one in it. It reads every point of the cloud, so its cost grows with the cloud and not
// with the list.
bool KxmPointCloud::IsNearestSet(const float* afPoint, const std::vector<uint64_t>& vnIndices, float* pfFarthest,
                                 float* pfNearest)
{
    if (afPoint == nullptr || pfFarthest == nullptr || pfNearest == nullptr)
        return MogEpFail();
    *pfNearest = FLT_MAX;
    *pfFarthest = 0.0f;
    float fFarthest2 = 0.0f;
    for (uint64_t g : vnIndices) {
        float af[3];
        if (!GetPoint(g, af))
            return MogEpFail();
        fFarthest2 = std::max(fFarthest2, Dist2(af, afPoint));
    }
    *pfFarthest = std::sqrt(fFarthest2);
    const std::set<uint64_t> setListed(vnIndices.begin(), vnIndices.end());
    // If the list covers the whole cloud this value stays, and *pfNearest becomes its root, which
    // is still far above ordinary distances.
    float fNearest2 = FLT_MAX;
    const uint64_t nCount = GetPointCount();
    for (uint64_t g = 0; g < nCount; ++g) {
        if (setListed.count(g) != 0)
            continue;
        float af[3];
        if (!GetPoint(g, af))
            return MogEpFail();
        fNearest2 = std::min(fNearest2, Dist2(af, afPoint));
    }
    *pfNearest = std::sqrt(fNearest2);
    // Equal distances pass, since either of two equally distant points is a valid choice.
    return !(*pfNearest < *pfFarthest) || MogEpFail();
}

// Returns the stored flag, or works it out anew from the cell sizes. The new result goes only to
// *pbFlag; m_bIrregular is not changed.
bool KxmPointCloud::IsIrregular(bool* pbFlag, bool bRecompute)
{
    if (pbFlag == nullptr)
        return MogEpFail();
    if (!bRecompute) {
        *pbFlag = m_bIrregular;
        return true;
    }
    *pbFlag = false;
    if (m_vpzNodes.empty())
        return true;
    // Children always come after their parent, so the walk cannot loop;
    // the step bound guards a table that breaks that rule.
    std::vector<int32_t> vStack(1, 0);
    size_t nSteps = 0;
    while (!vStack.empty()) {
        KxmEpMosptNode* pz = GetNode(vStack.back());
        vStack.pop_back();
        if (pz == nullptr || ++nSteps > m_vpzNodes.size())
            return MogEpFail();
        if (pz->IsLeaf())
            continue;
        const float h = pz->GetHalfSize();
        // An inner node without a valid half size has no cube its children could halve.
        if (h < 0.0f) {
            *pbFlag = true;
            return true;
        }
        const int32_t iFirst = pz->GetFirstChildIndex();
        if (iFirst < 0)
            continue;
        for (int32_t k = 0; k < 8; ++k) {
            KxmEpMosptNode* pzChild = GetNode(iFirst + k);
            if (pzChild == nullptr)
                return MogEpFail();
            if (!pzChild->IsLeaf()) {
                vStack.push_back(iFirst + k);
                continue;
            }
            float afBox[6];
            if (!pzChild->GetBox(afBox))
                return MogEpFail();
            const float w = afBox[3] - afBox[0];
            // A leaf child's full width should equal its parent's half size. A parent of half size
            // 2 is 4 wide, so its leaf must be 2 wide, give or take one part in ten thousand. Only
            // the x edge is compared.
            if (h > 1.0001f * w || 0.9999f * w > h) {
                *pbFlag = true;
                return true;
            }
        }
    }
    return true;
}

// Tells how many of a node's leading points are needed for the given spacing. 0xFFFFFFFF stands
// both for a failure and for a node with nothing to show.
uint32_t KxmPointCloud::GetLevelPointCount(KxmEpPointCursor& zCursor, float fSpacing)
{
    KxmEpMosptNode* pz = CursorNode(zCursor);
    KxmEpMosptLevel azLevels[KXM_EP_MOSPT_LEVEL_COUNT];
    if (pz == nullptr || !pz->GetLevelTable(azLevels))
        return MogEpFail(), 0xFFFFFFFFu;
    uint32_t c = 0;
    // Takes the end of the last level coarser than the spacing. With radii 8, 4, 2 ending at 10,
    // 40, 160 and a spacing of 3, the count is 40. The loop stops at the first level fine enough,
    // so it relies on radii that fall from level to level.
    for (int k = 0; k < KXM_EP_MOSPT_LEVEL_COUNT && azLevels[k].fRadius > fSpacing; ++k)
        c = azLevels[k].nEnd;
    if (pz->IsLeaf()) {
        const uint32_t n = pz->GetPointCount();
        // A leaf shows at least 32 points, or all it has: a count of 10 becomes 32 in a leaf of
        // 100 points and 20 in a leaf of 20.
        return n == 0 ? 0xFFFFFFFFu : std::max(c, std::min(n, 32u));
    }
    return c == 0 ? 0xFFFFFFFFu : c;
}

// Tells whether the node's own points will do for the spacing or the walk has to go deeper. A leaf
// always suffices, since nothing finer lies below it.
bool KxmPointCloud::IsDetailSufficient(KxmEpPointCursor& zCursor, float fSpacing)
{
    KxmEpMosptNode* pz = CursorNode(zCursor);
    if (pz == nullptr)
        return MogEpFail();
    if (pz->IsLeaf())
        return true;
    KxmEpMosptLevel azLevels[KXM_EP_MOSPT_LEVEL_COUNT];
    if (!pz->HasOwnPoints() || !pz->GetLevelTable(azLevels))
        return false;
    // The last level is the one compared: with a radius of 2 there, any spacing from 1 upwards is
    // satisfied.
    return static_cast<double>(fSpacing) >= 0.5 * static_cast<double>(azLevels[KXM_EP_MOSPT_LEVEL_COUNT - 1].fRadius);
}

bool KxmPointCloud::ProcessNodePoints(KxmEpPointCursor& zCursor, uint32_t nCount, uint64_t nUser,
                                      KxmEpMosptPointVisitor pfnCallback)
{
    KxmEpMosptNode* pz = CursorNode(zCursor);
    if (pz == nullptr || pfnCallback == nullptr)
        return MogEpFail();
    if (nCount == 0)
        return true;
    // An inner node without points of its own is an ordinary false, not a reported failure.
    if (!pz->IsLeaf() && !pz->HasOwnPoints())
        return false;
    return pz->VisitPoints(nCount, nUser, pfnCallback);
}

// Copies the first nCount points of a leaf. The normal and colour buffers must be given exactly
// when the cloud has such data: a missing buffer and a superfluous one are both refused.
bool KxmPointCloud::GetLeadingPoints(KxmEpPointCursor& zCursor, uint32_t nCount, float* afCoords, float* afNormals,
                                     unsigned char* abColours)
{
    if (!IsLeaf(zCursor) || afCoords == nullptr || (afNormals != nullptr) != m_bHasNormals ||
        (abColours != nullptr) != m_bHasColours)
        return MogEpFail();
    if (nCount > CursorNode(zCursor)->GetPointCount())
        return MogEpFail();
    if (nCount == 0)
        return true;
    return CursorNode(zCursor)->GetPoints(nCount, afCoords, afNormals, abColours) || MogEpFail();
}

// Gives each point the normal of a plane fitted through five near points, turned so that it does
// not point against afDirection. A cloud without normals has nothing to do and succeeds.
bool KxmPointCloud::EstimateNormals(const float* afDirection)
{
    if (!m_bHasNormals)
        return true;
    if (afDirection == nullptr)
        return MogEpFail();
    const uint64_t nCount = GetPointCount();
    const float afUp[3] = {0.0f, 0.0f, 1.0f};
    // Five points are needed for the fit, so a smaller cloud gets the upward normal throughout and
    // afDirection is not applied.
    if (nCount < 5) {
        for (uint64_t g = 0; g < nCount; ++g)
            if (!SetPointNormal(g, afUp))
                return MogEpFail();
        return true;
    }
    std::vector<uint64_t> vn;
    for (uint64_t g = 0; g < nCount; ++g) {
        float af[3];
        // Equal limits of 5 make the search return exactly five points, the point itself normally
        // among them.
        if (!GetPoint(g, af) || !FindNearestPoints(af, 5, 5, vn) || vn.size() < 5)
            return MogEpFail();
        double adPoints[15];
        for (int k = 0; k < 5; ++k) {
            float afNear[3];
            if (!GetPoint(vn[static_cast<size_t>(k)], afNear))
                return MogEpFail();
            for (int a = 0; a < 3; ++a)
                adPoints[3 * k + a] = afNear[a];
        }
        double adCentre[3], adDir1[3], adDir2[3], adNormal[3];
        float afNormal[3] = {0.0f, 0.0f, 1.0f};
        // If the fit fails the upward normal stays, and it is still turned by the direction test
        // below.
        if (vmInfinitePlaneFromPoints(1e-12, 5, adPoints, adCentre, adDir1, adDir2, adNormal) == 0)
            for (int a = 0; a < 3; ++a)
                afNormal[a] = static_cast<float>(adNormal[a]);
        // A negative dot product means the normal points against the direction; a perpendicular
        // one is left as it is.
        if (afNormal[0] * afDirection[0] + afNormal[1] * afDirection[1] + afNormal[2] * afDirection[2] < 0.0f)
            for (float& f : afNormal)
                f = -f;
        if (!SetPointNormal(g, afNormal))
            return MogEpFail();
    }
    // One point per leaf is moved onto itself, so that every leaf takes up
    // its new normals when it is finalised.
    std::vector<uint64_t> vnLast;
    // The counts are running totals, so a leaf's last point is its total minus one. Nodes that add
    // no points repeat the total before them and are skipped: 0, 3, 3, 7 gives points 2 and 6.
    for (uint64_t n : m_vnCounts)
        if (n != 0 && (vnLast.empty() || vnLast.back() != n - 1))
            vnLast.push_back(n - 1);
    for (uint64_t g : vnLast) {
        float af[3];
        if (!GetPoint(g, af) || !MovePoint(g, af))
            return MogEpFail();
    }
    return Update() || MogEpFail();
}

} // namespace mox
