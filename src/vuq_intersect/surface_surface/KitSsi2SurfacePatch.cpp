/*
 * Builds, cuts and frees a binary tree of surface pieces for an intersection with a reference
 * surface. Subdivide takes patches from a stack and lets CreateChildNodes decide whether and where
 * each one is cut; the cuts made here end in CreateChildNodesInDir, which breaks the surface and
 * hands vertices and boundary records to the two children. Two pieces of state steer the walks:
 * m_eFixedDirToSplit tells a split node from a leaf, and m_bSubdivided marks patches already
 * decided. Through m_pRootPatch a decision in one patch can also cut its neighbours, so a patch
 * may be found split before its own turn comes.
 */
#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_element/heal_helper/ax_CreateLineEdgeForDebug.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nfBrkNbf.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"

#include <memory>
#include <vector>

namespace vuq {

namespace {

using Patch = KitSsi2SurfacePatch;

NF_SURFACE* st_RefNbf(const KitSsi2RefSurface* pzRef)
{
    KXU_ASSERT(pzRef != NULL && pzRef->m_pzRoot != NULL);
    return pzRef->m_pzRoot->m_pzNbf;
}

// The vertex is made from both surfaces: zUv is a parameter pair on pzNbf, while the reference
// side is the surface of the root of pzRef, so pzRef and its root must not be null.
KitSsi2VertexPtr st_MakeVertex(const KitSsi2Option& zOption, const NF_SURFACE* pzNbf, const KitSsi2Uv& zUv,
                               const KitSsi2RefSurface* pzRef)
{
    return st_CreateSsi2Vertex(zOption, pzNbf, zUv.data(), st_RefNbf(pzRef), pzRef->m_bIsSpiral);
}

// The fixed coordinate of a split at eDir of the split patch.
double st_Coord(int eDir, double u, double v)
{
    return eDir == 1 ? v : u;
}

} // namespace

// The value -1 means "not decided yet": IsSplitted() is false for a direction of -1, so a new
// patch is a leaf. The root pointer stays null only until CreateChild sets it.
KitSsi2SurfacePatch::KitSsi2SurfacePatch()
    : m_pzNbf(nullptr),
      m_eFixedDirToSplit(-1),
      m_dParamToSplit(-1.0),
      m_bSubdivided(false),
      m_pRootPatch(nullptr),
      m_aeBoundaryClass{-1, -1, -1, -1},
      m_abMayIntRefSrf{false, false, false, false},
      m_apChild{nullptr, nullptr},
      m_bHasDiagonal(false),
      m_iDepth(0)
{
}

KitSsi2SurfacePatch::~KitSsi2SurfacePatch()
{
    // Children first, one level at a time, so that a deep tree does not
    // nest destructor calls.
    std::vector<Patch*> vpStack;
    // Children are unhooked from their owner before it is deleted. Each nested destructor then
    // finds two null pointers and an empty stack, which is what keeps the call depth constant and
    // prevents a second delete.
    for (Patch*& p : m_apChild) {
        if (p != nullptr)
            vpStack.push_back(p);
        p = nullptr;
    }
    while (!vpStack.empty()) {
        Patch* p = vpStack.back();
        vpStack.pop_back();
        for (Patch*& pChild : p->m_apChild) {
            if (pChild != nullptr)
                vpStack.push_back(pChild);
            pChild = nullptr;
        }
        delete p;
    }
    for (KitSsi2VertexPtr& pz : m_apzCornerVtx)
        pz = KitSsi2VertexPtr();
    nfFreNbf(&m_pzNbf);
}

KitSsi2SurfacePatch* KitSsi2SurfacePatch::Create(NF_SURFACE* pzNbf)
{
    return KXU_GUARD("KitSsi2SurfacePatch::Create", [&] { return CreateChild(pzNbf, nullptr); });
}

// The holder takes the surface before anything can throw, so a failed assertion or allocation
// still frees it. Ownership moves to the patch only at Release, after the boundary records exist.
KitSsi2SurfacePatch* KitSsi2SurfacePatch::CreateChild(NF_SURFACE* pzNbf, KitSsi2SurfacePatch* pRoot)
{
    na::SurfaceHolder zNbf(pzNbf);
    return KXU_GUARD("KitSsi2SurfacePatch::CreateChild", [&] {
        KXU_ASSERT(pzNbf != NULL);
        Patch* p = new Patch();
        // Each boundary starts with a record of its own; CreateChildNodesInDir later replaces some
        // of them with records shared with the parent or the sibling.
        for (std::shared_ptr<KitSsi2BoundaryResult>& pz : p->m_apzBoundaryResult)
            pz = std::make_shared<KitSsi2BoundaryResult>();
        p->m_pzNbf = zNbf.Release();
        // This is the root of the whole tree, not the parent: CreateChildNodesInDir passes its own
        // m_pRootPatch on, so every level points to the same patch.
        p->m_pRootPatch = pRoot != nullptr ? pRoot : p;
        return p;
    });
}

KitSsi2Uv KitSsi2SurfacePatch::GetCenterUv() const
{
    return KXU_GUARD("KitSsi2SurfacePatch::GetCenterUv", [&] {
        // Corners 0 and 3 are opposite, so their mean is the middle of the parameter rectangle:
        // for u in [0, 1] and v in [2, 4] it is (0.5, 3).
        const KitSsi2Uv ad0 = KitSsi2Util::GetNbfCornerUv(m_pzNbf, 0);
        const KitSsi2Uv ad3 = KitSsi2Util::GetNbfCornerUv(m_pzNbf, 3);
        return KitSsi2Uv{(ad0[0] + ad3[0]) * 0.5, (ad0[1] + ad3[1]) * 0.5};
    });
}

// Nothing is computed here; the answer rests on the flag and classes stored so far, and a patch
// with neither gives false.
bool KitSsi2SurfacePatch::HasKnownIntersection() const
{
    if (m_bHasDiagonal)
        return true;
    int nOn = 0;
    for (int32_t eClass : m_aeBoundaryClass)
        if (eClass == CC_ON)
            ++nOn;
    return nOn >= 2;
}

bool KitSsi2SurfacePatch::MayGrow(const KitSsi2Option& zOption, int eDir, double dParam) const
{
    // The root has depth 0 and each split adds 1, so patches at depth kMaxDepth can exist but are
    // not cut further.
    if (m_iDepth >= kMaxDepth)
        return false;
    double adRange[4];
    KitSsi2Util::GetSurfParamRange(m_pzNbf, adRange);
    // The range is laid out as umin, vmin, umax, vmax, hence the indices eDir and 2 + eDir. With a
    // tolerance of 0.01 and a side [0, 1], a cut at 0.02 is accepted, while one at 0.01 or 0.995
    // is refused because both gaps must exceed the tolerance.
    const double dMin = adRange[eDir], dMax = adRange[2 + eDir], dTolP = zOption.m_adTol[1];
    // The surface cannot be cut closer than the parameter tolerance to its end.
    return dMax - dMin >= 2.0 * dTolP && dParam - dMin > dTolP && dMax - dParam > dTolP;
}

// Decides patches depth first until the stack is empty. A patch that CreateChildNodes leaves uncut
// becomes a finished leaf; otherwise its children are queued for their own decision.
void KitSsi2SurfacePatch::Subdivide(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, bool bAdditional)
{
    static const char* const acName = "KitSsi2SurfacePatch::Subdivide";
    KXU_GUARD(acName, [&] {
        std::vector<Patch*> vpStack = {this};
        while (!vpStack.empty()) {
            Patch* p = vpStack.back();
            vpStack.pop_back();
            // A marked node hides its whole subtree from this walk. Whoever wants new children
            // below a finished patch decided must clear the flag first, as
            // Subdivide1PatchAdditionally does.
            if (p->m_bSubdivided)
                continue;
            // The patch may already have been cut by a neighbour's decision, which walks down from
            // the root. It then skips its own decision and only its children are visited.
            if (!p->IsSplitted()) {
                p->CreateChildNodes(zOption, pzRef, bAdditional);
                if (!p->IsSplitted()) {
                    // The flag is set only after CreateChildNodes has run, because
                    // SubdivideInDirLocally refuses marked leaves and could otherwise not cut this
                    // patch during its own decision.
                    p->m_bSubdivided = true;
                    continue;
                }
            }
            // Child 1 is pushed first so that child 0, with its subtree, is handled before it.
            vpStack.push_back(p->m_apChild[1]);
            vpStack.push_back(p->m_apChild[0]);
            p->m_bSubdivided = true;
        }
    });
}

// Returns true when at least one leaf was cut. Leaves are cut here even when m_bSubdivided is set,
// unlike in SubdivideInDirLocally.
bool KitSsi2SurfacePatch::SubdivideInDir(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, int eDir,
                                         double dParam)
{
    static const char* const acName = "KitSsi2SurfacePatch::SubdivideInDir";
    return KXU_GUARD(acName, [&] {
        bool bSplit = false;
        std::vector<Patch*> vpStack = {this};
        while (!vpStack.empty()) {
            Patch* p = vpStack.back();
            vpStack.pop_back();
            if (!p->IsSplitted()) {
                if (p->SplitPatchInDir(zOption, pzRef, eDir, dParam, nullptr, nullptr))
                    bSplit = true;
                continue;
            }
            // Only a node cut in the same direction can rule out a side. For a line u = 0.3, a
            // node cut at u = 0.5 leads to child 0 alone, while a node cut at fixed v leads to
            // both children. On equality both are visited, and the leaves themselves refuse a cut
            // on their boundary.
            const bool bSame = p->m_eFixedDirToSplit == eDir;
            if (!(bSame && dParam > p->m_dParamToSplit))
                vpStack.push_back(p->m_apChild[0]);
            if (!(bSame && dParam < p->m_dParamToSplit))
                vpStack.push_back(p->m_apChild[1]);
        }
        return bSplit;
    });
}

void KitSsi2SurfacePatch::SubdivideInDirLocally(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, int eDir,
                                                double u, double v)
{
    static const char* const acName = "KitSsi2SurfacePatch::SubdivideInDirLocally";
    KXU_GUARD(acName, [&] {
        const double dTolP = zOption.m_adTol[1];
        std::vector<Patch*> vpStack = {this};
        while (!vpStack.empty()) {
            Patch* p = vpStack.back();
            vpStack.pop_back();
            if (!p->IsSplitted()) {
                // Finished leaves are left as they are, so a late neighbour cannot undo a decision
                // already taken.
                if (!p->m_bSubdivided)
                    p->SplitPatchInDir(zOption, pzRef, eDir, st_Coord(eDir, u, v), nullptr, nullptr);
                continue;
            }
            // The point is compared along the direction in which this node was cut, which need not
            // be eDir. With a cut at u = 0.5 and a tolerance of 0.01, a point at u = 0.505 reaches
            // both children and one at u = 0.52 only child 1.
            const double f = st_Coord(p->m_eFixedDirToSplit, u, v);
            if (!(f > p->m_dParamToSplit + dTolP))
                vpStack.push_back(p->m_apChild[0]);
            if (!(f < p->m_dParamToSplit - dTolP))
                vpStack.push_back(p->m_apChild[1]);
        }
    });
}

// Follows the point down to its leaves and cuts them there, whether or not they are marked as
// finished. Several leaves are reached when the point lies on or near an earlier split line.
void KitSsi2SurfacePatch::SubdivideAtUvLocally(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef,
                                               NF_SURFACE* pzNbf, const KitSsi2Uv& zUv)
{
    static const char* const acName = "KitSsi2SurfacePatch::SubdivideAtUvLocally";
    KXU_GUARD(acName, [&] {
        std::vector<Patch*> vpStack = {this};
        while (!vpStack.empty()) {
            Patch* p = vpStack.back();
            vpStack.pop_back();
            if (!p->IsSplitted()) {
                p->SplitPatchAtUv(zOption, pzRef, zUv);
                continue;
            }
            const int eDir = p->m_eFixedDirToSplit;
            const double s = st_Coord(eDir, zUv[0], zUv[1]);
            // The nearness test runs only when the point lies strictly beyond the split line as
            // seen from the child in question, so at most once per node; an exact hit takes both
            // children without it.
            const auto bNear = [&] {
                return KitSsi2Util::IsParamNearUv(zOption, pzNbf, eDir, p->m_dParamToSplit, zUv.data());
            };
            if (!(p->m_dParamToSplit < s && !bNear()))
                vpStack.push_back(p->m_apChild[0]);
            if (!(p->m_dParamToSplit > s && !bNear()))
                vpStack.push_back(p->m_apChild[1]);
        }
    });
}

// The first accepted value turns this leaf into a split node, and later values walk down to the
// new leaves. If no cut is refused, two u values and one v value give three strips and then six
// pieces.
bool KitSsi2SurfacePatch::Subdivide1PatchAdditionally(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef,
                                                      const std::vector<double>& vdU, const std::vector<double>& vdV)
{
    static const char* const acName = "KitSsi2SurfacePatch::Subdivide1PatchAdditionally";
    return KXU_GUARD(acName, [&] {
        if (IsSplitted())
            return false;
        bool bSplit = false;
        // The call stands before the || so that it runs for every value; the other way round, the
        // first success would suppress the remaining cuts.
        for (double u : vdU)
            bSplit = SubdivideInDir(zOption, pzRef, 0, u) || bSplit;
        for (double v : vdV)
            bSplit = SubdivideInDir(zOption, pzRef, 1, v) || bSplit;
        if (bSplit) {
            // Without this reset Subdivide would return at once, since this patch was marked when
            // it was finished. The new children carry a false flag from construction.
            m_bSubdivided = false;
            Subdivide(zOption, pzRef, true);
        }
        return bSplit;
    });
}

// All refusals come before the first change to the patch, so a false result leaves the direction
// and parameter untouched; CreateChildNodes relies on this when it falls back to an earlier
// choice. Calling it on a patch already marked as split is an error, not a refusal.
bool KitSsi2SurfacePatch::SplitPatchInDir(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, int eFixedParam,
                                          double dParam, const KitSsi2VertexPtr* apzInVtx,
                                          KitSsi2VertexPtr* apzOutVtx)
{
    static const char* const acName = "KitSsi2SurfacePatch::SplitPatchInDir";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(!IsSplitted());
        if (eFixedParam != 0 && eFixedParam != 1)
            throw KxuRuntimeError("invalid eFixedParam", __FILE__, __LINE__);
        double adRange[4];
        KitSsi2Util::GetSurfParamRange(m_pzNbf, adRange);
        if (dParam < adRange[eFixedParam] || dParam > adRange[2 + eFixedParam])
            return false;
        // Indexed by direction, side and end: the corner pairs of the two sides parallel to the
        // cut. At fixed u these are 0-2 on umin and 1-3 on umax; at fixed v they are 0-1 and 2-3.
        static const int c_aaaiPair[2][2][2] = {{{0, 2}, {1, 3}}, {{0, 1}, {2, 3}}};
        for (const auto& aiPair : c_aaaiPair[eFixedParam]) {
            const KitSsi2Uv zA = KitSsi2Util::GetNbfCornerUv(m_pzNbf, aiPair[0]);
            const KitSsi2Uv zB = KitSsi2Util::GetNbfCornerUv(m_pzNbf, aiPair[1]);
            const KitSsi2Uv zMid = {(zA[0] + zB[0]) * 0.5, (zA[1] + zB[1]) * 0.5};
            // The cut is refused only when it is near a side at both corners and at the midpoint.
            // Being near at a single corner is not enough to treat the line as that side.
            if (KitSsi2Util::IsParamNearUv(zOption, m_pzNbf, eFixedParam, dParam, zA.data()) &&
                KitSsi2Util::IsParamNearUv(zOption, m_pzNbf, eFixedParam, dParam, zB.data()) &&
                KitSsi2Util::IsParamNearUv(zOption, m_pzNbf, eFixedParam, dParam, zMid.data()))
                return false;
        }
        if (!MayGrow(zOption, eFixedParam, dParam))
            return false;
        // CreateChildNodesInDir reads both fields and returns without doing anything while the
        // direction is -1, so they must be set first.
        m_eFixedDirToSplit = eFixedParam;
        m_dParamToSplit = dParam;
        CreateChildNodesInDir(zOption, pzRef, apzInVtx, apzOutVtx);
        return true;
    });
}

