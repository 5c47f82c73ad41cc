// Reference points of the faces of the unit cube: made once, read back
// from their 75-character text, renewed, and copied with a transform.
#include "vuq_uv/sampling/ax_HandleRefPntOnFaceInfo.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks creating, reading, renewing and copying a face's reference point on a cube built by the
// fixture. RefAttrs lists the attributes attached to a face, and TextOf reads the text one of them
// holds, so the tests see the stored form as well as what ax_GetRefPntOnFaceInfo parses from it.
// Each test creates what it needs on the cube itself, and m_zLog lets it look up the messages of
// expected failures.
class RefPointTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Bottom() const { return m_zCube.vFace[0]; }
    static std::vector<AX_ELEMENT*> RefAttrs(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pFace, AX_ATTR_FACE_REFERENCE_POINT, &n, &apz));
        // A null list gives an empty vector; the pointers are copied out before the array is
        // freed.
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* p = apz;
        ax_free(&p);
        return v;
    }
    static std::string TextOf(AX_ELEMENT* pAttr)
    {
        // The extra zeroed character ends the string even when the text fills the whole record.
        char ac[AX_ATTR_RECORD_LENGTH + 1] = {0};
        EXPECT_EQ(0, ax_CopyAttrData(pAttr, 0, ac));
        return ac;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(RefPointTest, ThePointIsMadeOnceAndReadBackFromItsText)
{
    ASSERT_EQ(0, ax_CreateRefPntOnFaceInfo(Bottom()));
    const std::vector<AX_ELEMENT*> v = RefAttrs(Bottom());
    ASSERT_EQ(1u, v.size());
    // The middle of the bottom square, farthest from its sides; each
    // coordinate right-aligned in 25 characters.
    const std::string strText = TextOf(v[0]);
    EXPECT_EQ(75u, strText.size());
    EXPECT_EQ("   5.0000000000000000E-01   5.0000000000000000E-01   0.0000000000000000E+00", TextOf(v[0]));
    // Starts at neither 0 nor 1, so a found flag that was never written would show.
    int bFound = -1;
    double ad[3] = {-1, -1, -1};
    ASSERT_EQ(0, ax_GetRefPntOnFaceInfo(Bottom(), &bFound, ad));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(0.5, ad[0]);
    EXPECT_EQ(0.5, ad[1]);
    EXPECT_EQ(0.0, ad[2]);

    // A second creation reports -1 and must not attach a second attribute.
    EXPECT_EQ(-1, ax_CreateRefPntOnFaceInfo(Bottom()));
    EXPECT_EQ(1u, RefAttrs(Bottom()).size());

    ASSERT_EQ(0, ax_UpdateRefPntOnFaceInfo(Bottom()));
    // Listed again because the update may replace the attribute; strText is an own copy and stays
    // comparable.
    const std::vector<AX_ELEMENT*> vNew = RefAttrs(Bottom());
    ASSERT_EQ(1u, vNew.size());
    EXPECT_EQ(strText, TextOf(vNew[0]));

    // bFound is still 1 from the bottom face, so the 0 expected here has to be written by this
    // call.
    ASSERT_EQ(0, ax_GetRefPntOnFaceInfo(m_zCube.vFace[1], &bFound, ad));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ax_UpdateRefPntOnFaceInfo(m_zCube.vFace[1])); // none: left alone
    EXPECT_TRUE(RefAttrs(m_zCube.vFace[1]).empty());
    EXPECT_EQ(1, ax_GetRefPntOnFaceInfo(Bottom(), nullptr, ad));
}

TEST_F(RefPointTest, ACopyMovesThePointByTheMatrix)
{
    ASSERT_EQ(0, ax_CreateRefPntOnFaceInfo(Bottom()));
    AX_ELEMENT* pSource = RefAttrs(Bottom()).front();
    // Identity rotation with the translation (1, 2, 3) in the fourth column: (0.5, 0.5, 0) becomes
    // (1.5, 2.5, 3).
    const double adMatrix[12] = {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3};
    struct Case {
        int iMode;
        const char* acText;
    };
    // Mode 0 gets the same matrix and must ignore it; as it runs second, it also shows that the
    // first copy left the source unmoved.
    for (const Case& c : {Case{1, "   1.5000000000000000E+00   2.5000000000000000E+00   3.0000000000000000E+00"},
                          Case{0, "   5.0000000000000000E-01   5.0000000000000000E-01   0.0000000000000000E+00"}}) {
        AX_ELEMENT* pNew = nullptr;
        ASSERT_EQ(0, ax_CopyRefPntOnFaceInfo(pSource, c.iMode, adMatrix, m_pzBody, &pNew));
        ASSERT_NE(nullptr, pNew);
        EXPECT_EQ(c.acText, TextOf(pNew));
    }
}

TEST_F(RefPointTest, FacesWithoutPointOrSamplingGetNone)
{
    // An attribute of another kind on a face without reference point.
    int iMax = 0;
    // One above the highest id in the body, so the new attribute's id clashes with none.
    ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, 38, m_pzBody, &pAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[2], pAttr));
    EXPECT_EQ(15, ax_CopyRefPntOnFaceInfo(pAttr, 0, nullptr, m_pzBody, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CopyRefPntOnFaceInfo", "No refpnt"));

    ax_SetModelFlagToKeepCurrentUv(ax_GetModel(), 1);
    // An EXPECT, not an ASSERT: after a mismatch the test still goes on to reset the model flag.
    EXPECT_EQ(11, ax_CreateRefPntOnFaceInfo(m_zCube.vFace[3]));
    ax_SetModelFlagToKeepCurrentUv(ax_GetModel(), 0);
    EXPECT_TRUE(RefAttrs(m_zCube.vFace[3]).empty());
}

} // namespace
