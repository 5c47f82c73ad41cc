/*
 * Tests the property copies on a unit cube, using its vertices for the case without properties and
 * its faces for text properties. The first test checks that copying from a bare vertex leaves the
 * target's carrier state alone. The second runs both copies over the same source and compares the
 * shared key, the missing key and the source afterwards.
 */
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/brep/KxmBrepFace.h"

#include <gtest/gtest.h>

#include <string>

using namespace axtest;

namespace {

// Builds a fresh cube for each test, so properties set on a face in one test do not reach another.
class CopyElementPropertiesTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
    }
    // Asks with false, so that the question does not itself make a carrier.
    static bool HasCarrier(AX_ELEMENT* p) { return !vuq::KacElementCast::GetElementForProperty(p, false).IsNull(); }
    static std::string TextOf(AX_ELEMENT* p, const char* acKey)
    {
        std::string str;
        BrepObjectOf<mox::KxmBrepFace>(p)->GetTextProperty(acKey, &str);
        return str;
    }
    BrepHandles m_zCube;
};

TEST_F(CopyElementPropertiesTest, NothingToCarryMakesNoCarrier)
{
    AX_ELEMENT* pzFrom = m_zCube.vVertex[0];
    AX_ELEMENT* pzTo = m_zCube.vVertex[1];
    // Compared before and after instead of expecting false, so the test holds whether or not the
    // fixture's vertex already has a carrier.
    const bool bHad = HasCarrier(pzTo);
    EXPECT_EQ(0, ax_CopyElementProperties(pzFrom, pzTo));
    EXPECT_EQ(bHad, HasCarrier(pzTo));
    // A move by 2 along x, as the translation stands fourth in each row.
    const double adMove[16] = {1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(0, ax_TransformElementProperties(pzTo, adMove));
}

// The overwriting copy takes the source's value of a shared key; the
// other keeps the target's and adds only the keys it lacks.
TEST_F(CopyElementPropertiesTest, OnlyTheOverwritingCopyReplacesSharedKeys)
{
    AX_ELEMENT* pzFrom = m_zCube.vFace[0];
    BrepObjectOf<mox::KxmBrepFace>(pzFrom)->SetTextProperty("Finish", "polished");
    BrepObjectOf<mox::KxmBrepFace>(pzFrom)->SetTextProperty("Grade", "A");
    struct Case {
        const char* acName;
        int (*fn)(AX_ELEMENT*, AX_ELEMENT*);
        AX_ELEMENT* pzTo;
        const char* acFinish;
    };
    // Each case has its own target face, so the first copy cannot influence the second.
    for (const Case& z : {Case{"overwrite", ax_CopyElementProperties, m_zCube.vFace[1], "polished"},
                          Case{"keep", ax_CopypElementProperties, m_zCube.vFace[2], "rough"}}) {
        // Only Finish is set on the target. Grade is missing there, so both copies must bring it
        // over as "A".
        BrepObjectOf<mox::KxmBrepFace>(z.pzTo)->SetTextProperty("Finish", "rough");
        EXPECT_EQ(0, z.fn(pzFrom, z.pzTo)) << z.acName;
        EXPECT_EQ(z.acFinish, TextOf(z.pzTo, "Finish")) << z.acName;
        EXPECT_EQ("A", TextOf(z.pzTo, "Grade")) << z.acName;
        EXPECT_EQ("polished", TextOf(pzFrom, "Finish")) << z.acName;
    }
}

} // namespace
