// Test support of the face breaking and wall division of the boss and rib
// removal: prisms of planar faces swept 10 along x (BuildPrism of the
// chamfer block fixture; face 1 the cap at x = 10 whose outer loop runs
// through the polygon's points in order, face 2 + i the side over the
// polygon's edge i), keyed rib attributes on their faces, and the measures
// the tests judge by.
//
//   kTee      the T of the (y, z) plane: the bar [0, 30] x [0, 10] and the
//             stem [10, 20] x [10, 30] (area 500); the stem's sides are
//             faces 5, 6, 7.
//   kDumbbell two bars [0, 30] x [0, 10] and [0, 30] x [20, 30] joined by
//             the stem [10, 20] x [10, 20] (area 700); the stem's walls are
//             faces 5 (y = 20) and 11 (y = 10).
//   kLadder   three such bars at z 0, 20 and 40 joined by two stems (area
//             1100); stem walls faces 5, 19 (lower) and 9, 15 (upper).
//   Build(polygon, holes) the same prism with square-cornered holes through
//             it (each counter-clockwise in (y, z)): face 2 + n + j the
//             walls of the holes in order after the n sides.
//   BuildRibAgainstWall() the block [0, 40] x [0, 10] x [0, 10] with the rib
//             [0, 20] x [0, 4] x [10, 20] on its top whose side y = 0 is one
//             face with the block's front (volume 4800): faces 0 bottom,
//             1 front (y = 0, the L of the block's and the rib's side), 2
//             left (x = 0, an L too), 3 right, 4 back, 5 block top, 6 rib
//             side (y = 4), 7 rib end (x = 20), 8 rib top.
//   BuildRibOnLongWall() the same rib on the block [-30, 40] x [0, 10] x
//             [0, 10] (volume 7800): the front reaches 20 past the rib's
//             end at x = 20 and 30 past its end at x = 0. Faces 0 bottom, 1
//             front, 2 left, 3 right, 4 back, 5 block top, 6 rib side, 7 rib
//             end (x = 20), 8 rib end (x = 0), 9 rib top.
//             (AX_RC_NOT_AVAILABLE): the result cannot be judged yet.
#ifndef REGION_CUT_TEST_SUPPORT_H
#define REGION_CUT_TEST_SUPPORT_H

#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/step_recognition/SimpleStepTestSupport.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_list/KliListType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace regioncuttest {

using chamfertest::Point2;

inline const std::vector<Point2> kTee = { { 0, 0 }, { 30, 0 }, { 30, 10 }, { 20, 10 }, { 20, 30 }, { 10, 30 },
    { 10, 10 }, { 0, 10 } };
inline const std::vector<Point2> kDumbbell = { { 0, 0 }, { 30, 0 }, { 30, 10 }, { 20, 10 }, { 20, 20 }, { 30, 20 },
    { 30, 30 }, { 0, 30 }, { 0, 20 }, { 10, 20 }, { 10, 10 }, { 0, 10 } };
inline const std::vector<Point2> kLadder = { { 0, 0 }, { 30, 0 }, { 30, 10 }, { 20, 10 }, { 20, 20 }, { 30, 20 },
    { 30, 30 }, { 20, 30 }, { 20, 40 }, { 30, 40 }, { 30, 50 }, { 0, 50 }, { 0, 40 }, { 10, 40 }, { 10, 30 },
    { 0, 30 }, { 0, 20 }, { 10, 20 }, { 10, 10 }, { 0, 10 } };

class RegionCutFixture : public steptest::SimpleStepFixture {
protected:
    axtest::BrepHandles Build(const std::vector<Point2>& vPolygon) { return BuildPrism(vPolygon, 10.0); }

