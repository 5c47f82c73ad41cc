/*
 * Compares one side wall of a rib with the walls facing it and cuts off the part that runs past
 * them. The curves at the two ends of the wall's run along the spine give two planes, and the wall
 * and the opposite walls are measured against both. If the wall is too large, it is cut at the end
 * with the greatest excess, and the ribs related to it lose the excess from their lists. The order
 * matters: related ribs and fringe faces are gathered before the division, and the wall map is
 * refilled after it.
 */
#include "vuq_simplify/boss_rib/removal/st_IsTooLargeRibWall.h"

#include "vuq_simplify/boss_rib/removal/st_BossRibRemovalUtil.h"
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFace.h"
#include "vuq_simplify/boss_rib/removal/st_RibFaceLists.h"
#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_topology/volume_cut/plane_cut/ax_DivideFacesByPlane.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>

using regioncut::Call;
using regioncut::Elements;

namespace {

// A range starts inverted, low at 1e10 and high at -1e10, so that a distance of ordinary size can
// lower the one and raise the other.
constexpr double kRangeStart = 1e10;

bool Contains(const Elements& v, AX_ELEMENT* pz)
{
    return std::find(v.begin(), v.end(), pz) != v.end();
}

struct Plane {
    double adPoint[3] = {};
    double adNormal[3] = {};
};

// The pieces of the faces divided by the plane: upper ones first.
struct Division {
    Elements vUpper;
    Elements vLower;
};

Division Divide(double dTol, const Plane& zPlane, AX_ELEMENT* pzFace)
{
    int nUpper = 0, nLower = 0;
    AX_ELEMENT** apzUpper = nullptr;
    AX_ELEMENT** apzLower = nullptr;
    const int iRc = ax_DivideFacesByPlane(
        dTol, zPlane.adPoint, zPlane.adNormal, 1, &pzFace, &nUpper, &apzUpper, &nLower, &apzLower);
    Division z;
    // Both arrays go to st_Take before Call looks at the return code, with a count of 0 after a
    // failure, so the counts of a failed division are not used.
    z.vUpper = st_Take(iRc == 0 ? nUpper : 0, apzUpper);
    z.vLower = st_Take(iRc == 0 ? nLower : 0, apzLower);
    Call("ax_DivideFacesByPlane", iRc);
    return z;
}

} // namespace

int st_CollectOppositeSideFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>& vOpposite)
{
    return KXU_GUARD_RC("st_CollectOppositeSideFace", 99, [&]() -> int {
        // A rib that lists the face on neither side adds nothing. Faces are not made unique: two
        // ribs sharing an opposite wall append it twice, which does not change a range measured
        // over the list.
        for (AX_ELEMENT* pzRib : regioncut::RelatedRibs(pzFace)) {
            const regioncut::RibFaceLists z = regioncut::ReadRibFaceLists(pzRib);
            if (Contains(z.avSideWall[0], pzFace))
                vOpposite.insert(vOpposite.end(), z.avSideWall[1].begin(), z.avSideWall[1].end());
            else if (Contains(z.avSideWall[1], pzFace))
                vOpposite.insert(vOpposite.end(), z.avSideWall[0].begin(), z.avSideWall[0].end());
        }
        return 0;
    });
}