void KitSsi2SurfacePatch::SplitPatchAtUv(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, const KitSsi2Uv& zUv)
{
    static const char* const acName = "KitSsi2SurfacePatch::SplitPatchAtUv";
    KXU_GUARD(acName, [&] {
        if (!SplitPatchInDir(zOption, pzRef, 0, zUv[0], nullptr, nullptr)) {
            SplitPatchInDir(zOption, pzRef, 1, zUv[1], nullptr, nullptr);
            return;
        }
        // For a unit patch cut at (0.4, 0.7), child 0 gets the line from (0, 0.7) to (0.4, 0.7)
        // and child 1 the line from (0.4, 0.7) to (1, 0.7). The end of the first is the start of
        // the second, hence apzOut[1] becomes apzIn[0]. If child 0 refuses the cut, that entry is
        // null and child 1 makes its own vertex.
        KitSsi2VertexPtr apzOut[2];
        m_apChild[0]->SplitPatchInDir(zOption, pzRef, 1, zUv[1], nullptr, apzOut);
        // The centre vertex made for child 0 is the one of child 1 as well.
        const KitSsi2VertexPtr apzIn[2] = {apzOut[1], KitSsi2VertexPtr()};
        m_apChild[1]->SplitPatchInDir(zOption, pzRef, 1, zUv[1], apzIn, apzOut);
    });
}

