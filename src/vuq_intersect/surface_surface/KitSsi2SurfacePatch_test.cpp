// The patch tree of the divided surface: splits and their refusals, shared
// vertices, the depth cap and the narrow-patch leaves, and whole
// subdivisions of a bicubic patch and a cylinder against a plane and a
// sphere whose leaves tile the parameter rectangle exactly once.
#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"

#include "vuq_intersect/surface_surface/KitSsi2RefSurface.h"
#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using ssi2test::Point3;
using ssi2test::SurfacePtr;
using vuq::KitSsi2Option;
using vuq::KitSsi2RefSurface;
using vuq::KitSsi2SurfacePatch;
using vuq::KitSsi2Uv;
using vuq::KitSsi2VertexPtr;
using PatchPtr = std::unique_ptr<KitSsi2SurfacePatch>;

NF_SURFACE* Copy(const SurfacePtr& p)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfCpyNbf(p.get(), &pz));
    return pz;
}

// The square z = 0 of side L with parameters [0, L]^2.
SurfacePtr BigPlane(double L, double dParamWidth)
{
    std::vector<double> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {i * L, j * L, 0.0, 1.0});
    const double adKnot[4] = {0, 0, dParamWidth, dParamWidth};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

std::vector<const KitSsi2SurfacePatch*> Leaves(const KitSsi2SurfacePatch* pRoot)
{
    std::vector<const KitSsi2SurfacePatch*> vLeaf, vStack = {pRoot};
    while (!vStack.empty()) {
        const KitSsi2SurfacePatch* p = vStack.back();
        vStack.pop_back();
        if (p->m_apChild[0] == nullptr && p->m_apChild[1] == nullptr)
            vLeaf.push_back(p);
        for (const KitSsi2SurfacePatch* c : p->m_apChild)
            if (c != nullptr)
                vStack.push_back(c);
    }
    return vLeaf;
}

// Whether f fails with a KxuRuntimeError raised with acText.
bool RaisedWith(const std::function<void()>& f, const char* acText)
{
    QrvErrorLogScope::Clear();
    try {
        f();
    } catch (const KxuException&) {
        return QrvErrorLogScope::Raised(acText);
    }
    return false;
}