int st_IsTooLargeRibWall(
    st_RibWallMap& mapWall, AX_ELEMENT* pzRib, int iSide, AX_ELEMENT* pzWall, const st_ElementIdSet& setSpine)
{
    return KXU_GUARD_RC("st_IsTooLargeRibWall", 99, [&]() -> int {
        AX_CHECK(iSide == 0 || iSide == 1);
        AX_ELEMENT* pzLoop = nullptr;
        Call("ax_GetFaceFirstLoop", ax_GetFaceFirstLoop(pzWall, &pzLoop));
        const Elements vUvc = regioncut::LoopUvcs(pzLoop, "ax_GetLoopAllUVc");
        const size_t n = vUvc.size();
        std::vector<int> viFlag(n, 0);
        for (size_t i = 0; i < n; ++i) {
            AX_ELEMENT* pzNeighbor = nullptr;
            const int iRc = st_GetNeighborFace(vUvc[i], &pzNeighbor);
            // A positive code is an error; with -1 there is no face across the curve and its flag
            // stays 0.
            if (iRc > 0)
                AX_RAISE("st_GetNeighborFace");
            if (iRc == 0 && pzNeighbor != nullptr && setSpine.count(pzNeighbor) != 0)
                viFlag[i] = 1;
        }
        // The run of the boundary along the spine: from the first curve that
        // touches it after one that does not, to the first curve that touches
        // it before one that does not.
        size_t iStart = n, iEnd = n;
        // The loop is closed, so the indexes wrap: with flags 1 1 0 0 0 1 the run is 5, 0, 1,
        // giving iStart 5 and iEnd 1.
        for (size_t i = 0; i < n && iStart == n; ++i)
            if (viFlag[i] == 1 && viFlag[(i + n - 1) % n] == 0)
                iStart = i;
        for (size_t i = 0; i < n && iEnd == n; ++i)
            if (viFlag[i] == 1 && viFlag[(i + 1) % n] == 0)
                iEnd = i;
        // No start or end exists when no curve touches the spine, when all do, or when the loop
        // has no curves; the wall is then left as it is.
        if (iStart == n || iEnd == n)
            return 0;

        Elements vOpposite;
        if (st_CollectOppositeSideFace(pzWall, vOpposite) != 0)
            AX_RAISE("st_CollectOppositeSideFace");
        // Without walls on the other side there is nothing to measure the
        // wall against: their empty range would mark every wall too large
        // and cut it away whole.
        if (vOpposite.empty())
            return 0;

        Plane azPlane[2];
        double aadOpp[2][2] = {};
        bool bTooLarge = false;
        // Excess per plane: [k][0] at the low end, [k][1] at the high end.
        double aadExcess[2][2] = {};
        // Plane 0 stands at the start of the run and plane 1 at its end. Wall and opposite walls
        // are measured against the same plane, so their ranges can be compared.
        for (int k = 0; k < 2; ++k) {
            if (st_CalcPlanePerpendicular2Loop(
                    mapWall, vUvc[k == 0 ? iStart : iEnd], k == 0, azPlane[k].adPoint, azPlane[k].adNormal)
                != 0)
                AX_RAISE("st_CalcPlanePerpendicular2Loop");
            double adWall[2] = { kRangeStart, -kRangeStart };
            if (st_CalcFaceRangeAgainstPlane(mapWall, pzWall, azPlane[k].adPoint, azPlane[k].adNormal, adWall) != 0)
                AX_RAISE("st_CalcFaceRangeAgainstPlane");
            double* adOpp = aadOpp[k];
            adOpp[0] = kRangeStart;
            adOpp[1] = -kRangeStart;
            for (AX_ELEMENT* pzOpposite : vOpposite)
                if (st_CalcFaceRangeAgainstPlane(mapWall, pzOpposite, azPlane[k].adPoint, azPlane[k].adNormal, adOpp)
                    != 0)
                    AX_RAISE("st_CalcFaceRangeAgainstPlane");
            // With the opposite walls at 0 to 30, a wall at 0 to 37 is too large, as 37 > 30 + 5.
            // The last test catches short walls: 0 to 6 against 0 to 2 stays within the 5 units,
            // but 6 * 0.5 = 3 > 2.
            if (std::fabs(adWall[0]) > std::fabs(adOpp[0]) + ST_RIB_WALL_EXCESS_LENGTH
                || std::fabs(adWall[1]) > std::fabs(adOpp[1]) + ST_RIB_WALL_EXCESS_LENGTH
                || (adWall[1] - adWall[0]) * ST_RIB_WALL_EXCESS_SHARE > adOpp[1] - adOpp[0])
                bTooLarge = true;
            aadExcess[k][0] = adOpp[0] - adWall[0];
            aadExcess[k][1] = adWall[1] - adOpp[1];
        }
        if (!bTooLarge)
            return 0;
        int kCut = -1, iEndCut = -1;
        double dBest = 0.0;
        // Strictly greater, so a tie keeps the earlier plane and, within a plane, the low end.
        for (int k = 0; k < 2; ++k)
            for (int e = 0; e < 2; ++e)
                if (aadExcess[k][e] > dBest) {
                    dBest = aadExcess[k][e];
                    kCut = k;
                    iEndCut = e;
                }
        // The tests above compare magnitudes, so a wall can be marked without reaching past either
        // end: 10 to 20 against 2 to 30 is marked, as 10 > 2 + 5, yet its excesses are -8 and -10
        // and nothing is cut.
        if (kCut < 0)
            return 0;
        const bool bLowEnd = iEndCut == 0;

        const regioncut::RibFaceLists zRib = regioncut::ReadRibFaceLists(pzRib);
        Elements vFringe;
        for (AX_ELEMENT* pzFringe : zRib.vSpineFringe) {
            int nCommon = 0;
            Call("ax_GetFaceFaceCommonEdges", ax_GetFaceFaceCommonEdges(pzFringe, pzWall, &nCommon, nullptr));
            if (nCommon > 0)
                vFringe.push_back(pzFringe);
        }

        // Parallel to the chosen end plane, where the opposite walls end.
        Plane zCut;
        // In the 0 to 30 example the cut lies 30 along the normal from the plane's point. The
        // excess is then the upper part; for a cut at the low end it is the lower one.
        const double dOffset = aadOpp[kCut][bLowEnd ? 0 : 1];
        for (int j = 0; j < 3; ++j) {
            zCut.adNormal[j] = azPlane[kCut].adNormal[j];
            zCut.adPoint[j] = azPlane[kCut].adPoint[j] + dOffset * zCut.adNormal[j];
        }
        // Read before the division, which may replace the face this lookup starts from.
        const Elements vRelatedRib = regioncut::RelatedRibs(pzWall);
        double adTol[3] = {};
        Call("ax_GetTol", ax_GetTol(adTol));

        // W leaves the map before the division, which may replace it.
        mapWall.erase(pzWall);
        Division zWall = Divide(adTol[2], zCut, pzWall);
        Elements& vExcess = bLowEnd ? zWall.vLower : zWall.vUpper;
        if (!vExcess.empty())
            for (AX_ELEMENT* pzRelated : vRelatedRib)
                Call("sp_ReplaceSideWallFaceOfRibAttr",
                    sp_ReplaceSideWallFaceOfRibAttr(
                        pzRelated, iSide, static_cast<int>(vExcess.size()), vExcess.data(), 0, nullptr));

        // Runs after the lists have changed, so the ribs are collected without the excess.
        const st_CollectRibWallInformation zCollect { mapWall };
        for (AX_ELEMENT* pzRelated : vRelatedRib)
            zCollect(pzRelated);

        for (AX_ELEMENT* pzFringe : vFringe) {
            Division zFringe;
            // A fringe face that cannot be divided is skipped and keeps its place in the lists;
            // the cut of the wall stands.
            const bool bDivided = KXU_GUARD_CLEAR(
                "st_IsTooLargeRibWall", "ax_DivideFacesByPlane", [&] { zFringe = Divide(adTol[2], zCut, pzFringe); });
            if (!bDivided)
                continue;
            Elements& vFringeExcess = bLowEnd ? zFringe.vLower : zFringe.vUpper;
            if (vFringeExcess.empty())
                continue;
            for (AX_ELEMENT* pzRelated : vRelatedRib)
                Call("sp_ReplaceSpineFringeFaceOfRibAttr",
                    sp_ReplaceSpineFringeFaceOfRibAttr(
                        pzRelated, static_cast<int>(vFringeExcess.size()), vFringeExcess.data(), 0, nullptr));
        }
        return 0;
    });
}
