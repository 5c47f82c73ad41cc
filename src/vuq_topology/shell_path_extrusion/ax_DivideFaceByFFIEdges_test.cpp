// Division of a face by the face-face intersection edges registered on it:
// the edges are cleaned with the face's own (copies merged, crossings split
// on request, hairpins broken at their tips), the pieces cover the face and
// take no intersection edges with them, and a failed division leaves the
// face and its list as they were.
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"

#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using spetest::DivisionFixture;
using spetest::P3;

class FFIEdgeDivisionTest : public DivisionFixture {
protected:
    void Register(AX_ELEMENT* pzFace, const std::vector<int>& viEdge)
    {
        std::vector<AX_ELEMENT*> v;
        for (int i : viEdge)
            v.push_back(m_vEdge[i]);
        ASSERT_EQ(0, ax_AddFaceFFIEdge(pzFace, static_cast<int>(v.size()), v.data()));
    }
    static std::vector<int> FFIEdgeIds(AX_ELEMENT* pzFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceFFIEdge(pzFace, &n, &apz));
        std::vector<int> v;
        for (int i = 0; i < n; ++i)
            v.push_back(IdOf(apz[i]));
        void* pv = apz;
        ax_free(&pv);
        std::sort(v.begin(), v.end());
        return v;
    }
    bool HasVertexAt(const P3& p) const
    {
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
            double ad[3];
            EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, ad));
            if (std::hypot(ad[0] - p[0], ad[1] - p[1], ad[2] - p[2]) < 1e-3)
                return true;
        }
        return false;
    }
};

TEST_F(FFIEdgeDivisionTest, PiecesCoverTheFaceAndLeaveNoIntersectionEdges)
{
    const struct {
        const char* acName;
        std::vector<int> viFFI;
        bool bResolve;
        std::vector<double> vdArea;  // of the pieces, in result order
        std::vector<int> viDividing;  // the edges left dividing the face
    } azCase[] = {
        {"Diagonal", {8}, false, {50, 50}, {8}},
        {"HoleEdges", {4, 5, 6, 7}, false, {16, 84}, {4, 5, 6, 7}},
        // The copy of side 0 is merged into it (the lower id survives).
        {"DiagonalAndACopyOfASide", {8, 11}, false, {50, 50}, {8}},
        // Split at their crossing (5, 5) into four halves.
        {"CrossingDiagonalsResolved", {8, 10}, true, {25, 25, 25, 25}, {}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewSquare();
        AX_ELEMENT* pzFace = m_vFace[0];
        Register(pzFace, c.viFFI);
        const int32_t iCopyId = IdOf(m_vEdge[11]);
        bool bDivided = false;
        std::vector<AX_ELEMENT*> vFace;
        ASSERT_EQ(0, ax_DivideFaceByFFIEdges(&pzFace, c.bResolve, &bDivided, &vFace));
        EXPECT_TRUE(bDivided);
        EXPECT_EQ(nullptr, pzFace);
        ASSERT_EQ(c.vdArea.size(), vFace.size());
        double dSum = 0.0;
        for (size_t i = 0; i < vFace.size(); ++i) {
            const double d = Area(vFace[i]);
            EXPECT_NEAR(c.vdArea[i], d, 1e-6) << i;
            dSum += d;
            ExpectCleanFace(vFace[i], true);
            EXPECT_TRUE(FFIEdgeIds(vFace[i]).empty()) << i;
        }
        EXPECT_NEAR(100.0, dSum, 1e-6);
        if (c.viFFI == std::vector<int>{8, 11}) {
            AX_ELEMENT* pzCopy = nullptr;
            EXPECT_TRUE(ax_ckegid(iCopyId, &pzCopy) != 0 || pzCopy == nullptr);
        }
        if (!c.viDividing.empty())
            ExpectEdgeUses(vFace, {0, 1, 2, 3}, c.viDividing);
        EXPECT_EQ(c.bResolve, HasVertexAt(P3{5, 5, 0}));
    }
}

// Without the resolve flag crossing intersection edges stay whole.
TEST_F(FFIEdgeDivisionTest, CrossingEdgesAreSplitOnlyOnRequest)
{
    NewSquare();
    AX_ELEMENT* pzFace = m_vFace[0];
    Register(pzFace, {8, 10});
    ASSERT_EQ(0, ax_DivideFaceByFFIEdges(&pzFace, false, nullptr, nullptr));
    EXPECT_FALSE(HasVertexAt(P3{5, 5, 0}));
    AX_ELEMENT* pz = nullptr;
    for (int i : {8, 10})
        EXPECT_EQ(0, ax_ckegid(IdOf(m_vEdge[i]), &pz)) << i;
}

// The hairpin is broken at its tip; its two halves coincide and merge, so
// one edge runs from corner 0 to the tip and back inside the face.
TEST_F(FFIEdgeDivisionTest, AHairpinIsBrokenAtItsTip)
{
    NewSquare();
    AX_ELEMENT* pzFace = m_vFace[0];
    Register(pzFace, {12});
    std::vector<AX_ELEMENT*> vFace;
    ASSERT_EQ(0, ax_DivideFaceByFFIEdges(&pzFace, false, nullptr, &vFace));
    EXPECT_TRUE(HasVertexAt(P3{5, 5, 0}));
    ASSERT_EQ(std::vector<AX_ELEMENT*>{m_vFace[0]}, vFace);
    const auto vvLoop = LoopsOf(m_vFace[0]);
    ASSERT_EQ(1u, vvLoop.size());
    EXPECT_EQ(6u, vvLoop[0].size());
    EXPECT_NEAR(100.0, Area(m_vFace[0]), 1e-6);
}

TEST_F(FFIEdgeDivisionTest, AFaceWithoutIntersectionEdgesStays)
{
    NewSquare();
    AX_ELEMENT* pzFace = m_vFace[0];
    bool bDivided = true;
    std::vector<AX_ELEMENT*> vFace = {nullptr};
    ASSERT_EQ(0, ax_DivideFaceByFFIEdges(&pzFace, true, &bDivided, &vFace));
    EXPECT_FALSE(bDivided);
    EXPECT_EQ(m_vFace[0], pzFace);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{nullptr}, vFace);
    EXPECT_EQ((std::vector<std::vector<int>>{{1, 2, 3, 4}}), LoopsOf(pzFace));
}

// A boundary UV curve without a sense makes the division fail: the face,
// its loops and its list of intersection edges are as they were.
TEST_F(FFIEdgeDivisionTest, AFailedDivisionKeepsTheFaceAndItsList)
{
    NewSquare(true);
    AX_ELEMENT* pzFace = m_vFace[0];
    Register(pzFace, {8});
    const std::vector<int> viFFIBefore = FFIEdgeIds(pzFace);
    const auto vvLoopBefore = LoopsOf(pzFace);
    bool bDivided = true;
    std::vector<AX_ELEMENT*> vFace = {nullptr};
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_DivideFaceByFFIEdges(&pzFace, false, &bDivided, &vFace));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "ax_DivideFaceByEdges (Face(1))"));
    EXPECT_FALSE(bDivided);
    EXPECT_EQ(m_vFace[0], pzFace);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{nullptr}, vFace);
    EXPECT_EQ(vvLoopBefore, LoopsOf(m_vFace[0]));
    EXPECT_EQ(viFFIBefore, FFIEdgeIds(m_vFace[0]));
}

TEST_F(FFIEdgeDivisionTest, ANullFaceAddressIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_DivideFaceByFFIEdges(nullptr, false, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "ppzFace != 0"));
}

} // namespace
