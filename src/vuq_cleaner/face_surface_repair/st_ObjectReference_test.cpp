#include "vuq_cleaner/face_surface_repair/st_ObjectReference.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class ObjectReferenceTest : public BrepCubeFixture {
};

// A face is an element: both getters give it, and the cast holds it with
// one counted reference more. The model is an object but no element: the
// element getter and the cast refuse it, and the cast releases what it
// held. A null reference gives null and false.
TEST_F(ObjectReferenceTest, ReferencesGiveTheirObjectAndElement)
{
    mox::KxmObjectHeader* pzFace = reinterpret_cast<mox::KxmObjectHeader*>(m_zCube.vFace[0]);
    mox::KxmSmartPtr<mox::KxmModel> pzModel = m_pzSession->GetModel();
    ASSERT_FALSE(pzModel.IsNull());
    mox::KxmObjectHeader* pzModelRef = pzModel.GetObjectHeader();

    ASSERT_NE(nullptr, st_GetObjectOfRef(pzFace));
    EXPECT_EQ(static_cast<mox::KxmObject*>(st_GetElementOfRef(pzFace)), st_GetObjectOfRef(pzFace));
    EXPECT_EQ(pzModel.Get(), st_GetObjectOfRef(pzModelRef));
    EXPECT_EQ(nullptr, st_GetElementOfRef(pzModelRef));
    EXPECT_EQ(nullptr, st_GetObjectOfRef(nullptr));
    EXPECT_EQ(nullptr, st_GetElementOfRef(nullptr));

    mox::KxmSmartPtr<mox::KxmElement> pz;
    const uint32_t uBefore = pzFace->GetCount();
    EXPECT_TRUE(st_CastRefToObjectKind(pzFace, pz));
    EXPECT_EQ(st_GetElementOfRef(pzFace), pz.Get());
    EXPECT_EQ(uBefore + mox::KxmObjectHeader::COUNT_STEP, pzFace->GetCount());
    EXPECT_FALSE(st_CastRefToObjectKind(pzModelRef, pz));
    EXPECT_TRUE(pz.IsNull());
    EXPECT_EQ(uBefore, pzFace->GetCount());
    EXPECT_FALSE(st_CastRefToObjectKind(nullptr, pz));
    EXPECT_TRUE(pz.IsNull());
}

}  // namespace
