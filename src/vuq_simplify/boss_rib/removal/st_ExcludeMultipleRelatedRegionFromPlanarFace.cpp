/*
 * Cuts several regions off a face in one pass by relinking its loops. The uv-curves are split into
 * records, region k at index 2k and the gap after it at 2k+1; each gap is paired with another gap,
 * which also fixes the links between the regions. One edge per gap then serves a gap chain in one
 * sense and a region chain in the other. The chains become loops of new faces, and the old face is
 * deleted near the end. Records must be complete and linked before the first edge is made.
 */
#include "vuq_simplify/boss_rib/removal/st_ExcludeMultipleRelatedRegionFromPlanarFace.h"

#include "vuq_simplify/boss_rib/removal/st_AttachFace2SameShell.h"
#include "vuq_simplify/boss_rib/removal/st_BossRibRemovalUtil.h"
#include "vuq_simplify/boss_rib/removal/st_DistributeAttributeRelated2OrgFace.h"
#include "vuq_simplify/boss_rib/removal/st_DistributeRelatedBossRibAttr.h"
#include "vuq_simplify/boss_rib/removal/st_RegionCutRollback.h"
#include "vuq_simplify/boss_rib/removal/st_RibFaceLists.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/element_ops/properties/ax_CopyUvc.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateEdgeConnecting2VerticesOnNbf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"

#include <array>
#include <cmath>
#include <limits>

using regioncut::Call;
using regioncut::Elements;

namespace {

// In radians. 70 and 110 degrees add up to 180, so stretches running in opposite senses are judged
// alike at their starts and at their ends.
constexpr double kAngle70 = 1.2217304763960306;
constexpr double kAngle110 = 1.9198621771937625;
constexpr double kAngle20 = 0.3490658503988659;

using Vec3 = std::array<double, 3>;

Vec3 Minus(const Vec3& a, const Vec3& b)
{
    return { a[0] - b[0], a[1] - b[1], a[2] - b[2] };
}

double Dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

// A region or a gap of a loop with the positions and loop tangents at its
// ends, its links in the chains and the faces beside it.
struct st_RegionData {
    // First and last uv-curve of the stretch in loop order, both included.
    AX_ELEMENT* pzFirst = nullptr;
    Vec3 adStart {};
    Vec3 adStartTangent {};
    AX_ELEMENT* pzLast = nullptr;
    Vec3 adEnd {};
    Vec3 adEndTangent {};
    // False for a region; IsOppositeSide refuses such a record at once.
    bool bGap = false;
    // Set by WalkChain, so that a chain already walked is not started again from another of its
    // records.
    bool bUsed = false;
    // Edge from the end of this stretch to the next one of its chain; a gap and a region share it.
    AX_ELEMENT* pzEdge = nullptr;
    // Record indices, -1 while unlinked. A gap with iPrev below 0 is still free to be chosen as a
    // partner. Links join gaps to gaps and regions to regions, so a chain keeps to odd or to even
    // indices.
    int iPrev = -1;
    int iNext = -1;
    // Filled for gaps only; it stays empty for a region.
    st_ElementIdSet setNeighbor;

