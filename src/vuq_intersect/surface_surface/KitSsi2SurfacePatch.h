// One node of the binary patch tree of the divided surface in a
// second-generation intersection. A patch is cut along one iso-parameter
// line into two children where its boundaries meet the reference surface or
// their classes call for it, so that in a leaf the intersection runs along
// leaf boundaries or along the leaf's diagonal between two on-surface
// corners. Pieces keep the parameters of the root surface.
//
// Corner ids 0 (umin, vmin), 1 (umax, vmin), 2 (umin, vmax), 3 (umax,
// vmax); boundary ids 0 v = vmin, 1 v = vmax, 2 u = umin, 3 u = umax.
// Directions: 0 split at fixed u, 1 at fixed v.
//
// The tree stops at depth kMaxDepth and never splits a side shorter than
// 2 m_adTol[1] in parameter (nor closer than m_adTol[1] to a boundary),
// where the surface could not be cut: such patches stay leaves. Walks use
// an explicit stack.
//
// The operations throw KxuRuntimeError after a record under their name; a
// failed kernel call is thrown with the callee's name.
#ifndef KIT_SSI2_SURFACE_PATCH_H
#define KIT_SSI2_SURFACE_PATCH_H

#include "vuq_intersect/surface_surface/KitSsi2Graph.h"
#include "vuq_intersect/surface_surface/KitSsi2Option.h"
#include "vuq_intersect/surface_surface/KitSsi2RefSurface.h"

#include "nurbs/it/itIntPntArray.h"
#include "nurbs/zb/zb_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vuq {

using KitSsi2Uv = std::array<double, 2>;

// What the classification of one boundary curve found. A child keeps the
// boundaries of its parent that the split does not cut, and the two
// children share the split line: they share this record too, so that one
// curve is sampled once.
struct KitSsi2BoundaryResult {
    // The sample classification.
    bool bDone = false;
    int32_t eClass = -1;
    bool bFoundInterfere = false;
    bool bMayIntRefSrf = false;
    // The intersection with the reference surface (bIntSkipped: the curve
    // is short or misses the surface's box, and was not intersected).
    bool bIntDone = false;
    bool bIntSkipped = false;
    bool bOnSurf = false;
    std::vector<IT_INT_PNT> vzInt, vzTouch;
};

class KitSsi2SurfacePatch {
public:
    enum : int { kMaxDepth = 40 };

    // A root patch owning pzNbf ("pzNbf != NULL"); the caller owns the root.
    static KitSsi2SurfacePatch* Create(NF_SURFACE* pzNbf);
    // A patch owning pzNbf (freed also on failure) in the tree of pRoot, or
    // its own root when pRoot is null.
    static KitSsi2SurfacePatch* CreateChild(NF_SURFACE* pzNbf, KitSsi2SurfacePatch* pRoot);
    virtual ~KitSsi2SurfacePatch();
    KitSsi2SurfacePatch(const KitSsi2SurfacePatch&) = delete;
    KitSsi2SurfacePatch& operator=(const KitSsi2SurfacePatch&) = delete;

    // Runs the per-patch decision over every patch not yet dealt with.
    void Subdivide(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, bool bAdditional);
    // Splits every leaf of this subtree crossed by the iso-line eDir = dParam.
    bool SubdivideInDir(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, int eDir, double dParam);
    // As SubdivideInDir, only in the leaves around (u, v) not yet dealt with.
    void SubdivideInDirLocally(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, int eDir, double u, double v);
    // Splits the leaves at the point (u, v); pzNbf decides nearness.
    void SubdivideAtUvLocally(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, NF_SURFACE* pzNbf,
                              const KitSsi2Uv& zUv);
    // Splits a finished leaf at the given values and subdivides it again.
    bool Subdivide1PatchAdditionally(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef,
                                     const std::vector<double>& vdU, const std::vector<double>& vdV);
    // False (patch unchanged) when dParam lies outside the patch or on its
    // boundary, or the tree may not grow there. apzInVtx (optional): the
    // vertices at the ends of the split line, null entries made here;
    // apzOutVtx (optional) receives them.
    bool SplitPatchInDir(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, int eFixedParam, double dParam,
                         const KitSsi2VertexPtr* apzInVtx, KitSsi2VertexPtr* apzOutVtx);
    // At fixed u, then both children at fixed v (one centre vertex), or only
    // at fixed v when the u split is refused.
    void SplitPatchAtUv(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, const KitSsi2Uv& zUv);
    void CreateChildNodes(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, bool bAdditional);
    void CreateChildNodesInDir(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, const KitSsi2VertexPtr* apzInVtx,
                               KitSsi2VertexPtr* apzOutVtx);

