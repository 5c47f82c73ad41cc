/*
 * Finds one rough meeting point of two surfaces by halving pieces and testing their oriented boxes
 * against each other. The constructor copies the reference surface, puts the copy in a root node
 * and, on request, prepares the caches for surface-curve intersections. A query builds a temporary
 * tree for the other surface and hands both roots to a depth-first walk over pairs of nodes, which
 * splits just the node that the pair test selects. Children stay attached, so a query can grow the
 * reference tree even when it finds nothing. New kernel objects sit in local owners until the
 * steps that can fail are over.
 */
#include "vuq_intersect/surface_surface/KitSsi2RefSurface.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_element/heal_helper/ax_CreateLineEdgeForDebug.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_finite.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nfBrkNbf.h"
#include "nurbs/it/itSrfCrv.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <memory>
#include <vector>

namespace vuq {

namespace {

using TreeNode = KitSsi2RefSurface::TreeNode;

// Corners 0 and 3 are diagonally opposite, so their mean is the middle of the parameter rectangle:
// (0, 0) and (1, 2) give (0.5, 1).
std::array<double, 2> st_GetCenterUv(const NF_SURFACE* pzNbf)
{
    const std::array<double, 2> ad0 = KitSsi2Util::GetNbfCornerUv(pzNbf, 0);
    const std::array<double, 2> ad3 = KitSsi2Util::GetNbfCornerUv(pzNbf, 3);
    return {(ad0[0] + ad3[0]) * 0.5, (ad0[1] + ad3[1]) * 0.5};
}

// Side lengths in parameter space, not in space: a long thin surface over the unit square still
// gives (1, 1).
std::array<double, 2> st_GetUvLength(const NF_SURFACE* pzNbf)
{
    const std::array<double, 2> ad0 = KitSsi2Util::GetNbfCornerUv(pzNbf, 0);
    const std::array<double, 2> ad3 = KitSsi2Util::GetNbfCornerUv(pzNbf, 3);
    return {ad3[0] - ad0[0], ad3[1] - ad0[1]};
}

// The sum of the three full side lengths, not a diagonal: half extents 0.5, 0.5 and 0 give 2. The
// size limit and the choice of the node to split both use this measure.
double st_GetOBBSize(const VM_OBB& zBox)
{
    return 2.0 * (zBox.half[0] + zBox.half[1] + zBox.half[2]);
}

// For m_adTol[0] = 1e-3 and an angle of 3 degrees the limit is 3e-3 / 0.0524, about 0.057. The
// division relies on a positive tangent, which the range check in the constructor of KitSsi2Option
// provides.
bool st_OBBIsTooSmall(const KitSsi2Option& zOption, const VM_OBB& zBox)
{
    return st_GetOBBSize(zBox) < zOption.m_adTol[0] / zOption.m_dTanTolAngle * 3.0;
}

// What a pair of nodes asks for: a stop at the size limit, nothing (the
// boxes are apart), or a split of node k (0 or 1).
enum : int { ST_PAIR_TOO_SMALL = -2, ST_PAIR_APART = -1 };

// Every number of the box is finite.
bool st_OBBIsFinite(const VM_OBB& zBox)
{
    for (int k = 0; k < 3; ++k) {
        if (ac_IsGeometryValueFinite(zBox.center[k]) == 0 || ac_IsGeometryValueFinite(zBox.half[k]) == 0)
            return false;
        for (int j = 0; j < 3; ++j)
            if (ac_IsGeometryValueFinite(zBox.axis[k][j]) == 0)
                return false;
    }
    return true;
}

// Returns ST_PAIR_TOO_SMALL, ST_PAIR_APART or the index of the node to split. The size test comes
// before the box test, so a small piece is reported even when the boxes are far apart.
int st_TestPair(const char* acName, const KitSsi2Option& zOption, TreeNode* const apzNode[2])
{
    // A box that is not finite is neither small nor apart: the search
    // would split it for ever.
    if (!st_OBBIsFinite(apzNode[0]->m_zOBB) || !st_OBBIsFinite(apzNode[1]->m_zOBB))
        throw KxuRuntimeError("box not finite", __FILE__, __LINE__);
    // One small piece is enough; the other may still be large.
    if (st_OBBIsTooSmall(zOption, apzNode[0]->m_zOBB) || st_OBBIsTooSmall(zOption, apzNode[1]->m_zOBB))
        return ST_PAIR_TOO_SMALL;
    int iMeet = 0;
    ST_KIT_SSI2_CALL(acName, "vmOBBsInt",
                     vmOBBsInt(zOption.m_adTol[0], &apzNode[0]->m_zOBB, &apzNode[1]->m_zOBB, &iMeet));
    if (iMeet == 0)
        return ST_PAIR_APART;
    // Splitting the larger box keeps the two pieces similar in size on the way down. Sizes 2 and 3
    // give 1; equal sizes give 0.
    return st_GetOBBSize(apzNode[1]->m_zOBB) > st_GetOBBSize(apzNode[0]->m_zOBB) ? 1 : 0;
}

// Holds a node that no tree owns yet. Deleting it also frees its surface and any children, so an
// exception between creation and attachment leaks nothing.
struct TreeNodeDeleter {
    void operator()(TreeNode* p) const { delete p; }
};
using TreeNodePtr = std::unique_ptr<TreeNode, TreeNodeDeleter>;

// Owns the segment boxes while the constructor can still throw. Whoever takes them over must set p
// to null, or they would be freed twice.
struct SegMMBoxHolder {
    IT_SURF_ALL_SEG_MMBOX* p = nullptr;
    SegMMBoxHolder() = default;
    SegMMBoxHolder(const SegMMBoxHolder&) = delete;
    SegMMBoxHolder& operator=(const SegMMBoxHolder&) = delete;
    ~SegMMBoxHolder() { itFreeSurfAllSegMMBoxForItSrfCrv(&p); }
};

// A copy keeps the patch boxes of its original, which nothing refreshes
// after the original's control points were edited: they go, and are made
// again from the copy's own points when needed.
NF_SURFACE* st_CopyWithoutBoxes(const char* acName, const NF_SURFACE* pzNbf)
{
    // The holder frees the copy if a later step throws; Release passes ownership to the caller.
    na::SurfaceHolder zCopy;
    ST_KIT_SSI2_CALL(acName, "nfCpyNbf", nfCpyNbf(pzNbf, zCopy.Out()));
    KXU_ASSERT(zCopy.Get() != nullptr);
    ST_KIT_SSI2_CALL(acName, "nfFreMMB", nfFreMMB(&zCopy.Get()->mmbox));
    return zCopy.Release();
}

} // namespace

KitSsi2RefSurface::TreeNode::TreeNode() : m_pzNbf(nullptr), m_zOBB(), m_apzChild{nullptr, nullptr}
{
    // A half extent is not negative, so -1 marks a box that has not been computed.
    m_zOBB.half[0] = -1.0;
}

KitSsi2RefSurface::TreeNode::~TreeNode()
{
    // Children go without recursion: a deep tree does not grow the stack.
    std::vector<TreeNode*> vpzNode;
    for (TreeNode*& pz : m_apzChild) {
        if (pz != nullptr)
            vpzNode.push_back(pz);
        pz = nullptr;
    }
    while (!vpzNode.empty()) {
        TreeNode* pz = vpzNode.back();
        vpzNode.pop_back();
        // Clearing the links before the delete is what stops the recursion: the destructor of pz
        // then finds no children and frees just its own surface.
        for (TreeNode*& pzChild : pz->m_apzChild) {
            if (pzChild != nullptr)
                vpzNode.push_back(pzChild);
            pzChild = nullptr;
        }
        delete pz;
    }
    nfFreNbf(&m_pzNbf);
}

KitSsi2RefSurface::TreeNode* KitSsi2RefSurface::TreeNode::Create(const KitSsi2Option& zOption, NF_SURFACE* pzNbf)
{
    static const char* const acName = "KitSsi2RefSurface::TreeNode::Create";
    // The holder takes the surface before anything can fail, which keeps the promise that Create
    // owns it on failure too.
    na::SurfaceHolder zNbf(pzNbf);
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != NULL);
        TreeNodePtr pzNode(new TreeNode());
        // From here the node owns the surface. If the box computation fails, pzNode deletes the
        // node and the surface with it.
        pzNode->m_pzNbf = zNbf.Release();
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        ST_KIT_SSI2_CALL(acName, "vmOBBNbf",
                         vmOBBNbf(&zTol, zOption.m_adTol[0], pzNode->m_pzNbf, &pzNode->m_zOBB));
        return pzNode.release();
    });
}