    int CalcCodAndVecAtTerminals();
    int CollectNeighborFaceInRegion();
    int GetRelatedRib(st_ElementIdSet& setRibFace) const;
    bool IsOppositeSide(const st_RegionData& zOther, const st_ElementIdSet& setRibFace) const;
};

namespace {

// Point and loop tangent at the start (bStart) or end of a uv-curve in loop
// direction.
void Terminal(AX_ELEMENT* pzUvc, bool bStart, Vec3& adPoint, Vec3& adTangent)
{
    double adTol[3] = {};
    Call("ax_GetTol", ax_GetTol(adTol));
    NW_CURVE* pzCurve = nullptr;
    Call("ax_GetUvc3DCurveGeometryPtr", ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve));
    int iDir = 0;
    Call("ax_getdir", ax_getdir(pzUvc, &iDir));
    double t = 0.0;
    // The loop start lies at the curve's start parameter only when both run the same way: with
    // iDir -1 it is found at the end parameter.
    if (bStart == (iDir == 1))
        Call("ac_GetNbcEndParam", ac_GetNbcStartParam(pzCurve, &t));
    else
        Call("ac_GetNbcEndParam", ac_GetNbcEndParam(pzCurve, &t));
    Vec3 adDer {};
    Call("ax_gtptvc", ax_gtptvc(adTol, 1, t, pzCurve, adPoint.data(), adDer.data(), nullptr));
    // The derivative follows the curve, so it is turned round for a uv-curve running against it;
    // otherwise the angle tests would see the stretch backwards.
    if (iDir == -1)
        for (double& d : adDer)
            d = -d;
    Call("hxVecUnt", hxVecUnt(adTol[1], adDer.data(), adTangent.data()));
}

// Falls back to 1e-12 when the tolerance cannot be read, so that an angle can still be asked for.
double AngleTolerance()
{
    double d = 0.0;
    return ax_GetTolByIndex(1, &d) == 0 ? d : 1e-12;
}

// False means that no angle was obtained and *pd must not be used; callers check this before they
// compare.
bool Angle(const Vec3& a, const Vec3& b, double* pd)
{
    return hxVecRad(AngleTolerance(), a.data(), b.data(), pd) == 0;
}

} // namespace

// Start values come from pzFirst and end values from pzLast, so both must be set before the call.
int st_RegionData::CalcCodAndVecAtTerminals()
{
    return KXU_GUARD_RC("CalcCodAndVecAtTerminals", 99, [&]() -> int {
        Terminal(pzFirst, true, adStart, adStartTangent);
        Terminal(pzLast, false, adEnd, adEndTangent);
        return 0;
    });
}