// Tries the reasons for a cut in a fixed order and stops at the first that works: urgent boundary
// crossings, boundary classes, a diagonal (which keeps the patch whole), the remaining crossings,
// and last an intersection seen only inside. Falling through all of them leaves a leaf.
void KitSsi2SurfacePatch::CreateChildNodes(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, bool bAdditional)
{
    static const char* const acName = "KitSsi2SurfacePatch::CreateChildNodes";
    KXU_GUARD(acName, [&] {
        bool bDivideNow = false;
        int32_t eDir = -1;
        std::vector<KitSsi2Uv> vzIntUv;
        CalculateSubdivideParametersByIntPoints(zOption, pzRef, &bDivideNow, &eDir, &vzIntUv);
        // The walk starts at the root so that unfinished neighbours touching the same point are
        // cut too. It may cut only neighbours, so the result is whether this patch itself was
        // split.
        const auto bSplitLocally = [&] {
            for (const KitSsi2Uv& zUv : vzIntUv)
                m_pRootPatch->SubdivideInDirLocally(zOption, pzRef, eDir, zUv[0], zUv[1]);
            return IsSplitted();
        };
        if (bDivideNow && !vzIntUv.empty() && bSplitLocally())
            return;

        bool bMayInt = false;
        // The result goes straight into the members, so IsSplitted() may be true below while there
        // are no children yet. Each normal path from here must either create them or put the
        // direction back to -1.
        CalculateSplitParametersByClassification(zOption, pzRef, &m_eFixedDirToSplit, &m_dParamToSplit, &bMayInt);
        if (IsSplitted()) {
            if (bMayInt) {
                int iResult = 0;
                KitSsi2Uv zUv = {0.0, 0.0};
                CalculateSplitParametersOnRefSurfBnd(zOption, pzRef, &iResult, &zUv);
                if (iResult == 1) {
                    const int32_t eSaved = m_eFixedDirToSplit;
                    // SplitPatchInDir asserts that the patch is unsplit, so the provisional
                    // direction is withdrawn for the attempt. The parameter needs no saving,
                    // because a refused split does not write it.
                    m_eFixedDirToSplit = -1;
                    SplitPatchAtUv(zOption, pzRef, zUv);
                    if (IsSplitted())
                        return;
                    m_eFixedDirToSplit = eSaved;
                }
            }
            if (MayGrow(zOption, m_eFixedDirToSplit, m_dParamToSplit)) {
                CreateChildNodesInDir(zOption, pzRef, nullptr, nullptr);
                return;
            }
            // Too deep or too narrow to cut: the patch is decided as a leaf.
            m_eFixedDirToSplit = -1;
            m_dParamToSplit = -1.0;
        }

        // Corners missing in the root are handed down as null through every split and are filled
        // in only here, once the earlier steps have not cut the patch. Vertices received from a
        // split line are kept, so the pieces along it go on sharing them.
        for (int i = 0; i < 4; ++i)
            if (m_apzCornerVtx[i].IsNull())
                m_apzCornerVtx[i] = st_MakeVertex(zOption, m_pzNbf, KitSsi2Util::GetNbfCornerUv(m_pzNbf, i), pzRef);
        CheckHasDiagonal(zOption, pzRef);
        if (m_bHasDiagonal)
            return;
        // Crossings that were not urgent get their turn only now, after the diagonal check. An
        // additional pass skips them, and urgent ones were already tried above.
        if (!bAdditional && !bDivideNow && !vzIntUv.empty() && bSplitLocally())
            return;

        bool bFound = false;
        KitSsi2Uv zUv = {0.0, 0.0};
        CalculateSplitParametersForInternalCurve(zOption, pzRef, &bFound, &zUv);
        if (!bFound)
            return;
        int iResult = 0;
        KitSsi2Uv zBndUv = {0.0, 0.0};
        CalculateSplitParametersOnRefSurfBnd(zOption, pzRef, &iResult, &zBndUv);
        // A reference boundary that meets the patch only at its corners keeps it a leaf, even
        // though an inner point was found. With a crossing away from the corners, that crossing
        // replaces the inner point as the place to cut.
        if (iResult == 2)
            return;
        if (iResult == 1)
            zUv = zBndUv;
        SplitPatchAtUv(zOption, pzRef, zUv);
    });
}

