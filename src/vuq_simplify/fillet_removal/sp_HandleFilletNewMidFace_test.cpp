// The new-mid-face mark on a cuboid's faces: marked once or twice a face
// is a mid face, the listing finds the marks, and a mark on nothing reads
// as no face.
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NewMidFaceTest : public rmtest::RemoveFacesFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(NewMidFaceTest, MarkedFacesAreListedAndRead)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    int nMark = -1;
    ASSERT_EQ(0, sp_GetAllFilletNewMidFaceInBody(Body(), &nMark, nullptr));
    EXPECT_EQ(0, nMark);
    int bIs = -1;
    ASSERT_EQ(0, sp_IsFilletNewMidFace(pzTop, &bIs));
    EXPECT_EQ(0, bIs);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, sp_MarkFilletNewMidFace(pzTop));
        ASSERT_EQ(0, sp_IsFilletNewMidFace(pzTop, &bIs));
        EXPECT_EQ(1, bIs);
    }
    EXPECT_EQ(1, sp_IsFilletNewMidFace(pzTop, nullptr));
    // The mid-face kind with one related face, for the mark readers' fuzzer.
    QrvWriteFuzzSeed("fillet_marks_read", "mid face", std::string("\x01\x01\x01", 3));
    AX_ELEMENT** apzMark = nullptr;
    ASSERT_EQ(0, sp_GetAllFilletNewMidFaceInBody(Body(), &nMark, &apzMark));
    ASSERT_EQ(2, nMark);
    for (int i = 0; i < nMark; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(0, sp_GetInfoFilletNewMidFace(apzMark[i], &pzFace));
        EXPECT_EQ(pzTop, pzFace);
    }
    void* pv = apzMark;
    ax_free(&pv);
    // A mark attached to nothing: success and no face, whatever handle the
    // caller held before.
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    AX_ELEMENT* pzLoose = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, SP_ATTR_TYPE_FILLET_NEW_MID_FACE, Body(), &pzLoose));
    AX_ELEMENT* pzFace = pzBottom;
    EXPECT_EQ(0, sp_GetInfoFilletNewMidFace(pzLoose, &pzFace));
    EXPECT_EQ(nullptr, pzFace);
}

} // namespace
