// Test support of simple-step recognition: prisms of planar faces built
// with the B-rep builder (chamfertest::ChamferBlockFixture::BuildPrism and
// BuildPolyhedron), each in a body of its own.
//
//   BuildSteppedBlock()  the (y, z) profile (0,0) (12,0) (12,5) (4,5) (4,7)
//                        (0,7) swept along x over [0, 10]: faces 0 and 1
//                        the caps, 2 bottom, 3 right wall (y = 12, height
//                        5), 4 lower tread (z = 5, width 8), 5 riser (y = 4,
//                        height 2), 6 upper tread (z = 7, width 4), 7 left
//                        wall (y = 0, height 7). With a height limit of 3
//                        only the riser is narrow; the left wall, far side
//                        of the upper tread, lies 4 from the riser, the
//                        right wall 8: the upper tread goes with the riser.
//   BuildSteppedBlockShuffled() the same solid through BuildPolyhedron with
//                        its faces created in another order (kShuffle).
//   BuildPlainBox()      the box [0, 10] x [0, 12] x [0, 7].
//   BuildBossOnPlate()   the plate [0, 10]^2 x [0, 5] with the square boss
//                        [3, 7]^2 x [5, 6] (or [lo, hi]^2 x [5, top]) on
//                        its top: faces 0 bottom, 1
//                        plate top (with the boss's foot as inner loop), 2-5
//                        plate sides, 6-9 boss walls (a closed ring of
//                        slivers 4 long, 1 high), 10 boss top.
//   BuildPocketInBoss()  the same plate with the boss [2, 8]^2 x [5, 6]
//                        whose top holds the pocket [3, 7]^2 down to z = 5:
//                        faces 0 bottom, 1 plate top, 2-5 plate sides, 6-9
//                        boss walls, 10 boss top (the pocket's mouth as
//                        inner loop), 11-14 pocket walls, 15 pocket floor
//                        at the level of the plate top.
//   StepAttrFixture      the shared step fixtures (StepFixturesTestSupport.h)
//                        with the model's attribute id table, and the step
//                        attributes of a built body as sets of its face
//                        indices.
//   BuildPolyhedronWithLoops(points, faces) as BuildPolyhedron, each face a
//                        list of loops (the first outer, counter-clockwise
//                        seen from outside; inner loops clockwise).
#ifndef SIMPLE_STEP_TEST_SUPPORT_H
#define SIMPLE_STEP_TEST_SUPPORT_H

#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_CombineStepAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace steptest {

class SimpleStepFixture : public chamfertest::ChamferBlockFixture {
protected:
    static constexpr double kLimit = 3.0;

    axtest::BrepHandles BuildSteppedBlock()
    {
        return BuildPrism({{0, 0}, {12, 0}, {12, 5}, {4, 5}, {4, 7}, {0, 7}}, 10.0);
    }

    // Faces of the shuffled block, by the index the prism gives them.
    static constexpr int kShuffle[8] = {5, 2, 7, 0, 4, 6, 1, 3};

    axtest::BrepHandles BuildSteppedBlockShuffled()
    {
        // Corners i (x = 0) and 6 + i (x = 10) over the profile points.
        const double aProfile[6][2] = {{0, 0}, {12, 0}, {12, 5}, {4, 5}, {4, 7}, {0, 7}};
        std::vector<axtest::BrepPoint3> vPoint;
        for (double x : {0.0, 10.0})
            for (const auto& p : aProfile)
                vPoint.push_back({x, p[0], p[1]});
        std::vector<std::vector<int>> vvPrism = {{5, 4, 3, 2, 1, 0}, {6, 7, 8, 9, 10, 11}};
        for (int i = 0; i < 6; ++i) {
            const int j = (i + 1) % 6;
            vvPrism.push_back({i, j, 6 + j, 6 + i});
        }
        std::vector<std::vector<int>> vvFace;
        for (int i : kShuffle)
            vvFace.push_back(vvPrism[static_cast<size_t>(i)]);
        return BuildPolyhedron(vPoint, vvFace);
    }

    axtest::BrepHandles BuildPlainBox() { return BuildPrism({{0, 0}, {12, 0}, {12, 7}, {0, 7}}, 10.0); }

    axtest::BrepHandles BuildPolyhedronWithLoops(const std::vector<axtest::BrepPoint3>& vPoint,
                                                 const std::vector<std::vector<std::vector<int>>>& vvvFace)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<AX_ELEMENT*> vVertex;
        for (const axtest::BrepPoint3& p : vPoint)
            vVertex.push_back(b.AddVertex(p));
        std::map<std::pair<int, int>, AX_ELEMENT*> mEdge;
        auto uses = [&](const std::vector<int>& vCorner) {
            std::vector<axtest::BrepEdgeUse> vUse;
            for (size_t i = 0; i < vCorner.size(); ++i) {
                const int a = vCorner[i], c = vCorner[(i + 1) % vCorner.size()];
                const auto it = mEdge.find({c, a});
                if (it != mEdge.end()) {
                    vUse.push_back({it->second, -1});
                } else {
                    AX_ELEMENT* pEdge = b.AddLineEdge(vVertex[static_cast<size_t>(a)], vVertex[static_cast<size_t>(c)]);
                    mEdge[{a, c}] = pEdge;
                    vUse.push_back({pEdge, 1});
                }
            }
            return vUse;
        };
        std::vector<std::vector<std::vector<axtest::BrepEdgeUse>>> vvvUse;
        for (const auto& vvLoop : vvvFace) {
            std::vector<std::vector<axtest::BrepEdgeUse>> vv;
            for (const auto& vLoop : vvLoop)
                vv.push_back(uses(vLoop));
            vvvUse.push_back(vv);
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        for (const auto& vv : vvvUse) {
            AX_ELEMENT* pFace = b.AddPlanarFace(pShell, vv[0]);
            for (size_t i = 1; i < vv.size(); ++i)
                b.AddLoop(pFace, vv[i], 1);
        }
        return b.Handles();
    }