    axtest::BrepHandles Build(const std::vector<Point2>& vPolygon, const std::vector<std::vector<Point2>>& vvHole)
    {
        if (vvHole.empty())
            return Build(vPolygon);
        std::vector<axtest::BrepPoint3> vPoint;
        auto Add = [&](const std::vector<Point2>& v) {
            const int iFirst = static_cast<int>(vPoint.size());
            for (double x : { 0.0, 10.0 })
                for (const Point2& p : v)
                    vPoint.push_back({ x, p[0], p[1] });
            return iFirst;
        };
        const int n = static_cast<int>(vPolygon.size());
        const int iOuter = Add(vPolygon);
        std::vector<int> viHole;
        for (const std::vector<Point2>& v : vvHole)
            viHole.push_back(Add(v));
        // Caps: outer loop, then the holes running the other way.
        std::vector<std::vector<std::vector<int>>> vvvFace(2, std::vector<std::vector<int>>(1));
        for (int i = n; i-- > 0;)
            vvvFace[0][0].push_back(iOuter + i);
        for (int i = 0; i < n; ++i)
            vvvFace[1][0].push_back(iOuter + n + i);
        for (size_t h = 0; h < vvHole.size(); ++h) {
            const int m = static_cast<int>(vvHole[h].size());
            std::vector<int> v0, v1;
            for (int j = 0; j < m; ++j)
                v0.push_back(viHole[h] + j);
            for (int j = m; j-- > 0;)
                v1.push_back(viHole[h] + m + j);
            vvvFace[0].push_back(v0);
            vvvFace[1].push_back(v1);
        }
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            vvvFace.push_back({ { iOuter + i, iOuter + j, iOuter + n + j, iOuter + n + i } });
        }
        for (size_t h = 0; h < vvHole.size(); ++h) {
            const int m = static_cast<int>(vvHole[h].size());
            for (int i = 0; i < m; ++i) {
                const int j = (i + 1) % m, a = viHole[h];
                vvvFace.push_back({ { a + j, a + i, a + m + i, a + m + j } });
            }
        }
        return BuildPolyhedronWithLoops(vPoint, vvvFace);
    }

    axtest::BrepHandles BuildRibAgainstWall()
    {
        return BuildPolyhedron({ { 0, 0, 0 }, { 40, 0, 0 }, { 40, 10, 0 }, { 0, 10, 0 }, { 0, 0, 10 }, { 40, 0, 10 },
                                   { 40, 10, 10 }, { 0, 10, 10 }, { 20, 0, 10 }, { 20, 4, 10 }, { 0, 4, 10 },
                                   { 0, 0, 20 }, { 20, 0, 20 }, { 20, 4, 20 }, { 0, 4, 20 } },
            { { 0, 3, 2, 1 }, { 0, 1, 5, 8, 12, 11, 4 }, { 0, 4, 11, 14, 10, 7, 3 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 },
                { 8, 5, 6, 7, 10, 9 }, { 9, 10, 14, 13 }, { 8, 9, 13, 12 }, { 11, 12, 13, 14 } });
    }

    axtest::BrepHandles BuildRibOnLongWall()
    {
        return BuildPolyhedron({ { -30, 0, 0 }, { 40, 0, 0 }, { 40, 10, 0 }, { -30, 10, 0 }, { -30, 0, 10 },
                                   { 40, 0, 10 }, { 40, 10, 10 }, { -30, 10, 10 }, { 20, 0, 10 }, { 20, 4, 10 },
                                   { 0, 4, 10 }, { 0, 0, 10 }, { 0, 0, 20 }, { 20, 0, 20 }, { 20, 4, 20 },
                                   { 0, 4, 20 } },
            { { 0, 3, 2, 1 }, { 0, 1, 5, 8, 13, 12, 11, 4 }, { 0, 4, 7, 3 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 },
                { 8, 5, 6, 7, 4, 11, 10, 9 }, { 9, 10, 15, 14 }, { 8, 9, 14, 13 }, { 11, 12, 15, 10 },
                { 12, 13, 14, 15 } });
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE); }
    double Volume() const { return degentest::SignedVolume(Body()); }
    std::string Shape() const { return degentest::ShapeOf(Body()); }

    // A keyed rib of the faces given (lists may be empty but the walls),
    // attached to all of them so that they find it as a related rib.
    static AX_ELEMENT* Rib(std::vector<AX_ELEMENT*> vSpine, std::vector<AX_ELEMENT*> vFringe,
        std::vector<AX_ELEMENT*> vWall0, std::vector<AX_ELEMENT*> vWall1)
    {
        const double adDraft[3] = { 1, 0, 0 };
        AX_ELEMENT* pzRib = nullptr;
        EXPECT_EQ(0,
            sp_CreateRibAttr2(static_cast<int>(vSpine.size()), Data(vSpine), static_cast<int>(vFringe.size()),
                Data(vFringe), static_cast<int>(vWall0.size()), Data(vWall0), static_cast<int>(vWall1.size()),
                Data(vWall1), 0, nullptr, 0, nullptr, 10.0, 10.0, 10.0, 0.0, adDraft, &pzRib));
        for (const std::vector<AX_ELEMENT*>* pv : { &vSpine, &vFringe, &vWall0, &vWall1 })
            for (AX_ELEMENT* pzFace : *pv)
                EXPECT_EQ(0, ax_AttachAttribute(pzFace, pzRib));
        return pzRib;
    }

    static double AreaOf(const std::vector<AX_ELEMENT*>& vFace)
    {
        double d = 0.0;
        for (AX_ELEMENT* pzFace : vFace)
            d += degentest::FaceArea(pzFace);
        return d;
    }

    // The faces at x = 10 (the broken cap and what it became).
    std::vector<AX_ELEMENT*> CapFaces() const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzFace : Faces()) {
            const degentest::P3 a = degentest::FaceVectorArea(pzFace);
            const double dArea = degentest::FaceArea(pzFace);
            bool bOnCap = dArea > 0.0 && a[0] > 0.999 * dArea;
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
                for (const degentest::P3& p : degentest::LoopPolygon(pzLoop))
                    bOnCap = bOnCap && std::fabs(p[0] - 10.0) < 1e-9;
            if (bOnCap)
                v.push_back(pzFace);
        }
        return v;
    }

private:
    static AX_ELEMENT** Data(std::vector<AX_ELEMENT*>& v) { return v.empty() ? nullptr : v.data(); }
};

} // namespace regioncuttest

#endif
