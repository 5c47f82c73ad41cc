// Test support of the face divisions: planar faces in z = 0 built through
// the kernel's creation functions, and what a divided face must satisfy.
//
//   NewSquare()   the square (0, 0) .. (10, 10) as one face (edges 0 to 3
//                 counter-clockwise), with the free edges of the hole
//                 (3, 3) .. (7, 7) (edges 4 to 7 counter-clockwise), the
//                 diagonal 8 from corner 0 to corner 2 and the bridge 9
//                 from corner 0 to the hole's corner (3, 3); free edges
//                 too: 10 the other diagonal from corner 1 to corner 3, 11
//                 a copy of side 0, and 12 a hairpin from corner 0 out to
//                 its tip (5, 5) and back.
//   NewTwoSquaresWithDegenerateCorner()  the squares [0, 10] x [0, 10]
//                 and [10, 20] x [0, 10] sharing edge 1 (10, 0) -> (10, 10)
//                 and the degenerate edge 7 at (10, 0), which both loops
//                 use; edge 8 is the left square's diagonal from (0, 0),
//                 edge 9 the right square's from (10, 0).
#ifndef SHELL_PATH_EXTRUSION_TEST_SUPPORT_H
#define SHELL_PATH_EXTRUSION_TEST_SUPPORT_H

#include "vuq_topology/wireframe_faces/WireframeFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/offset_intersection/ax_CheckGapBetweenEdgeAndUv.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace spetest {

using tjtest::P3;

class DivisionFixture : public wftest::WireframeFacesFixture {
protected:
    void NewSquare(bool bUnknownSense = false)
    {
        std::vector<uvtest::EdgeDef> vEdge = SquareEdges();
        const std::vector<P3> v = Corners();
        vEdge.push_back({0, 4, uvtest::Line(v[0], v[4])});
        vEdge.push_back({1, 3, uvtest::Line(v[1], v[3])});
        vEdge.push_back({0, 1, uvtest::Line(v[0], v[1])});
        vEdge.push_back({0, 0, Hairpin()});
        m_pzBody = NewBody(v, vEdge, {{{{{0, 1}, {1, bUnknownSense ? 0 : 1}, {2, 1}, {3, 1}}}}});
    }

    // The quadratic out from the origin towards (10, 10) and back: its tip
    // (5, 5) at parameter 0.5.
    static NW_CURVE* Hairpin()
    {
        const double ad[12] = {0, 0, 0, 1, 10, 10, 0, 1, 0, 0, 0, 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pz));
        return pz;
    }

    void NewTwoSquaresWithDegenerateCorner()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}};
        const std::vector<uvtest::EdgeDef> vEdge = {
            {0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])},
            {3, 0, Line(v[3], v[0])}, {1, 4, Line(v[1], v[4])}, {4, 5, Line(v[4], v[5])},
            {5, 2, Line(v[5], v[2])}, {1, 1, Line(v[1], v[1]), true}, {0, 2, Line(v[0], v[2])},
            {1, 5, Line(v[1], v[5])}};
        m_pzBody = NewFaces(geotest::Plane({-10, -10, 0}, {40, 0, 0}, {0, 40, 0}).release(), v, vEdge,
                            {{{{0, 1}, {7, 1}, {1, 1}, {2, 1}, {3, 1}}}, {{{4, 1}, {5, 1}, {6, 1}, {1, -1}, {7, 1}}}});
    }

    static void SetDegenerate(AX_ELEMENT* pzEdge)
    {
        axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->SetDegenerateForVuqInternalUse(1);
    }

    // A loop as signed edge ids (negative against the edge), turned to
    // start at its smallest id, as LoopsOf gives them.
    static std::vector<int> Rotated(std::vector<int> v)
    {
        std::rotate(v.begin(), std::min_element(v.begin(), v.end(), [](int a, int b) {
                                   return std::abs(a) < std::abs(b);
                               }),
                    v.end());
        return v;
    }

    static std::vector<int> FaceIdsUsing(AX_ELEMENT* pzEdge)
    {
        std::vector<int> v;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pzFace));
            v.push_back(IdOf(pzFace));
        }
        std::sort(v.begin(), v.end());
        return v;
    }

    // The UV curves made from the edges close up, lie on their edges, the
    // first loop runs counter-clockwise and the others clockwise, and
    // (with bSelfIntersection) no loop crosses or touches itself.
    static void ExpectCleanFace(AX_ELEMENT* pzFace, bool bSelfIntersection)
    {
        ASSERT_EQ(0, ax_stfcpu(pzFace));
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
        ASSERT_FALSE(vLoop.empty());
        for (size_t l = 0; l < vLoop.size(); ++l) {
            const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(vLoop[l], AX_LIST_LOOP_UVC);
            ASSERT_FALSE(vUvc.empty());
            std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vEnds;
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzEdge = nullptr;
                int iDir = 0;
                ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
                vEnds.push_back(iDir == -1 ? std::make_pair(pzEnd, pzStart) : std::make_pair(pzStart, pzEnd));
                int bGap = 1;
                EXPECT_EQ(0, ax_CheckGapBetweenEdgeAndUv(pzUvc, 0.01, &bGap, nullptr, nullptr, nullptr));
                EXPECT_EQ(0, bGap) << IdOf(pzEdge);
            }
            for (size_t i = 0; i < vEnds.size(); ++i)
                EXPECT_EQ(vEnds[i].second, vEnds[(i + 1) % vEnds.size()].first) << "loop " << l << " at " << i;
            double dArea = 0.0;
            EXPECT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, vLoop[l], &dArea));
            EXPECT_EQ(l == 0, dArea > 0.0) << "loop " << l << " area " << dArea;
            if (bSelfIntersection) {
                AxUvcPairList vPair;
                AxIntNumList vNum;
                AxIntParamList vParam;
                int bError = 1;
                EXPECT_EQ(0, ax_CheckLoopSelfIntersect(0, 0, 0, vLoop[l], 0.01, 0.01, &vPair, &vNum, &vParam, &bError));
                EXPECT_EQ(0, bError) << "loop " << l;
            }
        }
    }

    // Over all loops of the faces, each boundary edge (by fixture index)
    // is used once along itself and each dividing edge once each way.
    void ExpectEdgeUses(const std::vector<AX_ELEMENT*>& vFace, const std::vector<int>& viBoundary,
                        const std::vector<int>& viDividing) const
    {
        std::map<int, std::pair<int, int>> zUses;  // edge id -> (along, against)
        for (AX_ELEMENT* pzFace : vFace)
            for (const std::vector<int>& vLoop : LoopsOf(pzFace))
                for (int i : vLoop)
                    (i > 0 ? zUses[i].first : zUses[-i].second) += 1;
        std::map<int, std::pair<int, int>> zExpected;
        for (int i : viBoundary)
            zExpected[IdOf(m_vEdge[i])] = {1, 0};
        for (int i : viDividing)
            zExpected[IdOf(m_vEdge[i])] = {1, 1};
        EXPECT_EQ(zExpected, zUses);
    }
};

