// Test support of the shell measures and ray tests: boxes built face by face
// in bodies of their own, whose meshes are released on tear-down.
//
//   AddBoxBody(o, d)  a new current body holding one closed box (corner o,
//                     edge lengths d), outward face uses; its handles.
//   Shell(z)/Volume(z) the one shell and volume of a box's handles.
#ifndef SOLID_TEST_SUPPORT_H
#define SOLID_TEST_SUPPORT_H

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"

#include <gtest/gtest.h>

#include <vector>

namespace solidtest {

class SolidFixture : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }

    axtest::BrepHandles AddBoxBody(const axtest::BrepPoint3& o, const axtest::BrepPoint3& d)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return axtest::AddBox(b, o, d);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static AX_ELEMENT* Shell(const axtest::BrepHandles& z) { return z.vShell.at(0); }
    static AX_ELEMENT* Volume(const axtest::BrepHandles& z) { return z.vVolume.at(0); }

    // The directions of the shell's face uses in shell order.
    static std::vector<int> Directions(AX_ELEMENT* pzShell)
    {
        std::vector<int> v;
        for (AX_ELEMENT* pzTFace : axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE)) {
            int i = 0;
            EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &i));
            v.push_back(i);
        }
        return v;
    }
};

} // namespace solidtest

#endif