// Expects the direction and parameter to be set and accepted by the caller, as no range check is
// made here. The children are attached only once both are complete.
void KitSsi2SurfacePatch::CreateChildNodesInDir(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef,
                                                const KitSsi2VertexPtr* apzInVtx, KitSsi2VertexPtr* apzOutVtx)
{
    static const char* const acName = "KitSsi2SurfacePatch::CreateChildNodesInDir";
    KXU_GUARD(acName, [&] {
        if (!IsSplitted())
            return;
        const int eDir = m_eFixedDirToSplit;
        KitSsi2VertexPtr apzNew[2];
        for (int k = 0; k < 2; ++k) {
            if (apzInVtx != nullptr && !apzInVtx[k].IsNull()) {
                apzNew[k] = apzInVtx[k];
                continue;
            }
            // Entry 0 is the low end of the split line and entry 1 the high end, taken from
            // corners 0 and 3 with the split coordinate replaced. For u in [0, 1], v in [0, 2] and
            // a cut at u = 0.4 they are (0.4, 0) and (0.4, 2).
            KitSsi2Uv zUv = KitSsi2Util::GetNbfCornerUv(m_pzNbf, k == 0 ? 0 : 3);
            zUv[eDir] = m_dParamToSplit;
            apzNew[k] = st_MakeVertex(zOption, m_pzNbf, zUv, pzRef);
        }
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        na::SurfaceHolder zFirst, zSecond;
        NF_SURFACE* pzFirst = nullptr;
        NF_SURFACE* pzSecond = nullptr;
        const int iRc = nfBrkNbf(&zTol, eDir, m_dParamToSplit, m_pzNbf, &pzFirst, &pzSecond);
        // Both outputs go into holders before the return code is looked at, so a half that was
        // produced is freed even when the call failed. The raw pointers serve only for the null
        // test afterwards.
        zFirst.Reset(pzFirst);
        zSecond.Reset(pzSecond);
        if (iRc != 0 || pzFirst == nullptr || pzSecond == nullptr) {
            // A split patch always has both children.
            m_eFixedDirToSplit = -1;
            m_dParamToSplit = -1.0;
            st_RaiseCall(acName, iRc != 0 ? iRc : 99, "nfBrkNbf", __FILE__, __LINE__);
        }

        std::unique_ptr<Patch> p0(CreateChild(zFirst.Release(), m_pRootPatch));
        std::unique_ptr<Patch> p1(CreateChild(zSecond.Release(), m_pRootPatch));
        const KitSsi2VertexPtr* apzP = m_apzCornerVtx;
        // Corner ids count u first, then v. A cut at fixed u therefore replaces corners 1 and 3 of
        // child 0 and corners 0 and 2 of child 1; a cut at fixed v replaces 2 and 3 of child 0 and
        // 0 and 1 of child 1.
        if (eDir == 0) {
            const KitSsi2VertexPtr az0[4] = {apzP[0], apzNew[0], apzP[2], apzNew[1]};
            const KitSsi2VertexPtr az1[4] = {apzNew[0], apzP[1], apzNew[1], apzP[3]};
            for (int i = 0; i < 4; ++i) {
                p0->m_apzCornerVtx[i] = az0[i];
                p1->m_apzCornerVtx[i] = az1[i];
            }
        } else {
            const KitSsi2VertexPtr az0[4] = {apzP[0], apzP[1], apzNew[0], apzNew[1]};
            const KitSsi2VertexPtr az1[4] = {apzNew[0], apzNew[1], apzP[2], apzP[3]};
            for (int i = 0; i < 4; ++i) {
                p0->m_apzCornerVtx[i] = az0[i];
                p1->m_apzCornerVtx[i] = az1[i];
            }
        }
        p0->m_iDepth = p1->m_iDepth = m_iDepth + 1;
        // The boundaries the split leaves whole, and the split line the
        // children share (boundaries 2 and 3 run at fixed u, 0 and 1 at
        // fixed v).
        const int iLow = eDir == 0 ? 2 : 0, iHigh = eDir == 0 ? 3 : 1;
        // For a cut at fixed u, child 0 keeps the parent's record 2, child 1 keeps record 3, and
        // record 3 of child 0 is also record 2 of child 1. Boundaries 0 and 1 are shortened by the
        // cut, so they keep their fresh records instead of results found on the longer curve.
        p0->m_apzBoundaryResult[iLow] = m_apzBoundaryResult[iLow];
        p1->m_apzBoundaryResult[iHigh] = m_apzBoundaryResult[iHigh];
        p1->m_apzBoundaryResult[iLow] = p0->m_apzBoundaryResult[iHigh];
        m_apChild[0] = p0.release();
        m_apChild[1] = p1.release();
        // Written last, so the caller's array stays unchanged when an earlier step throws.
        if (apzOutVtx != nullptr) {
            apzOutVtx[0] = apzNew[0];
            apzOutVtx[1] = apzNew[1];
        }
    });
}

