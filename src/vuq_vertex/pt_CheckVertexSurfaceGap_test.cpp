#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;
using Point = std::array<double, 3>;

// Model tolerance 0 is 0.01. The unit cube's corner (1, 1, 1) is vertex 7,
// met by the top (z = 1), right (x = 1) and back (y = 1) faces, whose
// surfaces are the unit squares of their sides.
class CheckVertexSurfaceGapTest : public axtest::BrepBodyFixture {};

TEST_F(CheckVertexSurfaceGapTest, StoredAndCandidateGapsOverTheCornerFaces)
{
    const struct {
        const char* acName;
        Point zVertex;     // where the corner is moved before the check
        Point zCandidate;
        int bExtend;
        double dStoredSum, dStoredMax, dCandidateSum, dCandidateMax;
    } aCase[] = {
        {"on all three planes", {1, 1, 1}, {1, 1, 1}, 0, 0, 0, 0, 0},
        // Beyond the right face: 0.03 off its plane, and 0.03 beyond the
        // x boundary of the other two, which their extensions take away.
        {"beyond the corner", {1, 1, 1}, {1.03, 1, 1}, 0, 0, 0, 0.09, 0.03},
        {"beyond the corner, extended", {1, 1, 1}, {1.03, 1, 1}, 1, 0, 0, 0.03, 0.03},
        // Distances below model tolerance 0 are not worth an extension.
        {"just beyond, extended", {1, 1, 1}, {1.005, 1, 1}, 1, 0, 0, 0.015, 0.005},
        // The stored gaps are those of the moved corner: 0.02 off the top
        // plane and 0.02 beyond the top edges of the side squares.
        {"moved corner, candidate back", {1, 1, 1.02}, {1, 1, 1}, 0, 0.06, 0.02, 0, 0},
        {"moved corner, candidate there", {1, 1, 1.02}, {1, 1, 1.02}, 1, 0.06, 0.02, 0.02, 0.02},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        BrepBodyBuilder b(NewBody());
        const BrepHandles zCube = axtest::AddCube(b);
        AX_ELEMENT* pCorner = zCube.vVertex[6];
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pCorner, k.zVertex.data()));
        double adOut[4] = {-1, -1, -1, -1};
        ASSERT_EQ(0, pt_CheckVertexSurfaceGap(pCorner, k.zCandidate.data(), k.bExtend, &adOut[0], &adOut[1],
                                              &adOut[2], &adOut[3]));
        EXPECT_NEAR(k.dStoredSum, adOut[0], 1e-7);
        EXPECT_NEAR(k.dStoredMax, adOut[1], 1e-7);
        EXPECT_NEAR(k.dCandidateSum, adOut[2], 1e-7);
        EXPECT_NEAR(k.dCandidateMax, adOut[3], 1e-7);
        // The first run stored one gap per face at the corner, none elsewhere.
        for (size_t i = 0; i < zCube.vFace.size(); ++i) {
            int bFound = -1;
            ASSERT_EQ(0, ax_GetVertexSurfGap(pCorner, zCube.vFace[i], &bFound, nullptr, nullptr));
            EXPECT_EQ(i == 1 || i == 3 || i == 4 ? 1 : 0, bFound) << "face " << i + 1;
        }
    }
}

TEST_F(CheckVertexSurfaceGapTest, VerticesWithoutFacesGiveZeros)
{
    BrepBodyBuilder b(NewBody());
    AX_ELEMENT* pAlone = b.AddVertex({0, 0, 0});
    AX_ELEMENT* pEnd = b.AddVertex({1, 0, 0});
    AX_ELEMENT* pWire = b.AddVertex({1, 1, 0});
    b.AddLineEdge(pEnd, pWire);
    const double adCandidate[3] = {0.5, 0.5, 0.5};
    for (AX_ELEMENT* pVertex : {pAlone, pWire}) {
        double adOut[4] = {-1, -1, -1, -1};
        ASSERT_EQ(0, pt_CheckVertexSurfaceGap(pVertex, adCandidate, 1, &adOut[0], &adOut[1], &adOut[2], &adOut[3]));
        for (double d : adOut)
            EXPECT_EQ(0.0, d);
    }
    double d = 0.0;
    EXPECT_EQ(1, pt_CheckVertexSurfaceGap(pWire, adCandidate, 0, &d, &d, &d, nullptr));
}

} // namespace
