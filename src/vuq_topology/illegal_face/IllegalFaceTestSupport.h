// Test support of the illegal-face repairs: plane faces (x = 10 u,
// y = 10 v) whose loops touch themselves or are cut to a hole, and the
// body's archive bytes.
//
//   NewRings(points, ends, uses)  one line edge per (from, to) pair; with
//                                 uses the loops are given as edge uses.
//   NewFigureEight()  two counter-clockwise lobes meeting at (5, 5).
//   NewCutToHole()    the square with its hole joined to it by a cut.
//   NewSquare()       the plain square.
//   Archive()         the body's archive bytes.
//   FaceExists(face)  the handle still names a face of its id.
//   LoopSizes(face)   the UV-curve count of each loop of the face.
#ifndef ILLEGAL_FACE_TEST_SUPPORT_H
#define ILLEGAL_FACE_TEST_SUPPORT_H

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_assembly/KxmBody.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace illegaltest {

class IllegalFaceFixture : public looptest::LoopFaceFixture {
protected:
    // Each ring a list of (from, to) vertex pairs, one line edge each, used
    // forwards; with vvUse the loops are given as edge uses instead.
    void NewRings(const std::vector<uvtest::P3>& v, const std::vector<std::array<int, 2>>& vEnd,
                  const std::vector<std::vector<uvtest::EdgeUse>>& vvUse)
    {
        std::vector<uvtest::EdgeDef> vEdge;
        for (const auto& a : vEnd)
            vEdge.push_back({a[0], a[1], uvtest::Line(v[static_cast<size_t>(a[0])], v[static_cast<size_t>(a[1])])});
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 1, 1e-9));
        m_pzBody = NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), v, vEdge, vvUse);
        if (!vvUse.empty()) {
            ASSERT_EQ(0, ax_stfcpu(m_pFace));
        }
    }
    // Two counter-clockwise lobes meeting at (5, 5).
    void NewFigureEight()
    {
        NewRings({{5, 5, 0}, {1, 9, 0}, {1, 1, 0}, {9, 1, 0}, {9, 9, 0}},
                 {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}});
    }
    // The square (0, 0) .. (10, 10) (edges 0 to 3) and the clockwise hole
    // (2.5, 2.5) .. (7.5, 7.5) (edges 4 to 7) in one loop, joined by the
    // cut (edge 8) from the corner (0, 0).
    void NewCutToHole()
    {
        NewRings({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {2.5, 2.5, 0}, {2.5, 7.5, 0}, {7.5, 7.5, 0},
                  {7.5, 2.5, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}},
                 {{{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, -1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {8, 1}}});
    }
    void NewSquare()
    {
        NewRings({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    axtest::BrepArchiveBytes Archive()
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(m_pzBody, &pzKxmBody));
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
    }
    static bool FaceExists(AX_ELEMENT* pzFace)
    {
        int32_t iId = 0;
        AX_ELEMENT* p = nullptr;
        return ax_getidx(pzFace, &iId) == 0 && ax_cmoxid(iId, &p) == 0 && p == pzFace;
    }
    static std::vector<size_t> LoopSizes(AX_ELEMENT* pzFace)
    {
        std::vector<size_t> v;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            v.push_back(axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC).size());
        return v;
    }

    _AX_BODY* m_pzBody = nullptr;
};

} // namespace illegaltest

#endif
