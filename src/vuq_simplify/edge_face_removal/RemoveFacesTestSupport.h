// Test support of face removal: the factory bodies of the sliver tests (a
// cube whose top is tiled) with what the removal must leave behind judged
// by counts: loops without a face, attributes by type.
#ifndef REMOVE_FACES_TEST_SUPPORT_H
#define REMOVE_FACES_TEST_SUPPORT_H

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace rmtest {

const double W = 0.02;

// A notch in the right side of the top, filled by a strip.
inline std::vector<degentest::TopTile> NotchWithStrip()
{
    return {{{{0, 0}, {1, 0}, {1, 0.25}, {1 - W, 0.25}, {1 - W, 0.75}, {1, 0.75}, {1, 1}, {0, 1}}, {}},
            {{{1 - W, 0.25}, {1, 0.25}, {1, 0.75}, {1 - W, 0.75}}, {}}};
}

// A column of three strips along the right side of the top.
inline std::vector<degentest::TopTile> ThreeStrips()
{
    const double A = 0.25, B = 0.75;
    return {{{{0, 0}, {1 - W, 0}, {1 - W, 1}, {0, 1}}, {}},
            {{{1 - W, 0}, {1, 0}, {1, A}, {1 - W, A}}, {}},
            {{{1 - W, A}, {1, A}, {1, B}, {1 - W, B}}, {}},
            {{{1 - W, B}, {1, B}, {1, 1}, {1 - W, 1}}, {}}};
}

// The body's attributes by type.
inline std::map<int, int> AttributeTypes(_AX_BODY* pzBody)
{
    std::map<int, int> m;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetBodyAllAttribute(pzBody, &n, &apz));
    for (int i = 0; i < n; ++i) {
        int iType = 0;
        EXPECT_EQ(0, ax_GetAttrType(apz[i], &iType));
        ++m[iType];
    }
    void* pv = apz;
    ax_free(&pv);
    return m;
}

// Loops of the body that belong to no face (temporary loops left over).
inline int FacelessLoops(AX_ELEMENT* pBody)
{
    int n = 0;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pBody, AX_LIST_BODY_LOOP)) {
        AX_ELEMENT* pFace = nullptr;
        EXPECT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
        n += pFace == nullptr ? 1 : 0;
    }
    return n;
}

class RemoveFacesFixture : public degentest::DegenerateRepairFixture {
protected:
    degentest::TiledTopBox Tiled(const std::vector<degentest::TopTile>& vTile)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return degentest::AddTiledTopBox(b, vTile);
    }
    // What a removal may not leave behind of its own: temporary loops,
    // border marks, edge sequences and temporary element groups; and of the
    // vertex-surface gap and no-self-intersection marks that the steps it
    // calls attach on the way, none more than before (the marks of the
    // elements it deleted go with them).
    void ExpectNothingStray(const std::map<int, int>& mAttrBefore)
    {
        EXPECT_EQ(0, FacelessLoops(Body()));
        std::map<int, int> mAfter = AttributeTypes(m_pzBody);
        const auto Before = [&](int iType) {
            const auto it = mAttrBefore.find(iType);
            return it == mAttrBefore.end() ? 0 : it->second;
        };
        for (int iType : {static_cast<int>(AX_ATTR_TYPE_FACE_GROUP_BORDER), static_cast<int>(AX_EDGE_SEQUENCE),
                          static_cast<int>(AX_TEMP_ELEMENT_GROUP)})
            EXPECT_EQ(Before(iType), mAfter[iType]) << "attribute type " << iType;
        for (int iType :
             {static_cast<int>(AX_ATTR_TYPE_VERTEX_SURF_GAP), static_cast<int>(AX_ATTR_TYPE_NO_SELF_INT_LEVEL)})
            EXPECT_LE(mAfter[iType], Before(iType)) << "attribute type " << iType;
    }
    // The body's volume by mesh, each face meshed afresh: a face keeps the
    // mesh it was given until it is asked for one of other tolerances, also
    // after its loops changed.
    double FreshVolume(const double adMeshTol[2])
    {
        for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pFace));
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        return dVolume;
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
};

}  // namespace rmtest

#endif