void KitSsi2SurfacePatch::DumpInfo() const
{
    static const char* const acName = "KitSsi2SurfacePatch::DumpInfo";
    KXU_GUARD_CLEAR(acName, "", [&] {
        std::vector<const Patch*> vpStack = {this};
        while (!vpStack.empty()) {
            const Patch* p = vpStack.back();
            vpStack.pop_back();
            if (p->m_apChild[0] != nullptr || p->m_apChild[1] != nullptr) {
                for (const Patch* pChild : p->m_apChild)
                    if (pChild != nullptr)
                        vpStack.push_back(pChild);
                continue;
            }
            double aadCorner[4][3];
            for (int c = 0; c < 4; ++c) {
                const KitSsi2Uv zUv = KitSsi2Util::GetNbfCornerUv(p->m_pzNbf, c);
                // The point is evaluated on the surface of the patch DumpInfo was called on, not
                // on the leaf's own piece; this works because pieces keep the parameters of the
                // surface they were cut from.
                ST_KIT_SSI2_CALL(acName, "nfSfVect",
                                 nfSfVect(m_pzNbf, zUv[0], zUv[1], 0, aadCorner[c], nullptr, nullptr));
            }
            // Each corner pulled slightly toward the opposite sides, so
            // that neighbouring leaves draw apart.
            static const double c_dNear = 0.99995, c_dFar = 5e-05;
            double aadIn[4][3];
            for (int c = 0; c < 4; ++c) {
                // Bit 0 of a corner id is the u side and bit 1 the v side: corner 2 gives iU = 0
                // and iV = 1.
                const int iU = c & 1, iV = c >> 1;
                for (int k = 0; k < 3; ++k) {
                    double d = 0.0;
                    for (int o = 0; o < 4; ++o) {
                        // These are bilinear weights that sum to 1. A corner keeps about 0.9999 of
                        // itself, takes about 0.00005 from each adjacent corner and 2.5e-9 from
                        // the opposite one.
                        const double wu = (o & 1) == iU ? c_dNear : c_dFar;
                        const double wv = (o >> 1) == iV ? c_dNear : c_dFar;
                        d += wu * wv * aadCorner[o][k];
                    }
                    aadIn[c][k] = d;
                }
            }
            for (int b = 0; b < 4; ++b) {
                const int32_t eClass = p->m_aeBoundaryClass[b];
                // Classes 0 to 3 map to colours 2 to 5; any other value, including the -1 of an
                // unclassified boundary, gives -1. Class 0 is also put on a layer of its own.
                const int iColor = eClass >= 0 && eClass <= 3 ? eClass + 2 : -1;
                const int iLayer = eClass == 0 ? 255 : 0;
                const int c0 = KitSsi2Util::GetBoundaryCornerId(b, 0), c1 = KitSsi2Util::GetBoundaryCornerId(b, 1);
                if (ax_CreateLineEdgeForDebug(iColor, 0, iLayer, aadIn[c0], aadIn[c1], nullptr) != 0)
                    KxuErrorLog::ErrorClear(acName, 99, "ax_CreateLineEdgeForDebug", __FILE__, __LINE__);
            }
        }
    });
}

} // namespace vuq