void KitSsi2RefSurface::TreeNode::SplitInHalf(const KitSsi2Option& zOption)
{
    static const char* const acName = "KitSsi2RefSurface::TreeNode::SplitInHalf";
    KXU_GUARD(acName, [&] {
        // Existing children are kept, not rebuilt: pointers to them stay valid and later queries
        // reuse them.
        if (m_apzChild[0] != nullptr || m_apzChild[1] != nullptr)
            return;
        const std::array<double, 2> adLength = st_GetUvLength(m_pzNbf);
        const std::array<double, 2> adCenter = st_GetCenterUv(m_pzNbf);
        // The strict comparison sends a tie to v: lengths 2 and 2 give direction 1, lengths 4 and
        // 1 give 0.
        const size_t iDir = adLength[0] > adLength[1] ? 0 : 1;
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        NF_SURFACE* pzLower = nullptr;
        NF_SURFACE* pzUpper = nullptr;
        const int iRc = nfBrkNbf(&zTol, static_cast<int>(iDir), adCenter[iDir], m_pzNbf, &pzLower, &pzUpper);
        // Both results get an owner before the return code is looked at, so a half that was
        // returned along with an error is freed as well.
        na::SurfaceHolder zLower(pzLower), zUpper(pzUpper);
        if (iRc != 0)
            st_RaiseCall(acName, iRc, "nfBrkNbf", __FILE__, __LINE__);
        KXU_ASSERT(zLower.Get() != nullptr && zUpper.Get() != nullptr);
        // Both children are complete before either is attached. If the second Create throws, the
        // first is freed and the node remains a leaf, so no node is left with a single child.
        TreeNodePtr pzChild0(Create(zOption, zLower.Release()));
        TreeNodePtr pzChild1(Create(zOption, zUpper.Release()));
        m_apzChild[0] = pzChild0.release();
        m_apzChild[1] = pzChild1.release();
    });
}

