// Face meshes follow edits: after the bore of a drilled plate is removed and
// the gap filled, the plate's volume from its meshes is the solid block's,
// without dropping any mesh by hand; the faces the removal left alone keep
// the meshes they had.
#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

class MeshesAfterRemovalTest : public axtest::BrepBodyFixture {
protected:
    double Volume()
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(MESH_TOL, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &d, nullptr));
        return d;
    }
    std::map<AX_ELEMENT*, AX_MESH*> Meshes()
    {
        std::map<AX_ELEMENT*, AX_MESH*> m;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
            AX_MESH* pzMesh = nullptr;
            EXPECT_EQ(0, ax_GetFaceMesh(pzFace, &pzMesh));
            m[pzFace] = pzMesh;
        }
        return m;
    }
    static constexpr double MESH_TOL[2] = {0.001, 2.0};
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(MeshesAfterRemovalTest, TheFilledPlateMeasuresAsTheSolidBlock)
{
    const double r = 0.3;
    m_pzBody = NewBody();
    AX_ELEMENT* pzBore = rmdrill::DrilledPlateBuilder(m_pzBody).Build(r);
    ASSERT_NE(nullptr, pzBore);
    EXPECT_NEAR(4.0 - M_PI * r * r, Volume(), 2e-3);
    const std::map<AX_ELEMENT*, AX_MESH*> mBefore = Meshes();

    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_RemoveFacesWithFix(adTol, 1, &pzBore, 0));
    }
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(4.0, Volume(), 1e-6);

    // The four sides were not touched: their meshes stand; a second
    // preparation of each makes nothing.
    int nKept = 0;
    for (const auto& [pzFace, pzMesh] : Meshes()) {
        const auto it = mBefore.find(pzFace);
        if (it == mBefore.end() || it->second != pzMesh)
            continue;
        ++nKept;
        int bMade = -1;
        EXPECT_EQ(0, ax_PrepareMeshForFace(MESH_TOL, pzFace, &bMade));
        EXPECT_EQ(0, bMade);
    }
    EXPECT_EQ(4, nKept);
}

} // namespace