int st_RegionData::CollectNeighborFaceInRegion()
{
    return KXU_GUARD_RC("CollectNeighborFaceInRegion", 99, [&]() -> int {
        for (AX_ELEMENT* pzUvc : regioncut::UvcsBetween(pzFirst, pzLast)) {
            AX_ELEMENT* pzNext = nullptr;
            Call("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzNext));
            // A uv-curve that is its own successor in the edge has no partner there, hence no
            // neighbour to add.
            if (pzNext == pzUvc)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            // A neighbour that cannot be read is left out without an error; one that borders
            // several curves enters the set once.
            if (ax_GetUvcFace(pzNext, &pzFace) == 0 && pzFace != nullptr)
                setNeighbor.insert(pzFace);
        }
        return 0;
    });
}

// Gathers the spine fringe, side walls and side wall fringes of the ribs related to the neighbour
// faces. It needs setNeighbor filled first and only adds to the set, so the caller starts with an
// empty one.
int st_RegionData::GetRelatedRib(st_ElementIdSet& setRibFace) const
{
    return KXU_GUARD_RC("GetRelatedRib", 99, [&]() -> int {
        for (AX_ELEMENT* pzFace : setNeighbor)
            for (AX_ELEMENT* pzRib : regioncut::RelatedRibs(pzFace)) {
                const regioncut::RibFaceLists z = regioncut::ReadRibFaceLists(pzRib);
                for (const Elements* pv : { &z.vSpineFringe, &z.avSideWall[0], &z.avSideWallFringe[0], &z.avSideWall[1],
                         &z.avSideWallFringe[1] })
                    setRibFace.insert(pv->begin(), pv->end());
            }
        return 0;
    });
}

// Called on the candidate gap, with the gap being paired as zB and the faces of the ribs beside zB
// in setRibFace. Two arrangements can pass: stretches that run on in the same direction, and
// stretches that face each other.
bool st_RegionData::IsOppositeSide(const st_RegionData& zB, const st_ElementIdSet& setRibFace) const
{
    return KXU_GUARD("IsOppositeSide", [&]() -> bool {
        const st_RegionData& zA = *this;
        if (!zA.bGap)
            return false;
        double d = 0.0;
        // Same direction: zB must start nearly straight ahead of this gap's end. With the end at
        // (0,0) and tangent (1,0), a start at (10,2) lies at 11.3 degrees and passes, one at
        // (10,5) at 26.6 degrees fails. The ribs are not consulted here.
        if (Dot(zB.adStartTangent, zA.adEndTangent) > 0.0)
            return Angle(zA.adEndTangent, Minus(zB.adStart, zA.adEnd), &d) && d < kAngle20;
        // Otherwise a face beside this gap must belong to one of zB's ribs; the angles alone could
        // also match unrelated stretches.
        bool bBeside = false;
        for (AX_ELEMENT* pzFace : zA.setNeighbor)
            if (setRibFace.count(pzFace) != 0) {
                bBeside = true;
                break;
            }
        if (!bBeside)
            return false;
        double d1 = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0;
        if (!Angle(zA.adStartTangent, Minus(zB.adStart, zA.adStart), &d1)
            || !Angle(zA.adEndTangent, Minus(zB.adEnd, zA.adEnd), &d2)
            || !Angle(zB.adStartTangent, Minus(zA.adStart, zB.adStart), &d3)
            || !Angle(zB.adEndTangent, Minus(zA.adEnd, zB.adEnd), &d4))
            return false;
        // A gap from (0,0) to (10,0) against one from (10,2) to (0,2) gives 11.3, 168.7, 11.3 and
        // 168.7 degrees and passes. With length 1 and distance 5 the first angle is 78.7 degrees
        // and the pair fails, so facing stretches that are short for their distance do not match.
        return d1 <= kAngle70 && d2 >= kAngle110 && d3 <= kAngle70 && d4 >= kAngle110;
    });
}

namespace {

AX_ELEMENT* VertexOf(AX_ELEMENT* pzUvc, bool bStart)
{
    AX_ELEMENT* pzVertex = nullptr;
    Call("ax_GetUvcInfoInLoop",
        ax_GetUvcInfoInLoop(
            pzUvc, nullptr, nullptr, bStart ? &pzVertex : nullptr, bStart ? nullptr : &pzVertex, nullptr, nullptr));
    return pzVertex;
}

AX_ELEMENT* LoopOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzLoop = nullptr;
    Call("ax_GetUvcLoop", ax_GetUvcLoop(pzUvc, &pzLoop));
    return pzLoop;
}

double Distance(const Vec3& a, const Vec3& b)
{
    const Vec3 d = Minus(a, b);
    return std::sqrt(Dot(d, d));
}

// A new face from the face's skeleton on its trimmed surface, in its shell.
AX_ELEMENT* NewSkeletonFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur)
{
    AX_ELEMENT* pzNew = nullptr;
    Call("ax_CopyFaceSkeleton", ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNew));
    Call("st_AttachFace2SameShell", st_AttachFace2SameShell(pzFace, pzNew));
    return pzNew;
}

// Copies are appended because the old face keeps its own uv-curves until it is deleted; the order
// in vUvc becomes the loop order.
void AppendCopies(const Elements& vUvc, AX_ELEMENT* pzLoop)
{
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzCopy = nullptr;
        Call("ax_CopyUvc", ax_CopyUvc(pzUvc, &pzCopy));
        Call("ax_PushBackUvc", ax_PushBackUvc(pzCopy, pzLoop));
    }
}

} // namespace