class KitSsi2SurfacePatchTest : public ssi2test::Ssi2Fixture {
protected:
    std::unique_ptr<KitSsi2RefSurface> Ref(const KitSsi2Option& z, const SurfacePtr& p)
    {
        return std::make_unique<KitSsi2RefSurface>(z, p.get(), nullptr, false, true);
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(KitSsi2SurfacePatchTest, CreateTakesTheSurfaceAndRefusesNone)
{
    EXPECT_TRUE(RaisedWith([] { KitSsi2SurfacePatch::Create(nullptr); }, "pzNbf != NULL"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("KitSsi2SurfacePatch::CreateChild"));
    SurfacePtr pzBump = ssi2test::Bump();
    PatchPtr pRoot(KitSsi2SurfacePatch::Create(Copy(pzBump)));
    EXPECT_EQ(pRoot.get(), pRoot->m_pRootPatch);
    EXPECT_FALSE(pRoot->IsSplitted());
    EXPECT_EQ(-1.0, pRoot->m_dParamToSplit);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(-1, pRoot->m_aeBoundaryClass[b]);
    const KitSsi2Uv zC = pRoot->GetCenterUv();
    EXPECT_DOUBLE_EQ(0.5, zC[0]);
    EXPECT_DOUBLE_EQ(0.5, zC[1]);
}

// Refused splits leave the patch as it was; an accepted one cuts the surface
// into pieces with the parent's parameters and shares the corner vertices.
TEST_F(KitSsi2SurfacePatchTest, SplitPatchInDirRefusesBoundariesAndSharesCorners)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzBump = ssi2test::Bump(), pzPlane = ssi2test::PlaneZ(0.0);
    auto pzRef = Ref(z, pzPlane);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzBump)));
    for (double d : {0.0, 1.0, -0.5, 1.5})
        for (int eDir : {0, 1}) {
            EXPECT_FALSE(p->SplitPatchInDir(z, pzRef.get(), eDir, d, nullptr, nullptr)) << d;
            EXPECT_FALSE(p->IsSplitted());
        }
    EXPECT_TRUE(RaisedWith([&] { p->SplitPatchInDir(z, pzRef.get(), 2, 0.5, nullptr, nullptr); }, "invalid eFixedParam"));

    KitSsi2VertexPtr apzOut[2];
    ASSERT_TRUE(p->SplitPatchInDir(z, pzRef.get(), 0, 0.25, nullptr, apzOut));
    EXPECT_TRUE(RaisedWith([&] { p->SplitPatchInDir(z, pzRef.get(), 1, 0.5, nullptr, nullptr); }, "!IsSplitted()"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("KitSsi2SurfacePatch::SplitPatchInDir"));
    const KitSsi2SurfacePatch* c0 = p->m_apChild[0];
    const KitSsi2SurfacePatch* c1 = p->m_apChild[1];
    ASSERT_TRUE(c0 != nullptr && c1 != nullptr);
    EXPECT_EQ(p.get(), c0->m_pRootPatch);
    EXPECT_EQ(p.get(), c1->m_pRootPatch);
    EXPECT_DOUBLE_EQ(0.25, vuq::KitSsi2Util::GetNbfCornerUv(c0->m_pzNbf, 3)[0]);
    EXPECT_DOUBLE_EQ(0.25, vuq::KitSsi2Util::GetNbfCornerUv(c1->m_pzNbf, 0)[0]);
    EXPECT_DOUBLE_EQ(1.0, vuq::KitSsi2Util::GetNbfCornerUv(c1->m_pzNbf, 3)[0]);
    // The split line's vertices: (0.25, vmin) and (0.25, vmax), on both sides.
    ASSERT_FALSE(apzOut[0].IsNull());
    EXPECT_DOUBLE_EQ(0.25, apzOut[0]->m_adUvDiv[0]);
    EXPECT_DOUBLE_EQ(0.0, apzOut[0]->m_adUvDiv[1]);
    EXPECT_DOUBLE_EQ(1.0, apzOut[1]->m_adUvDiv[1]);
    EXPECT_TRUE(c0->m_apzCornerVtx[1] == apzOut[0]);
    EXPECT_TRUE(c0->m_apzCornerVtx[3] == apzOut[1]);
    EXPECT_TRUE(c1->m_apzCornerVtx[0] == apzOut[0]);
    EXPECT_TRUE(c1->m_apzCornerVtx[2] == apzOut[1]);
    // The bump at (0.25, 0) lies above z = 0: positive to the plane.
    EXPECT_EQ(vuq::KitSsi2Vertex::PC_POSITIVE, apzOut[0]->m_iClass);
    EXPECT_EQ(-1, c0->m_aeBoundaryClass[0]);
}

TEST_F(KitSsi2SurfacePatchTest, SplitPatchAtUvMakesFourWithOneCentreOrSplitsOnlyInV)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzBump = ssi2test::Bump(), pzPlane = ssi2test::PlaneZ(0.0);
    auto pzRef = Ref(z, pzPlane);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzBump)));
    p->SplitPatchAtUv(z, pzRef.get(), {0.4, 0.7});
    ASSERT_EQ(0, p->m_eFixedDirToSplit);
    std::vector<const KitSsi2SurfacePatch*> vGrand;
    for (const KitSsi2SurfacePatch* c : p->m_apChild) {
        ASSERT_EQ(1, c->m_eFixedDirToSplit);
        EXPECT_DOUBLE_EQ(0.7, c->m_dParamToSplit);
        vGrand.push_back(c->m_apChild[0]);
        vGrand.push_back(c->m_apChild[1]);
    }
    // Corners 3, 2, 1, 0 of the grandchildren in u-then-v order meet at (u, v).
    const KitSsi2VertexPtr& pzCentre = vGrand[0]->m_apzCornerVtx[3];
    ASSERT_FALSE(pzCentre.IsNull());
    EXPECT_DOUBLE_EQ(0.4, pzCentre->m_adUvDiv[0]);
    EXPECT_DOUBLE_EQ(0.7, pzCentre->m_adUvDiv[1]);
    EXPECT_TRUE(vGrand[1]->m_apzCornerVtx[1] == pzCentre);
    EXPECT_TRUE(vGrand[2]->m_apzCornerVtx[2] == pzCentre);
    EXPECT_TRUE(vGrand[3]->m_apzCornerVtx[0] == pzCentre);

    PatchPtr q(KitSsi2SurfacePatch::Create(Copy(pzBump)));
    q->SplitPatchAtUv(z, pzRef.get(), {0.0, 0.3});
    EXPECT_EQ(1, q->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.3, q->m_dParamToSplit);
    EXPECT_FALSE(q->m_apChild[0]->IsSplitted());
    EXPECT_FALSE(q->m_apChild[1]->IsSplitted());
}

