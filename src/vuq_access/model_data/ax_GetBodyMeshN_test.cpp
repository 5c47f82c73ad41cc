// A body whose B-rep comp rep holds several polygon volumes hands them out
// as one mesh: combined once into a mesh volume that takes their place.
#include "vuq_access/model_data/ax_BodyData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_polygon/PolygonVolumeTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using mox::KxmSmartPtr;

// Adds to the common fixture a way to list a body's polygon volumes, so that the tests can see
// both what ax_GetBodyMeshN returns and what it leaves in the comp rep.
class BodyMeshNTest : public axtest::AccessFixture {
protected:
    // The raw pointers serve for counting and comparing identities; the smart pointers behind them
    // end with this call, so use the result while the comp rep still holds the volumes.
    std::vector<mox::KxmPolygonVolume*> Volumes(_AX_BODY* pzBody) const
    {
        std::vector<KxmSmartPtr<mox::KxmElement>> v;
        mox::MogGetCompRepAllPolygonVolume(RepOf(pzBody), &v);
        std::vector<mox::KxmPolygonVolume*> vp;
        for (const auto& pz : v)
            vp.push_back(static_cast<mox::KxmPolygonVolume*>(pz.Get()));
        return vp;
    }
};

TEST_F(BodyMeshNTest, SeveralVolumesAreCombinedOnceIntoOneMesh)
{
    _AX_BODY* pzBody = MakeBody();
    // The two volumes number their vertices differently: the polygon here uses 1 to 4, the mesh
    // polygon below 0 to 2.
    polytest::AddDefaultVolume(RepOf(pzBody), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{{1, 2, 3, 4}}}, {{1}},
                               {{2, -1, -1}});
    polytest::AddMeshVolume(RepOf(pzBody), {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}, {{{{0, 1, 2}}, {3, 1, 1, 0, 4}}});
    ASSERT_EQ(2u, Volumes(pzBody).size());

    mox::KxmPolygonVolume* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzMesh));
    ASSERT_NE(nullptr, pzMesh);
    EXPECT_EQ((std::vector<mox::KxmPolygonVolume*>{pzMesh}), Volumes(pzBody)) << "it replaced both";
    const mox::KxmMeshNPolygonSet* pzSet = pzMesh->GetMeshNPolygonSet();
    ASSERT_NE(nullptr, pzSet);
    // 4 vertices of the first volume and 3 of the second, without merging.
    EXPECT_EQ(7, pzSet->GetVertexCount());
    ASSERT_EQ(2, pzSet->GetPolygonCount());
    EXPECT_EQ(2, pzSet->GetPolygonArray()[0].aiAttr[0]);
    EXPECT_EQ(3, pzSet->GetPolygonArray()[1].aiAttr[0]);
    EXPECT_EQ(100 + 100, pzSet->GetPolygonArray()[1].aiAttr[4]);

    mox::KxmPolygonVolume* pzAgain = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(pzBody, &pzAgain));
    EXPECT_EQ(pzMesh, pzAgain) << "found, not combined again";
}

TEST_F(BodyMeshNTest, VolumesWithoutSetsCannotBeCombined)
{
    _AX_BODY* pzBody = MakeBody();
    // Volumes made this way have no polygon set to combine.
    mox::MogCreatePolygonVolume(RepOf(pzBody));
    mox::MogCreatePolygonVolume(RepOf(pzBody));
    QrvErrorLogScope log;
    mox::KxmPolygonVolume* pzMesh = nullptr;
    EXPECT_EQ(99, ax_GetBodyMeshN(pzBody, &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
    EXPECT_TRUE(log.Has(nullptr, "!pzCombinedPolygonVolume.IsNull()"));
    // The failed attempt must leave both volumes in place.
    EXPECT_EQ(2u, Volumes(pzBody).size());
}

} // namespace