// Expects the regions grouped by loop and in loop order. At least two are needed, since a gap is
// not paired with itself. Up to the pairing only records are filled, so an error there has nothing
// to take back.
int st_ExcludeMultipleRelatedRegionFromPlanarFace::operator()(const std::vector<st_UvcRegion>& vRegion)
{
    static const char* const acName = "st_ExcludeMultipleRelatedRegionFromPlanarFace()";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const int n = static_cast<int>(vRegion.size());
        AX_CHECK(n > 0);
        // Reset on each call; loops left at 0 are later copied whole into the rest face.
        m_viLoopFlag.assign(static_cast<size_t>(m_nLoop), 0);
        std::vector<AX_ELEMENT*> vRegionLoop;
        for (const st_UvcRegion& z : vRegion) {
            AX_ELEMENT* const pzLoop = LoopOf(z.first);
            vRegionLoop.push_back(pzLoop);
            for (int i = 0; i < m_nLoop; ++i)
                if (m_apzLoop[i] == pzLoop)
                    m_viLoopFlag[static_cast<size_t>(i)] = 1;
        }

        std::vector<st_RegionData> vData(static_cast<size_t>(2 * n));
        for (int k = 0; k < n; ++k) {
            st_RegionData& zRegion = vData[static_cast<size_t>(2 * k)];
            zRegion.pzFirst = vRegion[static_cast<size_t>(k)].first;
            zRegion.pzLast = vRegion[static_cast<size_t>(k)].second;
            if (zRegion.CalcCodAndVecAtTerminals() != 0)
                AX_RAISE("CalcCodAndVecAtTerminals");
            // The next region of this loop: the next in the list on the same
            // loop, else the loop's first (the list is grouped by loop).
            int kNext = k + 1;
            // With regions 0 and 1 on one loop and 2 on another, kNext becomes 1, 0 and 2. A lone
            // region is followed by itself, and its gap is the rest of the loop.
            if (kNext >= n || vRegionLoop[static_cast<size_t>(kNext)] != vRegionLoop[static_cast<size_t>(k)]) {
                kNext = k;
                while (kNext > 0 && vRegionLoop[static_cast<size_t>(kNext - 1)] == vRegionLoop[static_cast<size_t>(k)])
                    --kNext;
            }
            st_RegionData& zGap = vData[static_cast<size_t>(2 * k + 1)];
            Call("ax_GetNonDegenUvcNextInLoop", ax_GetNonDegenUvcNextInLoop(zRegion.pzLast, &zGap.pzFirst));
            Call("ax_GetNonDegenUvcPrevInLoop",
                ax_GetNonDegenUvcPrevInLoop(vRegion[static_cast<size_t>(kNext)].first, &zGap.pzLast));
            zGap.bGap = true;
            // Neighbours only guide the choice of a partner, so a failure is logged; positions and
            // tangents are indispensable and raise.
            if (zGap.CollectNeighborFaceInRegion() != 0)
                ax_Warn(acName, 99, "st_CollectNeighborFaceInRegion");
            if (zGap.CalcCodAndVecAtTerminals() != 0)
                AX_RAISE("CalcCodAndVecAtTerminals");
        }

        auto Gap = [&](int k) -> st_RegionData& { return vData[static_cast<size_t>(2 * k + 1)]; };
        for (int k = 0; k < n; ++k) {
            st_ElementIdSet setRib;
            if (Gap(k).GetRelatedRib(setRib) != 0)
                AX_RAISE("GetFaceInRelatedRib");
            std::vector<int> viCand;
            // A gap already chosen has iPrev set and is kept out, so no two gaps lead to the same
            // successor.
            for (int l = 0; l < n; ++l)
                if (l != k && Gap(l).iPrev < 0 && Gap(l).IsOppositeSide(Gap(k), setRib))
                    viCand.push_back(l);
            // Without an opposite gap, each free gap other than k becomes a candidate and distance
            // alone decides.
            if (viCand.empty())
                for (int l = 0; l < n; ++l)
                    if (l != k && Gap(l).iPrev < 0)
                        viCand.push_back(l);
            // Happens when only k itself is still free, for example with n = 3 after gaps 0 and 1
            // have chosen each other.
            if (viCand.empty())
                AX_RAISE("Cannot find opposite one");
            int a = viCand.front();
            double dBest = std::numeric_limits<double>::max();
            // Measured from the end of gap k to the start of the candidate, the span of the later
            // connecting edge. On equal distances the earlier candidate stays.
            for (int l : viCand) {
                const double d = Distance(Gap(l).adStart, Gap(k).adEnd);
                if (d < dBest) {
                    dBest = d;
                    a = l;
                }
            }
            Gap(k).iNext = 2 * a + 1;
            Gap(a).iPrev = 2 * k + 1;
            AX_ELEMENT* pzAfter = nullptr;
            Call("ax_GetNonDegenUvcNextInLoop", ax_GetNonDegenUvcNextInLoop(Gap(k).pzLast, &pzAfter));
            // u is the region right after gap k: the next in the list, wrapping from the last to
            // 0, or region k itself when it is alone on its loop.
            const int kFollow = (k + 1) % n;
            int u = -1;
            if (pzAfter == vRegion[static_cast<size_t>(kFollow)].first)
                u = kFollow;
            else if (pzAfter == vRegion[static_cast<size_t>(k)].first)
                u = k;
            else
                AX_RAISE("internal error");
            // The same edge walked backwards leads from the end of region a to the start of region
            // u. With n = 3, k = 0, a = 2 and u = 1, gap record 1 links to 5 and region record 4
            // links to 2.
            vData[static_cast<size_t>(2 * a)].iNext = 2 * u;
            vData[static_cast<size_t>(2 * u)].iPrev = 2 * a;
        }
        // A record without both links would leave a chain that cannot close.
        for (const st_RegionData& z : vData)
            if (z.iPrev < 0 || z.iNext < 0)
                AX_RAISE("internal error");

        AX_ELEMENT* pzFace = nullptr;
        Call("ax_GetUvcFace", ax_GetUvcFace(vRegion.front().first, &pzFace));
        // Nothing of the face changes before it is replaced at the end: a
        // failure takes back every edge and face made here.
        regioncut::RegionCutRollback zRollback(acName, pzFace);
        NF_SURFACE* pzSurface = nullptr;
        Call("ax_GetUvcSurfaceGeometryPtr", ax_GetUvcSurfaceGeometryPtr(vRegion.front().first, &pzSurface));
        double adTol[3] = {};
        Call("ax_GetTol", ax_GetTol(adTol));
        for (int k = 0; k < n; ++k) {
            const int t = Gap(k).iNext;
            if (t < 1 || t % 2 == 0)
                AX_RAISE("iIdNextRegion must be an odd number");
            AX_ELEMENT* const pzFrom = VertexOf(Gap(k).pzLast, false);
            AX_ELEMENT* pzTo = VertexOf(vData[static_cast<size_t>(t)].pzFirst, true);
            // Tested before this edge is made; edges of earlier gaps may exist by then and are
            // left to the rollback.
            if (!regioncut::ChordInsideFace(pzFace, pzFrom, pzTo))
                AX_RAISE("connecting edge outside the face");
            AX_ELEMENT* pzEdge = nullptr;
            Call("ax_CreateEdgeConnecting2VerticesOnNbf",
                ax_CreateEdgeConnecting2VerticesOnNbf(adTol, pzFrom, &pzTo, pzSurface, &pzEdge));
            if (pzEdge == nullptr)
                AX_RAISE("ax_CreateEdgeConnecting2VerticesOnNbf");
            Gap(k).pzEdge = pzEdge;
            // Record t - 1 is the region that ends where gap t starts; it uses the edge in the
            // reverse sense.
            vData[static_cast<size_t>(t - 1)].pzEdge = pzEdge;
        }

        AX_ELEMENT* pzTSur = nullptr;
        Call("ax_GetFaceTSur", ax_GetFaceTSur(pzFace, &pzTSur));
        // The counter is raised before each use, so new loops get consecutive ids above the value
        // read here.
        int iLoopId = 0;
        Call("ax_mxlpid2", ax_mxlpid2(&iLoopId));
        // Walks a chain from record i0 into the loop; iSense of the edges.
        auto WalkChain = [&](int i0, AX_ELEMENT* pzLoop, int iSense) {
            int i = i0;
            // A chain holds only gaps or only regions, and there are n of each, so it must be back
            // at i0 within n steps; false means that it did not close.
            for (int nStep = 0; nStep < n; ++nStep) {
                st_RegionData& z = vData[static_cast<size_t>(i)];
                z.bUsed = true;
                AppendCopies(regioncut::UvcsBetween(z.pzFirst, z.pzLast), pzLoop);
                AX_ELEMENT* pzUvc = nullptr;
                // The edge's uv-curve bridges from the copied stretch to the next one. Gap chains
                // pass sense 1 and region chains -1, so the two loops sharing an edge run along it
                // in opposite directions.
                Call("ax_adduv2", ax_adduv2(pzTSur, z.pzEdge, nullptr, iSense, -1, 0, 0, 0, nullptr, nullptr, &pzUvc));
                Call("ax_PushBackUvc", ax_PushBackUvc(pzUvc, pzLoop));
                i = z.iNext;
                if (i == i0)
                    return true;
            }
            return false;
        };
        Elements vGapFace;
        st_ElementIdSet setGapFace;
        // One new face per gap chain; a chain of several gaps is walked once, from its lowest
        // record.
        for (int k = 0; k < n; ++k) {
            if (Gap(k).bUsed)
                continue;
            AX_ELEMENT* const pzNew = NewSkeletonFace(pzFace, pzTSur);
            AX_ELEMENT* pzLoop = nullptr;
            Call("ax_addlop2", ax_addlop2(pzNew, ++iLoopId, &pzLoop));
            if (!WalkChain(2 * k + 1, pzLoop, 1))
                AX_RAISE("incomplete loop");
            vGapFace.push_back(pzNew);
            setGapFace.insert(pzNew);
        }
        // The region chains all go into one face first, together with the loops that hold no
        // region, and that face is then divided by its loops.
        AX_ELEMENT* const pzRest = NewSkeletonFace(pzFace, pzTSur);
        for (int l = 0; l < n; ++l) {
            if (vData[static_cast<size_t>(2 * l)].bUsed)
                continue;
            AX_ELEMENT* pzLoop = nullptr;
            Call("ax_addlop2", ax_addlop2(pzRest, ++iLoopId, &pzLoop));
            if (!WalkChain(2 * l, pzLoop, -1))
                AX_RAISE("incomplete loop");
        }
        for (int i = 0; i < m_nLoop; ++i) {
            if (m_viLoopFlag[static_cast<size_t>(i)] != 0)
                continue;
            AX_ELEMENT* pzLoop = nullptr;
            Call("ax_addlop2", ax_addlop2(pzRest, ++iLoopId, &pzLoop));
            AppendCopies(regioncut::LoopUvcs(m_apzLoop[i], "ax_GetLoopAllUVc"), pzLoop);
        }
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        const int iDivRc = ax_DivideFaceByLoops(pzRest, &nPiece, &apzPiece);
        // The array goes to st_Take before the code is checked, with a count of 0 after a failure.
        Elements vPiece = st_Take(iDivRc == 0 ? nPiece : 0, apzPiece);
        Call("ax_DivideFaceByLoops", iDivRc);
        // The undivided face is removed unless it is itself the only piece; otherwise it would lie
        // on top of its pieces.
        if (vPiece.size() > 1 || (vPiece.size() == 1 && vPiece.front() != pzRest))
            Call("ax_delfac", ax_delfac(0, pzRest));

        // Collected while the old face still exists and can be asked for its features.
        Elements vAttr = regioncut::RelatedBosses(pzFace);
        const Elements vRib = regioncut::RelatedRibs(pzFace);
        vAttr.insert(vAttr.end(), vRib.begin(), vRib.end());
        // Every face stands: the hand-over of the attributes and the
        // replacement of the face follow, and are no longer taken back.
        zRollback.Keep();
        for (AX_ELEMENT* pzNew : vGapFace)
            if (st_DistributeAttributeRelated2OrgFace(pzFace, pzNew) != 0)
                ax_Warn(acName, 99, "st_DistributeAttributeRelated2OrgFace");
        // The gap faces are passed as excluded. A failed hand-over is only logged, and the
        // replacement goes on.
        for (AX_ELEMENT* pzPiece : vPiece) {
            if (st_DistributeRelatedBossRibAttr(pzPiece, pzFace, setGapFace, &vAttr) != 0)
                ax_Warn(acName, 99, "st_DistributeRelatedBossRibAttr");
            m_vNewFace.push_back(pzPiece);
        }
        m_setRelatedFace.insert(vGapFace.begin(), vGapFace.end());
        // The old face leaves the set before it is deleted, so the set keeps no pointer to a
        // deleted element. Gap faces are entered in the set only, pieces also in the new-face
        // list.
        m_setRelatedFace.erase(pzFace);
        Call("ax_delfac", ax_delfac(0, pzFace));
        m_setRelatedFace.insert(vPiece.begin(), vPiece.end());
        return 0;
    });
}