TEST_F(KitSsi2SurfacePatchTest, SubdivideInDirWalksBothSidesAndLocallySparesFinishedLeaves)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzBump = ssi2test::Bump(), pzPlane = ssi2test::PlaneZ(0.0);
    auto pzRef = Ref(z, pzPlane);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzBump)));
    ASSERT_TRUE(p->SplitPatchInDir(z, pzRef.get(), 0, 0.5, nullptr, nullptr));
    // At the split parameter itself both children refuse at their boundary.
    EXPECT_FALSE(p->SubdivideInDir(z, pzRef.get(), 0, 0.5));
    EXPECT_EQ(2u, Leaves(p.get()).size());
    // A v line crosses both children.
    EXPECT_TRUE(p->SubdivideInDir(z, pzRef.get(), 1, 0.5));
    EXPECT_EQ(4u, Leaves(p.get()).size());

    // Locally, a leaf marked finished is left alone; SubdivideInDir splits it.
    KitSsi2SurfacePatch* c1 = p->m_apChild[1];
    c1->m_apChild[0]->m_bSubdivided = true;
    p->SubdivideInDirLocally(z, pzRef.get(), 0, 0.75, 0.25);
    EXPECT_FALSE(c1->m_apChild[0]->IsSplitted());
    EXPECT_EQ(4u, Leaves(p.get()).size());
    EXPECT_TRUE(p->SubdivideInDir(z, pzRef.get(), 0, 0.75));
    EXPECT_TRUE(c1->m_apChild[0]->IsSplitted());
    EXPECT_TRUE(c1->m_apChild[1]->IsSplitted());
    EXPECT_FALSE(p->m_apChild[0]->m_apChild[0]->IsSplitted());
    EXPECT_EQ(6u, Leaves(p.get()).size());
}

// A known point splits only the leaves around it; a finished leaf split
// additionally is subdivided again.
TEST_F(KitSsi2SurfacePatchTest, LocalSplitAtAPointAndAdditionalSplit)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzBump = ssi2test::Bump(), pzPlane = ssi2test::PlaneZ(0.0);
    auto pzRef = Ref(z, pzPlane);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzBump)));
    ASSERT_TRUE(p->SplitPatchInDir(z, pzRef.get(), 0, 0.5, nullptr, nullptr));
    p->SubdivideAtUvLocally(z, pzRef.get(), pzBump.get(), {0.25, 0.6});
    EXPECT_FALSE(p->m_apChild[1]->IsSplitted());
    ASSERT_TRUE(p->m_apChild[0]->IsSplitted());
    EXPECT_EQ(0, p->m_apChild[0]->m_eFixedDirToSplit);
    EXPECT_DOUBLE_EQ(0.25, p->m_apChild[0]->m_dParamToSplit);
    EXPECT_EQ(5u, Leaves(p.get()).size());

    KitSsi2SurfacePatch* c1 = p->m_apChild[1];
    c1->m_bSubdivided = true;
    EXPECT_FALSE(p->Subdivide1PatchAdditionally(z, pzRef.get(), {0.75}, {}));
    ASSERT_TRUE(c1->Subdivide1PatchAdditionally(z, pzRef.get(), {0.75}, {0.5}));
    EXPECT_TRUE(c1->m_bSubdivided);
    ASSERT_TRUE(c1->IsSplitted());
    EXPECT_DOUBLE_EQ(0.75, c1->m_dParamToSplit);
    for (const KitSsi2SurfacePatch* q : Leaves(c1))
        EXPECT_TRUE(q->m_bSubdivided);
    EXPECT_FALSE(c1->Subdivide1PatchAdditionally(z, pzRef.get(), {0.8}, {}));
}

