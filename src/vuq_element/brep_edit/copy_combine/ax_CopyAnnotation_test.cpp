// Annotation copies keep every property and follow the transformation in
// their positional properties only.
#include "vuq_element/brep_edit/copy_combine/ax_CopyAnnotation.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/qox3_interface/ax_CreateAxis.h"
#include "vuq_element/qox3_interface/ax_CreateDimension.h"
#include "vuq_element/qox3_interface/ax_CreateGDTZone.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/qox3_interface/ax_CreateSpotWeld.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_GetAxisData.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using Properties = std::vector<std::pair<std::string, std::string>>;

// Row order, so the 10 in element 3 is a shift along x. The rest is the identity: points move,
// directions keep their values, and a wrongly shifted direction shows at once.
const double kShift[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The text expected for a rewritten triple. Three fields of 25 characters make 75, which fits the
// buffer with its terminating zero.
std::string Triple(double a, double b, double c)
{
    char ac[80];
    std::snprintf(ac, sizeof(ac), "%25.16E%25.16E%25.16E", a, b, c);
    return ac;
}

// Reads the pairs in stored order, so the tests can address a property by index and compare whole
// lists.
Properties PropertiesOf(AX_ELEMENT* pzAttr)
{
    int n = 0;
    char** aacKey = nullptr;
    char** aacText = nullptr;
    EXPECT_EQ(0, ax_GetAttributeAllProperty(pzAttr, &n, &aacKey, &aacText));
    Properties v;
    // Weld and dimension texts read back filled with blanks to whole lines.
    for (int i = 0; i < n; ++i) {
        std::string strText = aacText[i];
        // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole text is erased.
        strText.erase(strText.find_last_not_of(' ') + 1);
        v.emplace_back(aacKey[i], strText);
    }
    // The strings in v are copies, so both arrays can be released here.
    ax_FreePointerArray(n, reinterpret_cast<void***>(&aacKey));
    ax_FreePointerArray(n, reinterpret_cast<void***>(&aacText));
    return v;
}

// Keeps the order of the related elements, so comparing two results checks order as well as
// content. A null array reads as no relation.
std::vector<AX_ELEMENT*> RelatedOf(AX_ELEMENT* pzAttr)
{
    int n = 0;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    pv = acType;
    ax_free(&pv);
    return v;
}

// Provides a source body with a cube, whose faces and edges carry the annotations, and a second
// body that starts without attributes and receives the copies.
class CopyAnnotationTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzSource = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(m_pzSource);
        m_zCube = axtest::AddCube(zBuilder);
        m_pzTarget = AddBody(2);
    }
    // Makes a weld on the first face of the cube and adds the properties in the given order, which
    // the tests rely on when they index the result.
    AX_ELEMENT* SpotWeld(const Properties& v)
    {
        AX_ELEMENT* apz[1] = {m_zCube.vFace[0]};
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateSpotWeld2(-1, m_pzSource, 1, apz, 3, 1, 1, 5, 1, 0, 2, 1, &pz));
        for (const auto& z : v)
            EXPECT_EQ(0, ax_AddSpotWeldProperty(pz, z.first.c_str(), z.second.c_str()));
        return pz;
    }
    static int TypeOf(AX_ELEMENT* pz)
    {
        int i = -1;
        EXPECT_EQ(0, ax_GetAttrType(pz, &i));
        return i;
    }

    _AX_BODY* m_pzSource = nullptr;
    _AX_BODY* m_pzTarget = nullptr;
    axtest::BrepHandles m_zCube;
};

TEST_F(CopyAnnotationTest, WithoutTransformationTheTextsStayExactly)
{
    AX_ELEMENT* pzWeld = SpotWeld({{"POSI", "1 2 3"}, {"NAME", "weld 7"}, {"DIRC", "0 0 1"}});
    AX_ELEMENT* pzCopy = nullptr;
    // A null matrix is accepted here because bTransform is 0.
    ASSERT_EQ(0, ax_CopySpotWeld(pzWeld, 0, nullptr, m_pzTarget, &pzCopy));
    ASSERT_NE(nullptr, pzCopy);
    EXPECT_NE(pzWeld, pzCopy);
    // 21 is the type a spot weld reads back with, so the copy has kept its kind.
    EXPECT_EQ(21, TypeOf(pzCopy));
    EXPECT_EQ(PropertiesOf(pzWeld), PropertiesOf(pzCopy));
    EXPECT_TRUE(RelatedOf(pzCopy).empty()) << "the body copy relates it to the copies of the elements";

    // Within one body the copy is related to the same elements.
    AX_ELEMENT* pzSame = nullptr;
    ASSERT_EQ(0, ax_CopySpotWeld(pzWeld, 0, nullptr, m_pzSource, &pzSame));
    EXPECT_EQ(RelatedOf(pzWeld), RelatedOf(pzSame));
    // Only the first copy may be listed in the target; the second one was made in the source body.
    const std::vector<AX_ELEMENT*> vInTarget = axtest::BrepListOf(m_pzTarget, AX_LIST_BODY_ATTRIBUTE);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzCopy}, vInTarget);
}

