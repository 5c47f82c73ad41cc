#include "vuq_simplify/framework/KspAutoAssignNewFaceColorInBody.h"

#include "vuq_element/trial_body/KelBody4Trial.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/scope/KxmMaterialColor.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepListOf;

// A cube whose top face (the second face) a trial replaces while the guard
// watches: the copy is a new face with the top face's colouring.
class NewFaceColorTest : public axtest::BrepBodyFixture {
protected:
    static AX_MATERIAL_COLOR Color(int iId)
    {
        AX_MATERIAL_COLOR z{};
        EXPECT_EQ(0, ax_ConvertQox2ColorIdToMaterialColorRgb(iId, &z));
        return z;
    }
    // Whether the face carries the colour of the id (-1: no colour).
    static bool HasColor(AX_ELEMENT* pzFace, int iId)
    {
        AX_MATERIAL_COLOR z{};
        int bOk = 0;
        EXPECT_EQ(0, ax_GetFaceMaterialColor(pzFace, &z, &bOk));
        if (iId < 0)
            return !bOk;
        return bOk && mox::MogIsEqualMaterialColor(z, Color(iId));
    }
};

TEST_F(NewFaceColorTest, NewUncolouredFacesTakeTheOneColourAround)
{
    struct Case {
        const char* acName;
        int iTop;       // colour of the replaced top face, -1 none
        int iOddSide;   // colour of one side face, the others 2
        int iExpected;  // colour of the new top face
    };
    const Case aCase[] = {
        {"one colour around", -1, 2, 2},
        {"two colours around", -1, 3, -1},
        {"new face coloured already", 4, 2, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        axtest::AddCube(b);
        const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(pzBody, AX_LIST_BODY_FACE);
        AX_ELEMENT* const pzTop = vpzFace[1];
        for (AX_ELEMENT* pzFace : vpzFace) {
            if (pzFace == pzTop)
                continue;
            const AX_MATERIAL_COLOR z = Color(pzFace == vpzFace[2] ? c.iOddSide : 2);
            ASSERT_EQ(0, ax_SetFaceMaterialColor(pzFace, &z));
        }
        if (c.iTop >= 0) {
            const AX_MATERIAL_COLOR z = Color(c.iTop);
            ASSERT_EQ(0, ax_SetFaceMaterialColor(pzTop, &z));
        }
        {
            KspAutoAssignNewFaceColorInBody zGuard(pzBody);
            KelBody4Trial zTrial;
            ASSERT_EQ(0, zTrial.Initialize());
            ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet{pzTop}, false, nullptr));
            ASSERT_EQ(0, zTrial.UpdateResult(true, -1));
            ASSERT_EQ(0, zTrial.Terminate());
        }
        const std::vector<AX_ELEMENT*> vpzAfter = BrepListOf(pzBody, AX_LIST_BODY_FACE);
        ASSERT_EQ(6u, vpzAfter.size());
        AX_ELEMENT* pzNew = nullptr;
        for (AX_ELEMENT* pz : vpzAfter)
            if (axtest::BrepIdOf(pz) > 6)
                pzNew = pz;
        ASSERT_NE(nullptr, pzNew);
        EXPECT_TRUE(HasColor(pzNew, c.iExpected));
    }
}

} // namespace
