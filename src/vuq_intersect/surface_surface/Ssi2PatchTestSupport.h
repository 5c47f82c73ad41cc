// Test support of the patch graph and the subdivision: patch trees built by
// hand, with chosen corner classes and boundary classes, so that a test
// decides what each leaf says about the reference surface.
#ifndef SSI2_PATCH_TEST_SUPPORT_H
#define SSI2_PATCH_TEST_SUPPORT_H

#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"
#include "vuq_intersect/surface_surface/KitSsi2Util.h"

#include "nurbs/construction/nfBrkNbf.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <memory>

namespace ssi2test {

struct PatchDeleter {
    void operator()(vuq::KitSsi2SurfacePatch* p) const { delete p; }
};
using PatchPtr = std::unique_ptr<vuq::KitSsi2SurfacePatch, PatchDeleter>;

// A vertex of class iClass at (u, v), with the same UV on the reference.
inline vuq::KitSsi2VertexPtr Vtx(int iClass, double u, double v)
{
    const double adUv[2] = {u, v};
    return vuq::KitSsi2Vertex::Create(iClass, adUv, adUv, 0);
}

// A root patch on a copy of pzNbf with corner vertices of the classes
// aiClass (corner order) and the boundary classes aeBoundary.
inline PatchPtr Root(const NF_SURFACE* pzNbf, const int aiClass[4], const int aeBoundary[4])
{
    NF_SURFACE* pzCopy = nullptr;
    EXPECT_EQ(0, nfCpyNbf(pzNbf, &pzCopy));
    PatchPtr p(vuq::KitSsi2SurfacePatch::Create(pzCopy));
    for (int c = 0; c < 4; ++c) {
        const std::array<double, 2> ad = vuq::KitSsi2Util::GetNbfCornerUv(p->m_pzNbf, c);
        p->m_apzCornerVtx[c] = Vtx(aiClass[c], ad[0], ad[1]);
        p->m_aeBoundaryClass[c] = aeBoundary[c];
    }
    return p;
}

// Splits pz by hand at eDir = dParam (no classification): the two new
// vertices at the ends of the split line get the classes iClass0 and
// iClass1; the children's boundary classes are left to the test.
inline void SplitByHand(vuq::KitSsi2SurfacePatch* pz, int eDir, double dParam, int iClass0, int iClass1)
{
    const ZB_TOL zTol{1e-4, 1e-10, 1e-3};
    NF_SURFACE* apzPiece[2] = {nullptr, nullptr};
    ASSERT_EQ(0, nfBrkNbf(&zTol, eDir, dParam, pz->m_pzNbf, &apzPiece[0], &apzPiece[1]));
    const std::array<double, 2> ad0 = vuq::KitSsi2Util::GetNbfCornerUv(pz->m_pzNbf, 0);
    const std::array<double, 2> ad3 = vuq::KitSsi2Util::GetNbfCornerUv(pz->m_pzNbf, 3);
    vuq::KitSsi2VertexPtr apzNew[2] = {eDir == 0 ? Vtx(iClass0, dParam, ad0[1]) : Vtx(iClass0, ad0[0], dParam),
                                       eDir == 0 ? Vtx(iClass1, dParam, ad3[1]) : Vtx(iClass1, ad3[0], dParam)};
    pz->m_eFixedDirToSplit = eDir;
    pz->m_dParamToSplit = dParam;
    for (int i = 0; i < 2; ++i) {
        pz->m_apChild[i] = vuq::KitSsi2SurfacePatch::CreateChild(apzPiece[i], pz->m_pRootPatch);
        pz->m_apChild[i]->m_bSubdivided = true;
    }
    // The corner table of a split: parent corners or new vertices (-1, -2).
    static const int c_aaaiCorner[2][2][4] = {{{0, -1, 2, -2}, {-1, 1, -2, 3}}, {{0, 1, -1, -2}, {-1, -2, 2, 3}}};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 4; ++c) {
            const int iFrom = c_aaaiCorner[eDir][i][c];
            pz->m_apChild[i]->m_apzCornerVtx[c] = iFrom >= 0 ? pz->m_apzCornerVtx[iFrom] : apzNew[-1 - iFrom];
        }
}

inline void SetBoundaryClasses(vuq::KitSsi2SurfacePatch* pz, int e0, int e1, int e2, int e3)
{
    pz->m_aeBoundaryClass[0] = e0;
    pz->m_aeBoundaryClass[1] = e1;
    pz->m_aeBoundaryClass[2] = e2;
    pz->m_aeBoundaryClass[3] = e3;
}

} // namespace ssi2test

#endif
