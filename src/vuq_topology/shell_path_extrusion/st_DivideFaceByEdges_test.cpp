// Division of a face by free edges on its surface: the edges are joined to
// each other and to the boundary first, so that crossing and loose ends
// still divide; edges that become boundary or lie outside the face divide
// nothing, and the pieces cover the face.
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using tjtest::P3;

class DivideFaceByFreeEdgesTest : public spetest::DivisionFixture {
protected:
    // The loop (-8, -8) .. (-5, -5) on the face's plane, outside the face,
    // as four new edges.
    std::vector<AX_ELEMENT*> LoopOutside(AX_ELEMENT* pzFace)
    {
        const std::vector<P3> v = {{-8, -8, 0}, {-5, -8, 0}, {-5, -5, 0}, {-8, -5, 0}};
        std::vector<AX_ELEMENT*> vEdge;
        for (size_t i = 0; i < v.size(); ++i) {
            NW_CURVE* pz = uvtest::Line(v[i], v[(i + 1) % v.size()]);
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, st_CreateEdge(adTol, pzFace, pz, &pzEdge));
            nwFreNbs(&pz);
            vEdge.push_back(pzEdge);
        }
        return vEdge;
    }
    // Temporary groups and edge sequences of the body.
    size_t TemporaryAttributes() const
    {
        size_t n = 0;
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(pz, &iType));
            n += iType == AX_TEMP_ELEMENT_GROUP || iType == AX_EDGE_SEQUENCE ? 1 : 0;
        }
        return n;
    }
};

// Free edges by fixture index: 4 to 7 the hole (3, 3) .. (7, 7), 8 the
// diagonal, 9 the bridge from corner 0 to the hole, 11 a copy of side 0.
TEST_F(DivideFaceByFreeEdgesTest, TheFreeEdgesThatLieInsideDivideTheFace)
{
    const struct {
        const char* acName;
        std::vector<int> viFree;
        bool bOutside;  // with the loop outside the face
        std::vector<double> vdArea;  // of the pieces, ascending
        bool bSlit;  // the spike division added edges of its own
    } azCase[] = {
        {"NoFreeEdge", {}, false, {100}, false},
        {"Diagonal", {8}, false, {50, 50}, false},
        {"ClosedLoopInside", {4, 5, 6, 7}, false, {16, 84}, false},
        // The bridge becomes a slit, which the spike division carries on
        // through the hole to the opposite corner.
        {"LoopBridgedToTheBoundary", {9, 4, 5, 6, 7}, false, {16, 42, 42}, true},
        {"CopyOfASide", {11}, false, {100}, false},
        {"LoopOutside", {}, true, {100}, false},
        {"DiagonalAndLoopOutside", {8}, true, {50, 50}, false},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewSquare();
        AX_ELEMENT* pzFace = m_vFace[0];
        std::vector<AX_ELEMENT*> vFree;
        for (int i : c.viFree)
            vFree.push_back(m_vEdge[i]);
        std::set<int> setOutside;
        if (c.bOutside)
            for (AX_ELEMENT* pz : LoopOutside(pzFace)) {
                vFree.push_back(pz);
                setOutside.insert(IdOf(pz));
            }
        // What the list held before stays first.
        std::vector<AX_ELEMENT*> vResult = {nullptr};
        std::vector<vuq::KtpDirectedEdge> vDirected;
        ASSERT_EQ(0, st_DivideFaceByEdges(adTol, pzFace, vFree, 0, &vResult, &vDirected));
        EXPECT_EQ(0u, TemporaryAttributes());
        ASSERT_FALSE(vResult.empty());
        EXPECT_EQ(nullptr, vResult[0]);
        vResult.erase(vResult.begin());
        ASSERT_EQ(c.vdArea.size(), vResult.size());
        if (vResult.size() == 1) {
            EXPECT_EQ(pzFace, vResult[0]);
        }
        std::vector<double> vdArea;
        for (AX_ELEMENT* pz : vResult) {
            vdArea.push_back(Area(pz));
            ExpectCleanFace(pz, true);
        }
        std::sort(vdArea.begin(), vdArea.end());
        for (size_t i = 0; i < vdArea.size(); ++i)
            EXPECT_NEAR(c.vdArea[i], vdArea[i], 1e-6) << i;

        // The chains are the edges of the pieces and the free edges left
        // out; the spike division's own cuts are no chains.
        std::set<int> setDirected, setInFaces;
        for (const vuq::KtpDirectedEdge& d : vDirected)
            setDirected.insert(IdOf(d.GetEdge()));
        for (AX_ELEMENT* pz : vResult)
            for (const std::vector<int>& vLoop : LoopsOf(pz))
                for (int i : vLoop)
                    setInFaces.insert(std::abs(i));
        if (vResult.size() == 1) {
            // Nothing divided: no chains are handed out.
            EXPECT_TRUE(vDirected.empty());
        } else {
            if (c.bSlit) {
                EXPECT_TRUE(
                    std::includes(setInFaces.begin(), setInFaces.end(), setDirected.begin(), setDirected.end()));
            } else {
                setInFaces.insert(setOutside.begin(), setOutside.end());
                EXPECT_EQ(setInFaces, setDirected);
            }
        }
    }
}

// Seam edges of the face are not handed out as chains: the full cylinder
// cut along the generator at half a turn.
TEST_F(DivideFaceByFreeEdgesTest, TheSeamIsNoChainOfTheDivision)
{
    NewCylinderFace(2, 3);
    AX_ELEMENT* pzFace = m_pFace;
    ASSERT_EQ(0, ax_stfcpu(pzFace));
    AX_ELEMENT* pzSeam = uvtest::UvFaceFixture::m_vEdge.at(1);
    NW_CURVE* pzLine = uvtest::Line({-2, 0, 0}, {-2, 0, 3});
    AX_ELEMENT* pzFree = nullptr;
    ASSERT_EQ(0, st_CreateEdge(adTol, pzFace, pzLine, &pzFree));
    nwFreNbs(&pzLine);
    std::vector<AX_ELEMENT*> vResult;
    std::vector<vuq::KtpDirectedEdge> vDirected;
    ASSERT_EQ(0, st_DivideFaceByEdges(adTol, pzFace, {pzFree}, 0, &vResult, &vDirected));
    ASSERT_EQ(2u, vResult.size());
    const int iSeam = IdOf(pzSeam);
    bool bFree = false;
    for (const vuq::KtpDirectedEdge& d : vDirected) {
        EXPECT_NE(iSeam, IdOf(d.GetEdge()));
        bFree = bFree || IdOf(d.GetEdge()) == IdOf(pzFree);
    }
    EXPECT_TRUE(bFree);
    for (AX_ELEMENT* pz : vResult) {
        ExpectCleanFace(pz, true);
        // Half the side of the cylinder, as far as a coarse mesh tells.
        EXPECT_NEAR(uvtest::PI * 2 * 3, Area(pz), 0.03 * uvtest::PI * 2 * 3);
    }
}

} // namespace
