// The reference surface of a second-generation intersection as a binary
// tree of surface pieces with oriented boxes, split lazily where the boxes
// of a query meet. Splits made by one query stay for the next, so the tree
// and the surfaces it owns belong to one thread.
//
// The operations throw KxuRuntimeError after a record under their name;
// a failed kernel call is thrown with the callee's name.
#ifndef KIT_SSI2_REF_SURFACE_H
#define KIT_SSI2_REF_SURFACE_H

#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include "nurbs/it/itSrfCrvSegPair.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_types.h"

namespace vuq {

class KitSsi2RefSurface {
public:
    class TreeNode {
    public:
        // Takes ownership of pzNbf, also when the box cannot be made.
        static TreeNode* Create(const KitSsi2Option& zOption, NF_SURFACE* pzNbf);
        virtual ~TreeNode();
        TreeNode(const TreeNode&) = delete;
        TreeNode& operator=(const TreeNode&) = delete;

        // Splits a leaf at the middle of its longer parameter side (v on a
        // tie); child 0 the lower half. A node with children stays as it is.
        void SplitInHalf(const KitSsi2Option& zOption);

        // Whether the two nodes' pieces meet roughly: a pair of overlapping
        // boxes is split, the larger box first, until a piece falls below
        // the size limit 3 m_adTol[0] / m_dTanTolAngle. adUv (optional):
        // the centres (u, v) on node 0's and node 1's piece of the pair that
        // accepted. *pbTooSmall (optional): the call stopped at the size
        // limit before testing the boxes.
        static bool RoughlyCalcOneIntPoint(const KitSsi2Option& zOption, TreeNode* apzNode[2], double adUv[4],
                                           bool* pbTooSmall);

        // Debug aid: line edges along the parameter boundaries of every leaf.
        void DumpInfo() const;

        NF_SURFACE* m_pzNbf;
        // Axes, centre, half extents; half[0] -1 until Create makes it.
        VM_OBB m_zOBB;
        TreeNode* m_apzChild[2];

    private:
        TreeNode();
    };

    // Copies pzNbf (and pzNbf2, the pole-trimmed form, when given).
    // bInitMMBox: keep the segment boxes of the surface-curve intersection
    // against the root's surface, with its patch boxes and polynomial form
    // made here, so that later intersections only read them.
    KitSsi2RefSurface(const KitSsi2Option& zOption, const NF_SURFACE* pzNbf, const NF_SURFACE* pzNbf2, bool bIsSpiral,
                      bool bInitMMBox);
    virtual ~KitSsi2RefSurface();
    KitSsi2RefSurface(const KitSsi2RefSurface&) = delete;
    KitSsi2RefSurface& operator=(const KitSsi2RefSurface&) = delete;

    // Whether pzNbf meets the reference surface roughly; adUv (optional):
    // the (u, v) on pzNbf. Grows this tree; a piece of pzNbf already below
    // the size limit answers false.
    bool RoughlyCalcOneSurfSurfIntPoint(const KitSsi2Option& zOption, const NF_SURFACE* pzNbf, bool bIsSpiral,
                                        double adUv[2]);

    TreeNode* m_pzRoot;
    NF_SURFACE* m_pzPoleTrimmedNbf;
    bool m_bIsSpiral;
    IT_SURF_ALL_SEG_MMBOX* m_pzSurfAllSegMMBox;
};

} // namespace vuq

#endif