// The squares [0, 10] x [0, 10] (left, face 0) and [10, 20] x [0, 10]
// (right, face 1) share edge 1 from (10, 0) to (10, 10); corners 0 to 3 are
// the left square's counter-clockwise from the origin.
class TwoSquaresFixture : public DivisionFixture {
protected:
    void NewTwoSquares()
    {
        const std::vector<P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, uvtest::Line(v[0], v[1])}, {1, 2, uvtest::Line(v[1], v[2])}, {2, 3, uvtest::Line(v[2], v[3])},
                                      {3, 0, uvtest::Line(v[3], v[0])}, {1, 4, uvtest::Line(v[1], v[4])}, {4, 5, uvtest::Line(v[4], v[5])},
                                      {5, 2, uvtest::Line(v[5], v[2])}};
        m_pzBody = NewBody(v, vEdge, {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}}, {{{{4, 1}, {5, 1}, {6, 1}, {1, -1}}}}});
        for (AX_ELEMENT* pzFace : m_vFace)
            ASSERT_EQ(0, ax_stfcpu(pzFace));
        m_pzShell = ShellOf(m_vFace[0]);
    }

    static AX_ELEMENT* TFaceOf(AX_ELEMENT* pzFace)
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(pzFace, AX_LIST_FACE_TFACE);
        return v.size() == 1 ? v[0] : nullptr;
    }
    static AX_ELEMENT* ShellOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzShell = nullptr;
        if (AX_ELEMENT* pzTFace = TFaceOf(pzFace)) {
            EXPECT_EQ(0, ax_GetTFaceShell(pzTFace, &pzShell));
        }
        return pzShell;
    }
    static int DirectionOf(AX_ELEMENT* pzFace)
    {
        int i = 0;
        if (AX_ELEMENT* pzTFace = TFaceOf(pzFace)) {
            EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &i));
        }
        return i;
    }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
    // The number of edges of the body by their number of face uses.
    std::map<size_t, int> EdgesByUses() const
    {
        std::map<size_t, int> m;
        for (AX_ELEMENT* pzEdge : EdgesOf(m_pzBody))
            ++m[axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC).size()];
        return m;
    }
    // What must not change in a body that a trial left alone.
    struct Snapshot {
        std::vector<int> viFace, viEdge, viVertex, viShell;
        size_t nGroup;  // temporary element groups
        std::vector<std::vector<std::vector<int>>> vvvLoop;
        bool operator==(const Snapshot& o) const
        {
            return viFace == o.viFace && viEdge == o.viEdge && viVertex == o.viVertex && viShell == o.viShell &&
                   nGroup == o.nGroup && vvvLoop == o.vvvLoop;
        }
    };
    Snapshot Take() const
    {
        Snapshot z;
        for (AX_ELEMENT* pz : Faces()) {
            z.viFace.push_back(IdOf(pz));
            z.vvvLoop.push_back(LoopsOf(pz));
        }
        for (AX_ELEMENT* pz : EdgesOf(m_pzBody))
            z.viEdge.push_back(IdOf(pz));
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX))
            z.viVertex.push_back(IdOf(pz));
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL))
            z.viShell.push_back(IdOf(pz));
        z.nGroup = 0;
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(pz, &iType));
            z.nGroup += iType == AX_TEMP_ELEMENT_GROUP ? 1 : 0;
        }
        return z;
    }

    AX_ELEMENT* m_pzShell = nullptr;
};

} // namespace spetest

#endif