TEST_F(CopyAnnotationTest, PositionalPropertiesFollowTheTransformation)
{
    // POSI and ARWPOSI each occur twice, to tell a key handled once from a key handled at every
    // occurrence; NAME stands for the properties that must not change.
    AX_ELEMENT* pzWeld = SpotWeld({{"POSI", "1 2 3"},
                                   {"DIRC", "0 0 1"},
                                   {"ARWPOSI", "0 0 0"},
                                   {"POSI", "4 5 6"},
                                   {"ARWPOSI", "1 1 1"},
                                   {"NAME", "w"}});
    AX_ELEMENT* pzCopy = nullptr;
    ASSERT_EQ(0, ax_CopySpotWeld(pzWeld, 1, kShift, m_pzTarget, &pzCopy));
    const Properties v = PropertiesOf(pzCopy);
    // Still six: the new texts replace the old ones in place and are not appended.
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ(Triple(11, 2, 3), v[0].second);
    EXPECT_EQ(Triple(0, 0, 1), v[1].second) << "a direction takes no shift";
    EXPECT_EQ(Triple(10, 0, 0), v[2].second);
    EXPECT_EQ("4 5 6", v[3].second) << "only the first POSI";
    EXPECT_EQ(Triple(11, 1, 1), v[4].second) << "every ARWPOSI";
    EXPECT_EQ("w", v[5].second);
    EXPECT_EQ("1 2 3", PropertiesOf(pzWeld)[0].second) << "the source stays";
}

// A positional text without its three numbers used to be transformed from
// whatever was read.
TEST_F(CopyAnnotationTest, APositionalTextWithoutThreeNumbersIsRefused)
{
    // Two numbers where a point needs three, so the reader fails before anything is created.
    AX_ELEMENT* pzWeld = SpotWeld({{"POSI", "1 2"}});
    const size_t nBefore = axtest::BrepListOf(m_pzTarget, AX_LIST_BODY_ATTRIBUTE).size();
    AX_ELEMENT* pzCopy = nullptr;
    EXPECT_EQ(32, ax_CopySpotWeld(pzWeld, 1, kShift, m_pzTarget, &pzCopy));
    // Still null, since the out pointer is set only after the copy exists; the count below
    // confirms that the target body gained nothing.
    EXPECT_EQ(nullptr, pzCopy);
    EXPECT_EQ(nBefore, axtest::BrepListOf(m_pzTarget, AX_LIST_BODY_ATTRIBUTE).size());
    // Untransformed it copies as it is.
    EXPECT_EQ(0, ax_CopySpotWeld(pzWeld, 0, kShift, m_pzTarget, &pzCopy));
    // The refusal was intended, so the error stack is emptied before the test ends.
    erClear();
}

