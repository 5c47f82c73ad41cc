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
#ifndef SIMPLE_STEP_TEST_SUPPORT_H
#define SIMPLE_STEP_TEST_SUPPORT_H

#include "vuq_simplify/fillet_recognition/ChamferBlockTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <set>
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

} // namespace steptest

#endif