bool KitSsi2RefSurface::TreeNode::RoughlyCalcOneIntPoint(const KitSsi2Option& zOption, TreeNode* apzNode[2],
                                                         double adUv[4], bool* pbTooSmall)
{
    static const char* const acName = "KitSsi2RefSurface::TreeNode::RoughlyCalcOneIntPoint";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(apzNode != NULL && apzNode[0] != NULL && apzNode[1] != NULL);
        // The starting pair is tested apart from the loop because a small piece means something
        // else here: at the top it stops the search with false, while below it accepts the parent
        // pair.
        const int iTop = st_TestPair(acName, zOption, apzNode);
        if (iTop == ST_PAIR_TOO_SMALL) {
            if (pbTooSmall != nullptr)
                *pbTooSmall = true;
            return false;
        }
        // Also false when the boxes are apart, so the caller can tell the two early stops from
        // each other.
        if (pbTooSmall != nullptr)
            *pbTooSmall = false;
        if (iTop == ST_PAIR_APART)
            return false;

        // Depth first over the pairs, on an explicit stack. A pair is
        // accepted when a child pair falls below the size limit; the
        // answer is that pair's own centres, whatever branches failed
        // before it.
        struct Frame {
            TreeNode* apz[2];
            // k is the node of the pair that gets split and j the child now being tried; j == 2
            // means both have failed.
            int k;
            int j;
        };
        std::vector<Frame> vzStack;
        vzStack.push_back(Frame{{apzNode[0], apzNode[1]}, iTop, 0});
        while (!vzStack.empty()) {
            Frame& zTop = vzStack.back();
            // Both halves failed, so this pair fails too. Its parent frame then moves on to its
            // next child, and an empty stack ends the search.
            if (zTop.j == 2) {
                vzStack.pop_back();
                if (!vzStack.empty())
                    ++vzStack.back().j;
                continue;
            }
            // The split is needed once per frame, before the first child. It costs nothing when an
            // earlier query or another branch has already split this node.
            if (zTop.j == 0)
                zTop.apz[zTop.k]->SplitInHalf(zOption);
            TreeNode* apzChildPair[2] = {zTop.apz[0], zTop.apz[1]};
            // Just node k steps down to a child; the other node stays at its level until its box
            // is the larger one.
            apzChildPair[zTop.k] = zTop.apz[zTop.k]->m_apzChild[zTop.j];
            KXU_ASSERT(apzChildPair[zTop.k] != nullptr);
            const int iChild = st_TestPair(acName, zOption, apzChildPair);
            if (iChild == ST_PAIR_TOO_SMALL) {
                if (adUv != nullptr) {
                    // The centres come from the parent pair, whose boxes did meet. The small child
                    // pair returned before its boxes were compared, so nothing is known about
                    // them.
                    const std::array<double, 2> ad0 = st_GetCenterUv(zTop.apz[0]->m_pzNbf);
                    const std::array<double, 2> ad1 = st_GetCenterUv(zTop.apz[1]->m_pzNbf);
                    adUv[0] = ad0[0];
                    adUv[1] = ad0[1];
                    adUv[2] = ad1[0];
                    adUv[3] = ad1[1];
                }
                return true;
            }
            if (iChild == ST_PAIR_APART) {
                ++zTop.j;
                continue;
            }
            // push_back may move the frames and leave zTop dangling, so the new frame is built
            // from the local pair and zTop is not used afterwards.
            vzStack.push_back(Frame{{apzChildPair[0], apzChildPair[1]}, iChild, 0});
        }
        // Every branch ended in boxes that are apart. The splits made on the way remain in both
        // trees.
        return false;
    });
}