TEST_F(CopyAnnotationTest, DimensionWitnessKeepsItsTrailingValues)
{
    AX_ELEMENT* apz[1] = {m_zCube.vEdge[0]};
    AX_ELEMENT* pzDim = nullptr;
    ASSERT_EQ(0, ax_CreateDimension2(-1, m_pzSource, 1, 2.5, 1, apz, &pzDim));
    const double adA[3] = {1, 0, 0}, adB[3] = {0, 1, 0};
    // The two reals and two integers differ from one another, so a swapped or lost trailing value
    // would show in the comparison below.
    ASSERT_EQ(0, ax_AddDimensionWitness(pzDim, adA, adB, 0.5, 0.25, 3, 4));
    ASSERT_EQ(0, ax_AddDimensionProperty(pzDim, "PLANE", "0 0 0 0 0 1"));
    AX_ELEMENT* pzCopy = nullptr;
    ASSERT_EQ(0, ax_CopyDimension(pzDim, 1, kShift, m_pzTarget, &pzCopy));
    const Properties vSource = PropertiesOf(pzDim);
    const Properties v = PropertiesOf(pzCopy);
    // Sizes are compared first, because the loop reads both lists with the same index.
    ASSERT_EQ(vSource.size(), v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(v[i].first);
        EXPECT_EQ(vSource[i].first, v[i].first);
        if (v[i].first == "WITNESS") {
            // The first 75 characters are the point, three fields of 25: (1, 0, 0) moved by 10
            // along x.
            EXPECT_EQ(Triple(11, 0, 0), v[i].second.substr(0, 75));
            // Position 80 is the 75 characters of the point plus the five blanks of the gap. From
            // there on source and copy must agree, because a pure shift leaves the direction as it
            // was.
            EXPECT_EQ(vSource[i].second.substr(80), v[i].second.substr(80)) << "direction, values and integers";
        } else if (v[i].first == "PLANE") {
            EXPECT_EQ(Triple(10, 0, 0) + "     " + Triple(0, 0, 1), v[i].second);
        } else {
            // Every other property the dimension carries must come through with its text
            // unchanged.
            EXPECT_EQ(vSource[i].second, v[i].second);
        }
    }
}

TEST_F(CopyAnnotationTest, AZoneKeepsItsDataAndANoteItsSubNotes)
{
    AX_ELEMENT* apz[1] = {m_zCube.vFace[1]};
    AX_ELEMENT* pzZone = nullptr;
    ASSERT_EQ(0, ax_CreateGDTZone2(-1, m_pzSource, 0.05, 2, 1, apz, &pzZone));
    // A zone with a POSI text that would be moved in any other annotation; the unchanged list
    // below shows that the matrix is ignored.
    ASSERT_EQ(0, ax_AddGDTProperty(pzZone, "POSI", "1 2 3"));
    AX_ELEMENT* pzCopy = nullptr;
    ASSERT_EQ(0, ax_CopyGDTZone(pzZone, kShift, m_pzTarget, &pzCopy));
    EXPECT_EQ(PropertiesOf(pzZone), PropertiesOf(pzCopy));

    AX_ELEMENT* pzNote = nullptr;
    AX_ELEMENT* pzSub = nullptr;
    ASSERT_EQ(0, ax_CreateNote2(-1, m_pzSource, 1, apz, &pzNote));
    ASSERT_EQ(0, ax_CreateNote2(-1, m_pzSource, 1, apz, &pzSub));
    // The sub-note becomes a related element of the note, so the copy within the source body has
    // to list it beside the face.
    ASSERT_EQ(0, ax_AddSubNote(pzNote, pzSub));
    ASSERT_EQ(0, ax_AddNoteProperty(pzNote, "NORM", "0 1 0"));
    AX_ELEMENT* pzNoteCopy = nullptr;
    // Goes into the other body with the shift, to check the text; the copy after it stays in the
    // source body, where the relations can be compared.
    ASSERT_EQ(0, ax_CopyNote(pzNote, 1, kShift, m_pzTarget, &pzNoteCopy));
    AX_ELEMENT* pzNoteInSource = nullptr;
    ASSERT_EQ(0, ax_CopyNote(pzNote, 0, nullptr, m_pzSource, &pzNoteInSource));
    EXPECT_EQ(RelatedOf(pzNote), RelatedOf(pzNoteInSource)) << "the face and the sub-note";
    // NORM is the only property added to the note, hence index 0. As a direction it is rewritten
    // in the fixed number format but not shifted.
    EXPECT_EQ(Triple(0, 1, 0), PropertiesOf(pzNoteCopy)[0].second);
}

TEST_F(CopyAnnotationTest, AnAnnotationOfAnotherKindIsRefused)
{
    AX_ELEMENT* pzWeld = SpotWeld({});
    AX_ELEMENT* pzCopy = nullptr;
    // Four refusals follow: a weld given as a note, a null source, a transformation without a
    // matrix, and a weld given as a polyline, which has its own code 10.
    EXPECT_EQ(11, ax_CopyNote(pzWeld, 0, nullptr, m_pzTarget, &pzCopy));
    EXPECT_EQ(11, ax_CopySpotWeld(nullptr, 0, nullptr, m_pzTarget, &pzCopy));
    EXPECT_EQ(11, ax_CopySpotWeld(pzWeld, 1, nullptr, m_pzTarget, &pzCopy));
    EXPECT_EQ(10, ax_CopyPolyline(pzWeld, 0, nullptr, m_pzTarget, &pzCopy));
    // All four calls shared this pointer; it is still null because each was refused before a copy
    // was created.
    EXPECT_EQ(nullptr, pzCopy);
    erClear();
}