// The tree stops at depth 40 and never cuts a patch narrower than
// 2 adTol[1] in parameter, where the surface could not be cut.
TEST_F(KitSsi2SurfacePatchTest, DepthCapAndNarrowPatchesGiveLeaves)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzPlane = ssi2test::PlaneZ(5.0);
    auto pzRef = Ref(z, pzPlane);

    // Wide enough in 3D and parameters for 40 halvings.
    SurfacePtr pzBig = BigPlane(1e14, 1e14);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzBig)));
    KitSsi2SurfacePatch* q = p.get();
    for (int i = 0; i < KitSsi2SurfacePatch::kMaxDepth; ++i) {
        const int eDir = i % 2;
        ASSERT_TRUE(q->SplitPatchInDir(z, pzRef.get(), eDir, q->GetCenterUv()[eDir], nullptr, nullptr)) << i;
        q = q->m_apChild[1];
    }
    EXPECT_EQ(KitSsi2SurfacePatch::kMaxDepth, q->m_iDepth);
    EXPECT_FALSE(q->SplitPatchInDir(z, pzRef.get(), 0, q->GetCenterUv()[0], nullptr, nullptr));
    q->SplitPatchAtUv(z, pzRef.get(), q->GetCenterUv());
    EXPECT_FALSE(q->IsSplitted());

    // 1.5e-10 wide in parameter, 1 unit in 3D.
    SurfacePtr pzNarrow = BigPlane(1.0, 1.5e-10);
    PatchPtr r(KitSsi2SurfacePatch::Create(Copy(pzNarrow)));
    EXPECT_FALSE(r->SplitPatchInDir(z, pzRef.get(), 0, 0.75e-10, nullptr, nullptr));
    EXPECT_FALSE(r->IsSplitted());
    // Wide enough, but a cut closer than adTol[1] to an end is refused too.
    SurfacePtr pzWide = BigPlane(1.0, 3e-10);
    PatchPtr s(KitSsi2SurfacePatch::Create(Copy(pzWide)));
    EXPECT_FALSE(s->SplitPatchInDir(z, pzRef.get(), 1, 0.5e-10, nullptr, nullptr));
    EXPECT_TRUE(s->SplitPatchInDir(z, pzRef.get(), 1, 1.5e-10, nullptr, nullptr));
}

// The classification of the bump against z = 0 calls for a split; at the
// depth cap the patch is decided as a leaf with its corners instead.
TEST_F(KitSsi2SurfacePatchTest, SubdivideAtTheDepthCapLeavesALeafWithCorners)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzBump = ssi2test::Bump(), pzPlane = ssi2test::PlaneZ(0.0);
    auto pzRef = Ref(z, pzPlane);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzBump)));
    p->m_iDepth = KitSsi2SurfacePatch::kMaxDepth;
    p->Subdivide(z, pzRef.get(), false);
    EXPECT_FALSE(p->IsSplitted());
    EXPECT_TRUE(p->m_bSubdivided);
    for (const KitSsi2VertexPtr& pzVtx : p->m_apzCornerVtx)
        EXPECT_FALSE(pzVtx.IsNull());
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

// A cut the kernel refuses raises its name and leaves the patch unsplit,
// never split without children.
TEST_F(KitSsi2SurfacePatchTest, RefusedCutLeavesThePatchUnsplit)
{
    const KitSsi2Option z = Option();
    SurfacePtr pzBump = ssi2test::Bump(), pzPlane = ssi2test::PlaneZ(0.0);
    auto pzRef = Ref(z, pzPlane);
    PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzBump)));
    p->m_eFixedDirToSplit = 0;
    p->m_dParamToSplit = 1.0;
    EXPECT_TRUE(RaisedWith([&] { p->CreateChildNodesInDir(z, pzRef.get(), nullptr, nullptr); }, "nfBrkNbf"));
    EXPECT_TRUE(QrvErrorLogScope::HasName("KitSsi2SurfacePatch::CreateChildNodesInDir"));
    EXPECT_FALSE(p->IsSplitted());
    EXPECT_EQ(nullptr, p->m_apChild[0]);
}

struct TreeCase {
    const char* acName;
    std::function<SurfacePtr()> fDiv;
    std::function<SurfacePtr()> fRef;
    bool bClosedU;
};