    bool IsSplitted() const { return m_eFixedDirToSplit != -1; }
    KitSsi2Uv GetCenterUv() const;
    // The diagonal flag, or at least two boundaries on the reference surface.
    bool HasKnownIntersection() const;
    // Debug aid: line edges along every leaf's boundaries. Never throws.
    void DumpInfo() const;

    // The intersection graph of the finished tree and the repair passes.
    void MakeIntersectionGraph(KitSsi2Graph* pzGraph);
    void MakeIntersectionGraphImpl(KitSsi2Graph* pzGraph);
    void ModifyDividingInconsistency(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, int* pnModified);

    // Where the boundaries meet the reference surface: UVs on one boundary
    // (crossings, else the touch points of the first boundary that has them).
    void CalculateSubdivideParametersByIntPoints(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef,
                                                 bool* pbDivideNow, int32_t* peFixedDirToSplit,
                                                 std::vector<KitSsi2Uv>* pvzIntUV);
    // The split the boundary classes call for (direction -1: none).
    void CalculateSplitParametersByClassification(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef,
                                                  int32_t* peFixedDirToSplit, double* pdParamToSplit,
                                                  bool* pbMayIntRefSrf);
    // 1: a reference boundary crosses a patch boundary away from its corners
    // (at *pzUv); 2: only at corners; 0: not at all.
    void CalculateSplitParametersOnRefSurfBnd(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef, int* piResult,
                                              KitSsi2Uv* pzUv);
    // An intersection inside the patch that no boundary shows (pzUv optional).
    void CalculateSplitParametersForInternalCurve(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef,
                                                  bool* pbFound, KitSsi2Uv* pzUv);
    // Sets m_bHasDiagonal when the intersection crosses the leaf corner to corner.
    void CheckHasDiagonal(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef);
    // The corners a diagonal of this patch would join, start first (2 to
    // 1, or 0 to 3): with two on-surface corners the start is corner 2 when
    // it is one of them, else corner 0; with more, the two on-surface
    // corners where two boundary groups meet, when they are opposite (a
    // third one only touches the surface). False: no such pair.
    bool GetDiagonalCorners(int aiCorner[2]) const;

    NF_SURFACE* m_pzNbf;
    int32_t m_eFixedDirToSplit;
    double m_dParamToSplit;
    bool m_bSubdivided;
    KitSsi2SurfacePatch* m_pRootPatch;
    KitSsi2VertexPtr m_apzCornerVtx[4];
    int32_t m_aeBoundaryClass[4];
    bool m_abMayIntRefSrf[4];
    KitSsi2SurfacePatch* m_apChild[2];
    bool m_bHasDiagonal;
    // Splits from the root down to this patch.
    int32_t m_iDepth;
    // The classification of each boundary curve, shared as said above.
    std::shared_ptr<KitSsi2BoundaryResult> m_apzBoundaryResult[4];

private:
    KitSsi2SurfacePatch();
    // Whether the tree may cut this patch at eDir = dParam.
    bool MayGrow(const KitSsi2Option& zOption, int eDir, double dParam) const;
};

} // namespace vuq

#endif
