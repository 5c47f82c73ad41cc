/*
 * Finds where two NURBS surfaces may meet by cutting both into smaller and smaller patches and
 * keeping only pairs of patches whose widened boxes overlap. int_SsiTree makes the two roots, then
 * runs passes over a list of pairs: each pair is grown on both sides, the resulting nodes are
 * tested box against box, and the survivors form the next list. The nodes live in two trees and
 * are shared by the pairs that name them, while a list holds just pointers. The roots are kept in
 * the first list, so it has to outlive the passes and is released last.
 */
#include "vuq_intersect/surface_surface/int_SsiTree.h"

#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/plane_box/gm_SsiCheckPatchFlatness.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_finite.h"
#include "nurbs/nf/nf_break.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"

namespace {

// Multiplies the tolerance of index 0. With a tolerance of 0.01 each box grows by 0.05 on every
// side, so patches up to 0.1 apart along an axis still pair.
const double c_dMarginFactor = 5.0;
const double c_dFlatAngle = 5.0; // degrees

// Patches made but not yet held by a node.
struct st_Patches {
    NF_SURFACE* ap[2] = {nullptr, nullptr};
    st_Patches() = default;
    st_Patches(const st_Patches&) = delete;
    st_Patches& operator=(const st_Patches&) = delete;
    // Frees whatever is still held on any early return. A slot must be nulled once a node takes
    // its patch, or the patch would be freed twice; copying is deleted for the same reason.
    ~st_Patches()
    {
        for (NF_SURFACE*& p : ap)
            if (p != nullptr)
                nfFreNbf(&p);
    }
};

// Linear means order 2, that is degree 1, in both directions. The number of control points is not
// looked at, so a net of several order-2 spans counts as well.
int st_SsiIsSurfaceLinear(NF_SURFACE* pzSurf, int* pbLinear)
{
    int32_t iUOrder = 0, iVOrder = 0;
    if (nfGetInt(pzSurf, &iUOrder, &iVOrder, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail("st_SsiIsSurfaceLinear", 11, "nfGetInt");
    *pbLinear = (iUOrder == 2 && iVOrder == 2) ? 1 : 0;
    return 0;
}

// The root (no parent: a copy of the whole surface) or the children of a
// node: the parent's patch halved across u at even depths, across v at odd
// ones; a patch that cannot be cut gives one forced-flat copy.
int st_SurfSurfTree_InitNode(const double adTol[3], double dMargin, NF_SURFACE* pzSurf, int iMode,
                             AX_TREE_NODE* pzParent, AX_TREE_NODE* apzOut[2])
{
    static const char* const acName = "st_SurfSurfTree_InitNode";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    st_Patches zPatch;
    int iDepth = 0;
    bool bForced = false;
    if (pzParent == nullptr) {
        if (nfCpyNbf(pzSurf, &zPatch.ap[0]) != 0 || zPatch.ap[0] == nullptr)
            return ax_Fail(acName, 2, "nfCpyNbf");
    } else {
        int iParentDepth = 0;
        double adRange[4];
        if (int_SsiGetNodeData(pzParent, &iParentDepth, nullptr, adRange, nullptr) != 0)
            return ax_Fail(acName, 11, "gm_GetSurfParamRange");
        iDepth = iParentDepth + 1;
        // The parity is that of the child, not of the parent: the root has depth 0, so its
        // children have depth 1 and are cut in v. For a root over u 0..1 and v 0..4 that gives
        // iDir 1 and t = 2.
        const int iDir = iDepth % 2 == 0 ? 0 : 1;
        const double t = iDir == 0 ? 0.5 * (adRange[0] + adRange[1]) : 0.5 * (adRange[2] + adRange[3]);
        const NF_SURFACE* pzParentPatch = static_cast<const AX_TREE_UV_PATCH*>(pzParent->pData)->pzSurface;
        int iStatus = 0;
        if (nfBrkNb4(&zTol, iDir, t, pzParentPatch, &iStatus, &zPatch.ap[0], &zPatch.ap[1]) != 0)
            return ax_Fail(acName, 3, "nfBrkNb4");
        // A failed cut is not an error here. The error stack is cleared and any half that was made
        // is freed before its slot is reused for the copy. The second slot stays null, so the
        // parent gets a single child over its own range, one level deeper, and the depth still
        // advances towards the limit.
        if (iStatus != 0 || zPatch.ap[0] == nullptr || zPatch.ap[1] == nullptr) {
            erClear();
            for (NF_SURFACE*& p : zPatch.ap)
                if (p != nullptr)
                    nfFreNbf(&p);
            if (nfCpyNbf(pzParentPatch, &zPatch.ap[0]) != 0 || zPatch.ap[0] == nullptr)
                return ax_Fail(acName, 4, "nfCpyNbf");
            bForced = true;
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (zPatch.ap[i] == nullptr)
            continue;
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(zPatch.ap[i], &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 11, "gm_GetSurfParamRange");
        double adBox[6];
        if (nfBoxNbf2(&zTol, zPatch.ap[i], adBox, adBox + 3) != 0)
            return ax_Fail(acName, 12, "nfBoxNbf2");
        // A box that is not finite overlaps or misses anything alike and
        // never shrinks: the growth ends here.
        for (double d : adBox)
            if (ac_IsGeometryValueFinite(d) == 0)
                return ax_Fail(acName, 12, "nfBoxNbf2: box not finite");
        for (int k = 0; k < 3; ++k) {
            adBox[k] -= dMargin;
            adBox[k + 3] += dMargin;
        }
        // Patches of a linear surface (iMode 1) keep this value without a test. For the others the
        // test runs on the whole surface, restricted to the patch's parameter range, and an answer
        // of -1 counts as flat.
        int iFlat = 1;
        if (iMode == 0) {
            if (gm_SsiCheckPatchFlatness(adTol, c_dFlatAngle, u0, u1, v0, v1, pzSurf, &iFlat) != 0)
                return ax_Fail(acName, 13, "gm_SsiCheckPatchFlatness");
            if (iFlat == -1)
                iFlat = 1;
        }
        // Splitting stops only at flat nodes, so a range too narrow to halve usefully has to count
        // as flat whatever its shape. With adTol[1] = 0.001, a patch less than 0.002 wide in u or
        // v is flat.
        if (u1 - u0 < 2.0 * adTol[1] || v1 - v0 < 2.0 * adTol[1] || bForced)
            iFlat = 1;
        AX_TREE_NODE* pzNode = nullptr;
        if (ax_CreateUVTreeNode(pzParent == nullptr ? AX_TREE_NODE_LEFT : i, iDepth, u0, u1, v0, v1, adBox,
                                zPatch.ap[i], iFlat, pzParent, &pzNode) != 0 ||
            pzNode == nullptr)
            return ax_Fail(acName, 14, "ax_CreateUVTreeNode");
        zPatch.ap[i] = nullptr; // the node holds it now
        apzOut[i] = pzNode;
    }
    return 0;
}

// The nodes the next level pairs from: the root when there is no node yet,
// the node itself (1011) when it is deep and flat enough, else its children.
int st_SurfSurfTree_Grow(const double adTol[3], double dMargin, NF_SURFACE* pzSurf, int iMode,
                         AX_TREE_NODE* pzNode, AX_TREE_NODE* apzOut[2], int* pnOut)
{
    static const char* const acName = "st_SurfSurfTree_Grow";
    apzOut[0] = apzOut[1] = nullptr;
    if (pzNode == nullptr) {
        if (st_SurfSurfTree_InitNode(adTol, dMargin, pzSurf, iMode, nullptr, apzOut) != 0)
            return ax_Fail(acName, 1, "st_SurfSurfTree_InitNode");
        *pnOut = 1;
        return 0;
    }
    int iDepth = 0, iFlat = 0;
    if (int_SsiGetNodeData(pzNode, &iDepth, &iFlat, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "int_SsiGetNodeData");
    // Linear surfaces are bounded by depth alone. A general patch at depth 8 that is not yet flat
    // is split further, so its limit is a least depth, not a greatest.
    const int bFlat = iMode == 0 ? iFlat : 1;
    const int iLimit = iMode == 0 ? INT_SSI_TREE_DEPTH_CURVED : INT_SSI_TREE_DEPTH_BILINEAR;
    if (iDepth >= iLimit && bFlat != 0) {
        apzOut[0] = pzNode;
        *pnOut = 1;
        return INT_SSI_TREE_RC_NO_SPLIT;
    }
    *pnOut = 2;
    // A node can stand in several pairs, and the first of them to be grown makes its children.
    // Later pairs must take the same ones, otherwise the node would be split again for each pair.
    // Either child may be null.
    if (pzNode->pzLeft != nullptr || pzNode->pzRight != nullptr) {
        apzOut[0] = pzNode->pzLeft;
        apzOut[1] = pzNode->pzRight;
        return 0;
    }
    if (st_SurfSurfTree_InitNode(adTol, dMargin, pzSurf, iMode, pzNode, apzOut) != 0)
        return ax_Fail(acName, 15, "st_SurfSurfTree_InitNode");
    return 0;
}

int st_SurfSurfTree_AddPair(SSIPair** ppzPairs, int* pnCapacity, int* pnPair, AX_TREE_NODE* pz1, AX_TREE_NODE* pz2)
{
    void* pv = *ppzPairs;
    // The array may move when it grows, so the pointer is passed through pv and written back
    // before the new pair is stored.
    if (int_SsiGrowArray(&pv, INT_SSI_TREE_PAIR_BLOCK, sizeof(SSIPair), pnCapacity, *pnPair) != 0)
        return ax_Fail("st_SurfSurfTree_AddPair", 11, "int_SsiGrowArray");
    *ppzPairs = static_cast<SSIPair*>(pv);
    (*ppzPairs)[*pnPair] = SSIPair{pz1, pz2};
    ++*pnPair;
    return 0;
}

// One pair grown on both sides; the overlapping pairs of the out nodes are
// appended. A root made here that pairs with nothing (or a failed step) is
// freed again.
int st_SurfSurfTree_ProcessPair(const double adTol[3], double dMargin, NF_SURFACE* pzSurf1, int iMode1,
                                NF_SURFACE* pzSurf2, int iMode2, AX_TREE_NODE* pzNode1, AX_TREE_NODE* pzNode2,
                                SSIPair** ppzPairs, int* pnCapacity, int* pnPair)
{
    static const char* const acName = "st_SurfSurfTree_ProcessPair";
    AX_TREE_NODE* apz1[2] = {nullptr, nullptr};
    AX_TREE_NODE* apz2[2] = {nullptr, nullptr};
    int n1 = 2, n2 = 2;
    // Touches only roots made in this call, recognised by a null input node. Children belong to a
    // tree that other pairs still use and must not be freed here.
    auto freeRoots = [&] {
        if (pzNode1 == nullptr && apz1[0] != nullptr)
            ax_FreeTree(&apz1[0]);
        if (pzNode2 == nullptr && apz2[0] != nullptr)
            ax_FreeTree(&apz2[0]);
    };
    const int iRc1 = st_SurfSurfTree_Grow(adTol, dMargin, pzSurf1, iMode1, pzNode1, apz1, &n1);
    if (iRc1 != 0 && iRc1 != INT_SSI_TREE_RC_NO_SPLIT)
        return ax_Fail(acName, 11, "st_SurfSurfTree_Grow");
    const int iRc2 = st_SurfSurfTree_Grow(adTol, dMargin, pzSurf2, iMode2, pzNode2, apz2, &n2);
    if (iRc2 != 0 && iRc2 != INT_SSI_TREE_RC_NO_SPLIT) {
        freeRoots();
        return ax_Fail(acName, 12, "st_SurfSurfTree_Grow");
    }
    // The pair is finished only when neither side could split. If one side is done, its node is
    // paired again with the other side's children.
    const int iRc = (iRc1 == INT_SSI_TREE_RC_NO_SPLIT && iRc2 == INT_SSI_TREE_RC_NO_SPLIT)
                        ? INT_SSI_TREE_RC_NO_SPLIT
                        : 0;
    // At most 2 x 2 = 4 pairs come from one pair. A finished pair gives itself back here, which
    // carries it over into the next list.
    for (int i = 0; i < n1; ++i)
        for (int j = 0; j < n2; ++j) {
            if (apz1[i] == nullptr || apz2[j] == nullptr)
                continue;
            double adBox1[6], adBox2[6];
            int_SsiGetNodeData(apz1[i], nullptr, nullptr, nullptr, adBox1);
            int_SsiGetNodeData(apz2[j], nullptr, nullptr, nullptr, adBox2);
            if (hxBoxInt(adTol[1], adBox1, adBox2) == 0)
                continue;
            if (st_SurfSurfTree_AddPair(ppzPairs, pnCapacity, pnPair, apz1[i], apz2[j]) != 0) {
                freeRoots();
                return ax_Fail(acName, 14, "st_SurfSurfTree_AddPair");
            }
        }
    // Matters for the first step only, where the list starts empty: without a pair nothing would
    // hold the new roots. In later passes both input nodes are set and the call does nothing.
    if (*pnCapacity == 0 || *pnPair == 0)
        freeRoots();
    return iRc;
}

// Releases the array alone; the nodes it points to stay with their trees.
void st_FreeList(SSIPair** ppz)
{
    void* pv = *ppz;
    ax_free(&pv);
    *ppz = nullptr;
}

} // namespace

int int_SsiGetNodeData(const AX_TREE_NODE* pzNode, int* piDepth, int* piFlat, double adRange[4], double adBox[6])
{
    if (pzNode == nullptr || pzNode->iKind != 3 || pzNode->pData == nullptr)
        return ax_Fail("int_SsiGetNodeData", 1, "NULL pointer");
    const AX_TREE_UV_PATCH* pz = static_cast<const AX_TREE_UV_PATCH*>(pzNode->pData);
    // The patch data keep the depth in iId and the flat mark in iFlag.
    if (piDepth != nullptr)
        *piDepth = pz->iId;
    if (piFlat != nullptr)
        *piFlat = pz->iFlag;
    if (adRange != nullptr) {
        adRange[0] = pz->dUMin;
        adRange[1] = pz->dUMax;
        adRange[2] = pz->dVMin;
        adRange[3] = pz->dVMax;
    }
    if (adBox != nullptr)
        for (int k = 0; k < 6; ++k)
            adBox[k] = pz->adBox[k];
    return 0;
}

// Level by level: every pass grows each pair of the current list once, so
// the depth of the work is bounded by the passes, not by recursion.
int int_SsiTree(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, SSIPair** ppzFirst,
                SSIPair** ppzPairs, int* pnPair)
{
    static const char* const acName = "int_SsiTree";
    if (adTol == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || ppzFirst == nullptr ||
        ppzPairs == nullptr || pnPair == nullptr)
        return ax_Fail(acName, 1, "Illegal input");
    *ppzFirst = nullptr;
    *ppzPairs = nullptr;
    *pnPair = 0;
    int iMode1 = 0, iMode2 = 0;
    if (st_SsiIsSurfaceLinear(pzSurf1, &iMode1) != 0)
        return ax_Fail(acName, 11, "st_SsiIsSurfaceLinear");
    if (st_SsiIsSurfaceLinear(pzSurf2, &iMode2) != 0)
        return ax_Fail(acName, 12, "st_SsiIsSurfaceLinear");
    // The box margin, read once for the whole growth: the model is not
    // asked again at every node.
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 21, "nfGetInt");
    const double dMargin = c_dMarginFactor * dTol0;
    SSIPair* pzFirst = nullptr;
    int nFirstCap = 0, nFirst = 0;
    // Null nodes ask for the roots, so the first list holds one pair or none. With none, the loop
    // below is skipped.
    int iPrev = st_SurfSurfTree_ProcessPair(adTol, dMargin, pzSurf1, iMode1, pzSurf2, iMode2, nullptr, nullptr,
                                            &pzFirst, &nFirstCap, &nFirst);
    if (iPrev != 0 && iPrev != INT_SSI_TREE_RC_NO_SPLIT) {
        st_FreeList(&pzFirst);
        return ax_Fail(acName, 21, "ax_sfvect");
    }
    *ppzFirst = pzFirst;
    SSIPair* pzCur = pzFirst;
    int nCur = nFirst;
    // The count is checked between passes, not within one: 999 pairs still allow a pass, which can
    // leave up to 3996.
    while (nCur > 0 && iPrev != INT_SSI_TREE_RC_NO_SPLIT && nCur < INT_SSI_TREE_PAIR_LIMIT) {
        SSIPair* pzNew = nullptr;
        int nNewCap = 0, nNew = 0;
        // Stays at "no split" until some pair has split while the new list holds at least one
        // pair. If all pairs are finished, or nothing survives, the loop therefore ends after this
        // pass.
        int iPass = INT_SSI_TREE_RC_NO_SPLIT;
        for (int i = 0; i < nCur; ++i) {
            const int iRc = st_SurfSurfTree_ProcessPair(adTol, dMargin, pzSurf1, iMode1, pzSurf2, iMode2,
                                                        pzCur[i].pzNode1, pzCur[i].pzNode2, &pzNew, &nNewCap, &nNew);
            if (iRc != 0 && iRc != INT_SSI_TREE_RC_NO_SPLIT) {
                st_FreeList(&pzNew);
                // The first list and both trees remain with the caller through *ppzFirst, even on
                // failure, and can be released with int_SsiTreeFree.
                if (pzCur != pzFirst)
                    st_FreeList(&pzCur);
                return ax_Fail(acName, 21, "ax_sfvect");
            }
            if (iRc == 0 && nNew > 0)
                iPass = 0;
        }
        // A pass that keeps nothing does not empty the result: the list before it stays current
        // and is returned.
        if (nNew > 0) {
            if (pzCur != pzFirst)
                st_FreeList(&pzCur);
            pzCur = pzNew;
            nCur = nNew;
        } else {
            st_FreeList(&pzNew);
        }
        iPrev = iPass;
    }
    *ppzPairs = pzCur;
    *pnPair = nCur;
    return 0;
}

int int_SsiTreeFree(SSIPair** ppzFirst, SSIPair** ppzPairs)
{
    // Without a further pass both pointers name the same array, which must be freed once only,
    // below.
    if (ppzPairs != nullptr && *ppzPairs != nullptr && (ppzFirst == nullptr || *ppzPairs != *ppzFirst))
        st_FreeList(ppzPairs);
    if (ppzPairs != nullptr)
        *ppzPairs = nullptr;
    if (ppzFirst == nullptr || *ppzFirst == nullptr)
        return 0;
    // The roots are read from the first list, so the trees go before the array. This also frees
    // the nodes that the final list pointed to.
    ax_FreeTree(&(*ppzFirst)[0].pzNode1);
    ax_FreeTree(&(*ppzFirst)[0].pzNode2);
    st_FreeList(ppzFirst);
    return 0;
}