// Whole subdivisions: the leaves tile the parameter rectangle exactly once,
// every leaf has its four corners at its own corner UVs with the class of
// its point, the tree stays under the cap, and some leaf carries the
// intersection (an on-surface boundary or a diagonal).
TEST_F(KitSsi2SurfacePatchTest, LeavesTileTheParameterRectangleOnce)
{
    const std::vector<TreeCase> vzCase = {
        {"bump and plane", [] { return ssi2test::Bump(); }, [] { return ssi2test::PlaneZ(0.0); }, false},
        {"bump and sphere", [] { return ssi2test::Bump(); }, [] { return ssi2test::SphereAt({0.2, 0.1, -0.3}, 0.7); },
         false},
        {"cylinder and plane", [] { return ssi2test::CylinderZ(1.0); }, [] { return ssi2test::PlaneZ(0.3); }, true},
        {"cylinder and sphere", [] { return ssi2test::CylinderZ(1.0); },
         [] { return ssi2test::SphereAt({1.0, 0.0, 0.2}, 0.6); }, true},
    };
    const KitSsi2Option z = Option();
    for (const TreeCase& c : vzCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pzDiv = c.fDiv(), pzRefNbf = c.fRef();
        ASSERT_TRUE(pzDiv && pzRefNbf);
        auto pzRef = Ref(z, pzRefNbf);
        PatchPtr p(KitSsi2SurfacePatch::Create(Copy(pzDiv)));
        double adR[4];
        vuq::KitSsi2Util::GetSurfParamRange(pzDiv.get(), adR);
        if (c.bClosedU)
            p->SubdivideInDir(z, pzRef.get(), 0, 0.5 * (adR[0] + adR[2]));
        p->Subdivide(z, pzRef.get(), false);

        const std::vector<const KitSsi2SurfacePatch*> vLeaf = Leaves(p.get());
        ASSERT_GT(vLeaf.size(), 1u);
        double dArea = 0.0;
        int nKnown = 0;
        for (const KitSsi2SurfacePatch* q : vLeaf) {
            double adL[4];
            vuq::KitSsi2Util::GetSurfParamRange(q->m_pzNbf, adL);
            dArea += (adL[2] - adL[0]) * (adL[3] - adL[1]);
            EXPECT_TRUE(q->m_bSubdivided);
            EXPECT_LE(q->m_iDepth, KitSsi2SurfacePatch::kMaxDepth);
            bool bOn = q->m_bHasDiagonal;
            for (int b = 0; b < 4; ++b)
                bOn = bOn || q->m_aeBoundaryClass[b] == vuq::CC_ON;
            if (bOn)
                ++nKnown;
            for (int k = 0; k < 4; ++k) {
                const KitSsi2VertexPtr& pzVtx = q->m_apzCornerVtx[k];
                ASSERT_FALSE(pzVtx.IsNull());
                const KitSsi2Uv zUv = vuq::KitSsi2Util::GetNbfCornerUv(q->m_pzNbf, k);
                EXPECT_NEAR(zUv[0], pzVtx->m_adUvDiv[0], 1e-12);
                EXPECT_NEAR(zUv[1], pzVtx->m_adUvDiv[1], 1e-12);
                const double dDist = ssi2test::DistTo(pzRefNbf.get(), ssi2test::At(pzDiv.get(), zUv[0], zUv[1]));
                EXPECT_EQ(dDist < z.m_dTol, pzVtx->m_iClass == vuq::KitSsi2Vertex::PC_ON) << dDist;
            }
        }
        const double dTotal = (adR[2] - adR[0]) * (adR[3] - adR[1]);
        EXPECT_NEAR(dTotal, dArea, 1e-12 * dTotal);
        EXPECT_GT(nKnown, 0);
        // Points off every split line: exactly one leaf holds each.
        for (int i = 0; i < 23; ++i)
            for (int j = 0; j < 23; ++j) {
                const double u = adR[0] + (adR[2] - adR[0]) * (i + 0.5137) / 23.0;
                const double v = adR[1] + (adR[3] - adR[1]) * (j + 0.4713) / 23.0;
                int n = 0;
                for (const KitSsi2SurfacePatch* q : vLeaf) {
                    double adL[4];
                    vuq::KitSsi2Util::GetSurfParamRange(q->m_pzNbf, adL);
                    if (u > adL[0] && u < adL[2] && v > adL[1] && v < adL[3])
                        ++n;
                }
                EXPECT_EQ(1, n) << u << " " << v;
            }
        p.reset();
    }
}

} // namespace