    // Corner indices 0-3 plate bottom, 4-7 plate top, 8-11 boss foot, 12-15
    // boss top, 16-19 pocket mouth, 20-23 pocket floor.
    static void AddSquare(std::vector<axtest::BrepPoint3>* pv, double lo, double hi, double z)
    {
        pv->insert(pv->end(), {{lo, lo, z}, {hi, lo, z}, {hi, hi, z}, {lo, hi, z}});
    }
    // The four walls from square a (below) to square c (above), outward for
    // a boss, inward for a pocket (bInward: the squares given the other way).
    static void AddWalls(std::vector<std::vector<std::vector<int>>>* pv, int a, int c, bool bInward)
    {
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            if (bInward)
                pv->push_back({{a + j, a + i, c + i, c + j}});
            else
                pv->push_back({{a + i, a + j, c + j, c + i}});
        }
    }

    axtest::BrepHandles BuildBossOnPlate(double dLo = 3, double dHi = 7, double dTop = 6)
    {
        std::vector<axtest::BrepPoint3> vPoint;
        AddSquare(&vPoint, 0, 10, 0);
        AddSquare(&vPoint, 0, 10, 5);
        AddSquare(&vPoint, dLo, dHi, 5);
        AddSquare(&vPoint, dLo, dHi, dTop);
        std::vector<std::vector<std::vector<int>>> vvv = {{{0, 3, 2, 1}}, {{4, 5, 6, 7}, {8, 11, 10, 9}}};
        AddWalls(&vvv, 0, 4, false);
        AddWalls(&vvv, 8, 12, false);
        vvv.push_back({{12, 13, 14, 15}});
        return BuildPolyhedronWithLoops(vPoint, vvv);
    }

    axtest::BrepHandles BuildPocketInBoss()
    {
        std::vector<axtest::BrepPoint3> vPoint;
        AddSquare(&vPoint, 0, 10, 0);
        AddSquare(&vPoint, 0, 10, 5);
        AddSquare(&vPoint, 2, 8, 5);
        AddSquare(&vPoint, 2, 8, 6);
        AddSquare(&vPoint, 3, 7, 6);
        AddSquare(&vPoint, 3, 7, 5);
        std::vector<std::vector<std::vector<int>>> vvv = {{{0, 3, 2, 1}}, {{4, 5, 6, 7}, {8, 11, 10, 9}}};
        AddWalls(&vvv, 0, 4, false);
        AddWalls(&vvv, 8, 12, false);
        vvv.push_back({{12, 13, 14, 15}, {16, 19, 18, 17}});
        AddWalls(&vvv, 20, 16, true);
        vvv.push_back({{20, 21, 22, 23}});
        return BuildPolyhedronWithLoops(vPoint, vvv);
    }

    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    std::vector<AX_ELEMENT*> AttrsOfType(int iType) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iType, &n, &apz));
        return st_Take(n, apz);
    }

    // The faces of each step, as sets of face indices.
    std::vector<std::set<int>> StepFaceIndices(const axtest::BrepHandles& z) const
    {
        std::vector<std::set<int>> v;
        for (AX_ELEMENT* pzAttr : AttrsOfType(AX_SP_STEP)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, sp_GetInfoStepAttr(pzAttr, &n, &apz));
            std::set<int> s;
            for (AX_ELEMENT* pzFace : st_Take(n, apz))
                for (size_t i = 0; i < z.vFace.size(); ++i)
                    if (z.vFace[i] == pzFace)
                        s.insert(static_cast<int>(i));
            v.push_back(s);
        }
        return v;
    }
};

class StepAttrFixture : public StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        StepFixture::TearDown();
    }

    static std::vector<AX_ELEMENT*> Attrs(_AX_BODY* pzBody, int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(pzBody), iType, &n, &apz));
        return st_Take(n, apz);
    }

    // Indices of the faces among the body's faces.
    static std::set<int> IndicesOf(const BuiltBody& z, const std::vector<AX_ELEMENT*>& vFace)
    {
        std::set<int> s;
        for (AX_ELEMENT* pzFace : vFace)
            for (size_t i = 0; i < z.vFace.size(); ++i)
                if (z.vFace[i] == pzFace)
                    s.insert(static_cast<int>(i));
        return s;
    }

    static std::vector<std::set<int>> Steps(const BuiltBody& z)
    {
        std::vector<std::set<int>> v;
        for (AX_ELEMENT* pzAttr : Attrs(z.pzBody, AX_SP_STEP)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, sp_GetInfoStepAttr(pzAttr, &n, &apz));
            v.push_back(IndicesOf(z, st_Take(n, apz)));
        }
        return v;
    }
};

} // namespace steptest

#endif
