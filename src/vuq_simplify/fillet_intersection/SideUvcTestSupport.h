// Tests of the side arrays of fillets and the angles between fillets:
// fillet-face attributes made by hand on the faces of a box (possibly open),
// located by the box's edges (e0..e3 bottom v1-v2, v2-v3, v3-v4, v4-v1;
// e4..e7 the same on top; e8..e11 vertical from v1..v4), and the side uv
// curves found by face and edge.
#ifndef SIDE_UVC_TEST_SUPPORT_H
#define SIDE_UVC_TEST_SUPPORT_H

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sideuvctest {

// Faces by the two edges that name them.
enum BoxFace { BOTTOM, TOP, FRONT, RIGHT, BACK, LEFT };
inline std::pair<int, int> EdgesNaming(BoxFace e)
{
    static const std::pair<int, int> aPair[6] = {{0, 2}, {4, 6}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    return aPair[e];
}

// One stretch of a side list: the first and the last uv curve by edge.
struct Stretch {
    int iFirstEdge;
    int iLastEdge;
};

class SideUvcFixture : public axtest::BrepBodyFixture {
protected:
    void MakeBox(const axtest::BrepPoint3& d, unsigned uFaces = axtest::BREP_CUBE_ALL)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zBox = axtest::AddBox(b, {0, 0, 0}, d, uFaces);
    }
    AX_ELEMENT* Edge(int i) const { return m_zBox.vEdge.at(static_cast<size_t>(i)); }
    // The uv curve of the face on the edge; null when the face has none.
    AX_ELEMENT* UvcOnOrNull(AX_ELEMENT* pzFace, int iEdge) const
    {
        for (AX_ELEMENT* pzUvc : m_zBox.vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzUvcFace = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pzUvcFace));
            if (pzEdge == Edge(iEdge) && pzUvcFace == pzFace)
                return pzUvc;
        }
        return nullptr;
    }
    AX_ELEMENT* Face(BoxFace e) const
    {
        const std::pair<int, int> p = EdgesNaming(e);
        for (AX_ELEMENT* pzFace : m_zBox.vFace)
            if (UvcOnOrNull(pzFace, p.first) != nullptr && UvcOnOrNull(pzFace, p.second) != nullptr)
                return pzFace;
        ADD_FAILURE() << "the box has no face " << e;
        return nullptr;
    }
    AX_ELEMENT* UvcOn(BoxFace e, int iEdge) const
    {
        AX_ELEMENT* pz = UvcOnOrNull(Face(e), iEdge);
        EXPECT_NE(nullptr, pz) << "face " << e << " edge " << iEdge;
        return pz;
    }
    // A fillet-face attribute (circular direction 0) on the face.
    AX_ELEMENT* MakeFilletFace(BoxFace e, const std::vector<Stretch>& vSide1, const std::vector<Stretch>& vSide2,
                               int iEnd1, int iEnd2)
    {
        auto parts = [&](const std::vector<Stretch>& v) {
            std::vector<AX_ELEMENT*> vpz;
            for (const Stretch& s : v) {
                vpz.push_back(UvcOn(e, s.iFirstEdge));
                vpz.push_back(UvcOn(e, s.iLastEdge));
            }
            return vpz;
        };
        const std::vector<AX_ELEMENT*> v1 = parts(vSide1), v2 = parts(vSide2);
        AX_ELEMENT* const apzEnd[2] = {iEnd1 >= 0 ? Edge(iEnd1) : nullptr, iEnd2 >= 0 ? Edge(iEnd2) : nullptr};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(Face(e), 0, 0.5, 0.5, 1.5707963267948966, 0.0, 0.0,
                                             static_cast<int>(vSide1.size()), v1.data(),
                                             static_cast<int>(vSide2.size()), v2.data(), apzEnd, 1, &pzAttr));
        return pzAttr;
    }
    AX_ELEMENT* MakeFillet(const std::vector<BoxFace>& vFace)
    {
        std::vector<AX_ELEMENT*> vpz;
        for (BoxFace e : vFace)
            vpz.push_back(Face(e));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateFilletAttr(static_cast<int>(vpz.size()), vpz.data(), &pzAttr));
        return pzAttr;
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zBox;
};

} // namespace sideuvctest

#endif
