// One repair pass over a finished patch tree: where the leaves on the two
// sides of a split line classify a stretch of it differently, the leaves on
// both sides are split at the stretch's ends, so that the next
// classification compares matching pieces.
#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_FindInconsistentSegment.h"

#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

namespace vuq {

namespace {

// Stretches shorter than this in parameter are never reported.
const double c_dSegmentParamTol = 1e-8;

// One patch of the tree during a pass. Boundary ids as the patch's; the
// boundary parameters are v of boundaries 0, 1 and u of 2, 3.
struct DividingNode {
    KitSsi2SurfacePatch* m_pzPatch;
    // Per boundary, the index in the node list of the ancestor whose split line forms it, or -1 on
    // the outer border of the root.
    int32_t m_aiNeighbour[4];
    // Held in the parameters of the root's surface, whatever range the patch's own surface has, so
    // that leaves from different branches can be compared.
    double m_adBoundaryParam[4];
    // Boundary pieces of the leaves on the side of child 1, which touch this node's split line
    // with their low boundary, 0 or 2.
    std::vector<KitSsi2BoundarySegment> m_vzUpper;
    // The same for the side of child 0, whose leaves touch the line with boundary 1 or 3.
    std::vector<KitSsi2BoundarySegment> m_vzLower;
    // Stays -1.0 on a leaf. It is read only where both lists are filled, which happens only on
    // split nodes.
    double m_dSplitParam;
};

// Carries s linearly from the range dMin to dMax over to the range a to b. A split at 0.25 of a
// patch running from 0 to 1 that covers 0 to 0.5 of the root becomes 0.125.
double st_MapParam(double a, double b, double s, double dMin, double dMax)
{
    // A split patch has a positive width; a degenerate one keeps s.
    if (!(dMax > dMin))
        return s;
    return a + (b - a) * (s - dMin) / (dMax - dMin);
}

} // namespace

// Works in three stages: a walk copies each leaf's boundary classes to the ancestors whose split
// lines it touches, then each line's two sides are compared, and only then are leaves split.
// Splitting last lets a leaf collect its cuts from several lines and be divided in one call.
void KitSsi2SurfacePatch::ModifyDividingInconsistency(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef,
                                                      int* pnModified)
{
    static const char* const acName = "KitSsi2SurfacePatch::ModifyDividingInconsistency";
    KXU_GUARD(acName, [&] {
        if (pnModified != nullptr)
            *pnModified = 0;
        double adRootRange[4];
        KitSsi2Util::GetSurfParamRange(m_pzNbf, adRootRange);

        // Nodes are reached by index: the list grows while the walk runs.
        std::vector<DividingNode> vzNode;
        // Reorders the range to the boundary ids: u from 0 to 2 and v from 0 to 1 become {0, 1, 0,
        // 2}.
        vzNode.push_back(DividingNode{this,
                                      {-1, -1, -1, -1},
                                      {adRootRange[1], adRootRange[3], adRootRange[0], adRootRange[2]},
                                      {},
                                      {},
                                      -1.0});
        bool bHasOnCorner = false;
        std::vector<size_t> viStack = {0};
        while (!viStack.empty()) {
            const size_t k = viStack.back();
            viStack.pop_back();
            KitSsi2SurfacePatch* pz = vzNode[k].m_pzPatch;
            double adRange[4];
            KitSsi2Util::GetSurfParamRange(pz->m_pzNbf, adRange);

            if (pz->m_apChild[0] != nullptr || pz->m_apChild[1] != nullptr) {
                double d = 0.0;
                int aiBoundary[2] = {0, 0};
                if (pz->m_eFixedDirToSplit == 0) {
                    d = st_MapParam(vzNode[k].m_adBoundaryParam[2], vzNode[k].m_adBoundaryParam[3],
                                    pz->m_dParamToSplit, adRange[0], adRange[2]);
                    // Child 0 lies below the cut, so the cut is its high boundary 3. For child 1
                    // it is the low boundary 2.
                    aiBoundary[0] = 3;
                    aiBoundary[1] = 2;
                } else if (pz->m_eFixedDirToSplit == 1) {
                    d = st_MapParam(vzNode[k].m_adBoundaryParam[0], vzNode[k].m_adBoundaryParam[1],
                                    pz->m_dParamToSplit, adRange[1], adRange[3]);
                    aiBoundary[0] = 1;
                    aiBoundary[1] = 0;
                } else {
                    throw KxuRuntimeError("internal error", __FILE__, __LINE__);
                }
                vzNode[k].m_dSplitParam = d;
                size_t aiChildNode[2] = {0, 0};
                bool abPresent[2] = {false, false};
                for (int i = 0; i < 2; ++i) {
                    if (pz->m_apChild[i] == nullptr)
                        continue;
                    // A copy, since the push_back below may move the list. The child inherits all
                    // borders and neighbours except at the new cut. The segment lists copied along
                    // are still empty, because only leaves below this node fill them, and those
                    // are walked later.
                    DividingNode zChild = vzNode[k];
                    zChild.m_pzPatch = pz->m_apChild[i];
                    zChild.m_aiNeighbour[aiBoundary[i]] = static_cast<int32_t>(k);
                    zChild.m_adBoundaryParam[aiBoundary[i]] = d;
                    zChild.m_dSplitParam = -1.0;
                    aiChildNode[i] = vzNode.size();
                    abPresent[i] = true;
                    vzNode.push_back(std::move(zChild));
                }
                // Child 0 ends on top and is walked first, so the segments of each list arrive in
                // rising order along the line.
                for (int i = 1; i >= 0; --i)
                    if (abPresent[i])
                        viStack.push_back(aiChildNode[i]);
                continue;
            }

            for (const KitSsi2VertexPtr& pzVtx : pz->m_apzCornerVtx)
                if (!pzVtx.IsNull() && pzVtx->m_iClass == KitSsi2Vertex::PC_ON)
                    bHasOnCorner = true;
            for (int b = 0; b < 4; ++b) {
                const int32_t n = vzNode[k].m_aiNeighbour[b];
                if (n == -1)
                    continue;
                const double* adParam = vzNode[k].m_adBoundaryParam;
                // Boundaries 0 and 1 run along u, so their extent is the u range held in entries 2
                // and 3. Boundaries 2 and 3 take the v range.
                const KitSsi2BoundarySegment zSeg{b < 2 ? adParam[2] : adParam[0], b < 2 ? adParam[3] : adParam[1],
                                                  static_cast<int32_t>(k), pz->m_aeBoundaryClass[b]};
                DividingNode& zNeighbour = vzNode[static_cast<size_t>(n)];
                (b == 0 || b == 2 ? zNeighbour.m_vzUpper : zNeighbour.m_vzLower).push_back(zSeg);
            }
        }
        // Without a corner on the reference surface no leaf sees the
        // intersection, and nothing can disagree that matters.
        if (!bHasOnCorner)
            return;

        std::vector<std::vector<double>> vvdExtraU(vzNode.size()), vvdExtraV(vzNode.size());
        for (size_t k = 0; k < vzNode.size(); ++k) {
            const DividingNode& zNode = vzNode[k];
            // True for each leaf, and for a line with leaves on one side only, where there is
            // nothing to compare.
            if (zNode.m_vzUpper.empty() || zNode.m_vzLower.empty())
                continue;
            std::vector<KitSsi2InconsistentSegment> vzStretch;
            st_FindInconsistentSegment(c_dSegmentParamTol, zNode.m_vzUpper, zNode.m_vzLower, &vzStretch);
            const int32_t eDir = zNode.m_pzPatch->m_eFixedDirToSplit;
            const double s = zNode.m_dSplitParam;
            for (const KitSsi2InconsistentSegment& zStretch : vzStretch) {
                if (eDir != 0 && eDir != 1)
                    throw KxuRuntimeError("internal error", __FILE__, __LINE__);
                // The line is u = s (direction 0) or v = s; t runs along it.
                const double adT[2] = {zStretch.m_dStart, zStretch.m_dEnd};
                double aadUv[2][2];
                for (int j = 0; j < 2; ++j) {
                    // With direction 0, s = 0.5 and a stretch from 0.25 to 0.75, the ends are
                    // (0.5, 0.25) and (0.5, 0.75).
                    aadUv[j][eDir] = s;
                    aadUv[j][1 - eDir] = adT[j];
                }
                double aadPoint[2][3];
                bool bEvaluated = true;
                for (int j = 0; j < 2 && bEvaluated; ++j) {
                    // Evaluated on the root's surface, which works because the split value and the
                    // stretch ends were mapped to its range.
                    const int iRc = ax_sfvect(zOption.m_adTol, 0, aadUv[j][0], aadUv[j][1], m_pzNbf, aadPoint[j],
                                              nullptr, nullptr);
                    if (iRc != 0) {
                        // A failed evaluation is cleared and costs only this stretch. The pass
                        // goes on with the next one.
                        ax_ErrorClear(acName, iRc, "ax_sfvect", __FILE__, __LINE__);
                        bEvaluated = false;
                    }
                }
                if (!bEvaluated)
                    continue;
                const double dDist = std::sqrt((aadPoint[0][0] - aadPoint[1][0]) * (aadPoint[0][0] - aadPoint[1][0]) +
                                               (aadPoint[0][1] - aadPoint[1][1]) * (aadPoint[0][1] - aadPoint[1][1]) +
                                               (aadPoint[0][2] - aadPoint[1][2]) * (aadPoint[0][2] - aadPoint[1][2]));
                // The 1e-8 limit above is in parameter and says nothing about length in space.
                // Stretches whose ends are closer than the distance tolerance are left alone.
                if (dDist < zOption.m_dTol)
                    continue;
                // The stretch names its segments by position in the two lists, and each segment
                // names its leaf by node index.
                const size_t aiLeaf[2] = {
                    static_cast<size_t>(zNode.m_vzUpper[static_cast<size_t>(zStretch.m_iUpper)].m_iLeaf),
                    static_cast<size_t>(zNode.m_vzLower[static_cast<size_t>(zStretch.m_iLower)].m_iLeaf)};
                for (const size_t iLeaf : aiLeaf) {
                    // The cuts go across the line: a line u = s runs along v, so its ends are v
                    // values. Both leaves get both ends, unsorted and perhaps repeated when a leaf
                    // borders several stretches.
                    std::vector<double>& vdExtra = eDir == 0 ? vvdExtraV[iLeaf] : vvdExtraU[iLeaf];
                    vdExtra.push_back(zStretch.m_dStart);
                    vdExtra.push_back(zStretch.m_dEnd);
                }
            }
        }

        for (size_t k = 0; k < vzNode.size(); ++k) {
            if (vvdExtraU[k].empty() && vvdExtraV[k].empty())
                continue;
            // The cut values are in the root's parameters, not in the leaf's own range. Only
            // leaves for which the call returns true are counted.
            const bool bSplit =
                vzNode[k].m_pzPatch->Subdivide1PatchAdditionally(zOption, pzRef, vvdExtraU[k], vvdExtraV[k]);
            if (bSplit && pnModified != nullptr)
                ++*pnModified;
        }
    });
}

} // namespace vuq