void KitSsi2RefSurface::TreeNode::DumpInfo() const
{
    static const char* const acName = "KitSsi2RefSurface::TreeNode::DumpInfo";
    KXU_GUARD_CLEAR(acName, "", [&] {
        std::vector<const TreeNode*> vpzNode = {this};
        while (!vpzNode.empty()) {
            const TreeNode* pz = vpzNode.back();
            vpzNode.pop_back();
            if (pz->m_apzChild[0] != nullptr || pz->m_apzChild[1] != nullptr) {
                // Pushed in reverse so that child 0 is drawn before child 1.
                for (int j = 1; j >= 0; --j)
                    if (pz->m_apzChild[j] != nullptr)
                        vpzNode.push_back(pz->m_apzChild[j]);
                continue;
            }
            double aadCorner[4][3];
            for (int c = 0; c < 4; ++c) {
                const std::array<double, 2> adUv = KitSsi2Util::GetNbfCornerUv(pz->m_pzNbf, c);
                ST_KIT_SSI2_CALL(acName, "nfSfVect",
                                 nfSfVect(pz->m_pzNbf, adUv[0], adUv[1], 0, aadCorner[c], nullptr, nullptr));
            }
            // Pairs of neighbouring corners; the diagonals 0-3 and 1-2 are left out. Each line is
            // a straight chord between two surface points, so it can leave a curved boundary.
            static const int c_aaiLine[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
            // A line that cannot be made is logged and the rest are still tried, whereas a failed
            // corner evaluation ends the dump.
            for (const auto& aiLine : c_aaiLine)
                if (ax_CreateLineEdgeForDebug(9, 0, 0, aadCorner[aiLine[0]], aadCorner[aiLine[1]], nullptr) != 0)
                    KxuErrorLog::ErrorClear(acName, 99, "ax_CreateLineEdgeForDebug", __FILE__, __LINE__);
        }
    });
}

KitSsi2RefSurface::KitSsi2RefSurface(const KitSsi2Option& zOption, const NF_SURFACE* pzNbf, const NF_SURFACE* pzNbf2,
                                     bool bIsSpiral, bool bInitMMBox)
    : m_pzRoot(nullptr), m_pzPoleTrimmedNbf(nullptr), m_bIsSpiral(bIsSpiral), m_pzSurfAllSegMMBox(nullptr)
{
    static const char* const acName = "KitSsi2RefSurface::KitSsi2RefSurface";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != NULL);
        TreeNodePtr pzRoot(TreeNode::Create(zOption, st_CopyWithoutBoxes(acName, pzNbf)));
        na::SurfaceHolder zTrimmed;
        if (pzNbf2 != nullptr)
            zTrimmed.Reset(st_CopyWithoutBoxes(acName, pzNbf2));
        SegMMBoxHolder zSegBox;
        if (bInitMMBox) {
            // The boxes are built on the tree's copy, not on pzNbf, so they refer to a surface
            // that this object owns.
            ST_KIT_SSI2_CALL(acName, "itInitializeSurfAllSegMMBoxForItSrfCrv",
                             itInitializeSurfAllSegMMBoxForItSrfCrv(pzRoot->m_pzNbf, &zSegBox.p));
            // The caches that the surface-curve intersections write on the
            // reference surface are made now, on the tree's own copy, so
            // that those calls only read them. One that cannot be made here
            // is left to the intersection.
            const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
            if (const int iRc = ac_PrepareNbfPolynomial(pzRoot->m_pzNbf)) {
                erClear();
                KxuErrorLog::ErrorClear(acName, iRc, "ac_PrepareNbfPolynomial", __FILE__, __LINE__);
            }
            // On failure the boxes are freed, so that a partly filled set is not taken for a
            // complete one. The object is still usable without them.
            if (const int iRc = nfSetMMB(&zTol, pzRoot->m_pzNbf)) {
                erClear();
                nfFreMMB(&pzRoot->m_pzNbf->mmbox);
                KxuErrorLog::ErrorClear(acName, iRc, "nfSetMMB", __FILE__, __LINE__);
            }
        }
        // Handed over last, after every step that can throw: the destructor does not run for an
        // object whose constructor failed, so until here the local owners must do the cleaning up.
        m_pzRoot = pzRoot.release();
        m_pzPoleTrimmedNbf = zTrimmed.Release();
        m_pzSurfAllSegMMBox = zSegBox.p;
        zSegBox.p = nullptr;
    });
}