// An axis copy keeps its fields, name, layer and colour; under a matrix the
// origin moves as a point and the vectors turn and are unit again.
TEST_F(CopyAnnotationTest, AnAxisCopyTurnsItsFrameAndKeepsItsData)
{
    AX_MATERIAL_COLOR zColor = {};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    const double adOrigin[3] = {1, 2, 3};
    const double adX[3] = {1, 0, 0};
    const double adY[3] = {0, 1, 0};
    const double adZ[3] = {0, 0, 1};
    AX_ELEMENT* pzAxis = nullptr;
    ASSERT_EQ(0, ax_CreateAxis3(-1, reinterpret_cast<AX_ELEMENT*>(m_pzSource), 1, 4, 0, 1, 0, zColor, 0, "frame",
                                adOrigin, adX, adY, adZ, &pzAxis));
    // A quarter turn about z, scaled by 2, then moved by (10, 0, 0).
    const double adTurn[16] = {0, -2, 0, 10, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    // Expected values for the matrix above: the origin (1, 2, 3) goes to (-2 * 2 + 10, 2 * 1, 2 *
    // 3) = (6, 2, 6). The y vector (0, 1, 0) goes to (-2, 0, 0) and is normalised to (-1, 0, 0);
    // without that step the factor 2 would remain.
    struct Case {
        const char* acName;
        int bTransform;
        double adOrigin[3];
        double aadVector[3][3];
    } azCase[] = {
        {"kept", 0, {1, 2, 3}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"turned", 1, {6, 2, 6}, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzCopy = nullptr;
        // The matrix is passed in both cases, so the "kept" case also shows that it is ignored
        // when bTransform is 0.
        ASSERT_EQ(0, ax_CopyAxis(pzAxis, c.bTransform, adTurn, m_pzTarget, &pzCopy));
        ASSERT_NE(nullptr, pzCopy);
        int a[7] = {0, 0, 0, 0, 0, 0, 0};
        char acName[89] = {0};
        double adO[3], adV[3][3];
        ASSERT_EQ(0, ax_GetAxisData(pzCopy, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], acName, adO, adV[0],
                                    adV[1], adV[2]));
        EXPECT_STREQ("frame", acName);
        EXPECT_EQ(1, a[0]);
        // Entry 3 was created as 1 while its neighbours 2 and 4 were 0, so a shifted argument
        // would be noticed.
        EXPECT_EQ(1, a[3]);
        int iLayer = -1;
        ASSERT_EQ(0, ax_GetAxisLayer(pzCopy, &iLayer));
        EXPECT_EQ(4, iLayer);
        for (int i = 0; i < 3; ++i) {
            // Compared within a small tolerance, as the turned values come out of floating-point
            // products and a normalisation.
            EXPECT_NEAR(c.adOrigin[i], adO[i], 1e-12) << i;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.aadVector[k][i], adV[k][i], 1e-12) << k << " " << i;
        }
    }
    // The element-owner form makes the same axis in the target's owner.
    mox::KxmSmartPtr<mox::KxmAttribute> pzTargetAttr;
    // This plain copy serves to reach the target's element owner: its attribute is looked up and
    // asked for the owner that q3_CopyAxis needs.
    AX_ELEMENT* pzAnchor = nullptr;
    ASSERT_EQ(0, ax_CopyAxis(pzAxis, 0, nullptr, m_pzTarget, &pzAnchor));
    ASSERT_EQ(0, ax_GetAttrQox3Attribute(pzAnchor, &pzTargetAttr));
    ASSERT_FALSE(pzTargetAttr.IsNull());
    mox::KxmAttribute* pzNew = nullptr;
    EXPECT_EQ(0, q3_CopyAxis(pzAxis, 1, adTurn, pzTargetAttr->GetElementOwner().Get(), &pzNew));
    EXPECT_NE(nullptr, pzNew);
    EXPECT_EQ(11, q3_CopyAxis(pzAxis, 1, nullptr, pzTargetAttr->GetElementOwner().Get(), &pzNew));
    // A face is not null, so it passes the first check; the 11 comes from the attempt to read axis
    // data from it.
    EXPECT_EQ(11, ax_CopyAxis(m_zCube.vFace[0], 0, nullptr, m_pzTarget, &pzAnchor));
}

} // namespace