KitSsi2RefSurface::~KitSsi2RefSurface()
{
    delete m_pzRoot;
    m_pzRoot = nullptr;
    itFreeSurfAllSegMMBoxForItSrfCrv(&m_pzSurfAllSegMMBox);
    nfFreNbf(&m_pzPoleTrimmedNbf);
}

bool KitSsi2RefSurface::RoughlyCalcOneSurfSurfIntPoint(const KitSsi2Option& zOption, const NF_SURFACE* pzNbf,
                                                       bool bIsSpiral, double adUv[2])
{
    static const char* const acName = "KitSsi2RefSurface::RoughlyCalcOneSurfSurfIntPoint";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != NULL);
        // A temporary tree for pzNbf, without segment boxes since just the box search runs. Its
        // splits vanish on return; those in m_pzRoot stay.
        KitSsi2RefSurface zOther(zOption, pzNbf, nullptr, bIsSpiral, false);
        // The query surface goes first, so adBoth[0] and adBoth[1] are its parameters. The order
        // also decides ties: of two equal boxes the query's is split.
        TreeNode* apzNode[2] = {zOther.m_pzRoot, m_pzRoot};
        double adBoth[4] = {0.0, 0.0, 0.0, 0.0};
        const bool bFound = TreeNode::RoughlyCalcOneIntPoint(zOption, apzNode, adBoth, nullptr);
        // adUv is left untouched when nothing is found.
        if (adUv != nullptr && bFound) {
            adUv[0] = adBoth[0];
            adUv[1] = adBoth[1];
        }
        return bFound;
    });
}

} // namespace vuq
