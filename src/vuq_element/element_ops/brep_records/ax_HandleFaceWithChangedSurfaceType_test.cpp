// The mark of a face whose surface is no longer of the analytic type it had:
// made only when an original type is known and differs, and read back by
// the reader of its type.
#include "vuq_element/element_ops/brep_records/ax_HandleFaceWithChangedSurfaceType.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/properties/ax_HandleOriginalSurfaceType.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "nurbs/ac/ac_surface.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives the tests the body's marks of type 59, the current type of a face's surface and a way to
// store any original type on a face.
class ChangedSurfaceTypeMarkTest : public axtest::BrepCubeFixture {
protected:
    std::vector<AX_ELEMENT*> Marks()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, AX_ATTR_FACE_CHANGED_SURFACE_TYPE, &n, &apz));
        // The elements are copied into the vector before the array is freed. Without marks n is 0
        // and the range is empty.
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static int CurrentType(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        int iType = 0;
        EXPECT_EQ(0, ac_GetNbfType(pzSurface, &iType));
        return iType;
    }
    static void SetOriginal(AX_ELEMENT* pzFace, int32_t iType)
    {
        // Writes the property on the object-model face itself, not through
        // ax_SetFaceOriginalSurfaceType, so that 0 and -1 reach the marking function exactly as
        // given.
        vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace)->SetIntegerProperty("$OriginalSurfaceType",
                                                                                          iType);
    }
};

TEST_F(ChangedSurfaceTypeMarkTest, OnlyAKnownOriginalTypeThatDiffersIsMarked)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[1];
    const int iCurrent = CurrentType(pzFace);
    struct Case {
        const char* acName;
        bool bSet;
        int32_t iOriginal;
        size_t nMarks;
    };
    // The order of the rows matters. Marks are not removed between them, so the one row that makes
    // a mark comes last; placed earlier, its mark would be counted again by the rows after it.
    // iCurrent + 7 differs from the current type whatever that type is.
    const Case azCases[] = {
        {"no original type", false, 0, 0},
        {"original type 0", true, 0, 0},
        {"original type unknown", true, -1, 0},
        {"the same type", true, iCurrent, 0},
        {"another type", true, iCurrent + 7, 1},
    };
    for (const Case& zCase : azCases) {
        SCOPED_TRACE(zCase.acName);
        // Skipped only by the first row, which has to run before a type is stored on the face,
        // because nothing here takes the property away again.
        if (zCase.bSet)
            SetOriginal(pzFace, zCase.iOriginal);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_MarkFaceWithChangedSurfaceType(pzFace));
        const std::vector<AX_ELEMENT*> vMarks = Marks();
        ASSERT_EQ(zCase.nMarks, vMarks.size());
        // The mark must lead back to the very face it was made for, so the reader is checked
        // against the marking function here.
        if (!vMarks.empty()) {
            AX_ELEMENT* pzMarked = nullptr;
            EXPECT_EQ(0, ax_GetInfoFaceWithChangedSurfaceType(vMarks[0], &pzMarked));
            EXPECT_EQ(pzFace, pzMarked);
        }
    }
}

TEST_F(ChangedSurfaceTypeMarkTest, ANullFaceIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_MarkFaceWithChangedSurfaceType(nullptr));
    EXPECT_TRUE(zLog.Has("ax_MarkFaceWithChangedSurfaceType", "pzFace != 0"));
    // A refused call must leave no attribute behind in the body.
    EXPECT_TRUE(Marks().empty());
}

// The original type is written, read back, replaced and removed; storing it
// from the surface skips a plain NURBS surface; other elements are refused.
TEST_F(ChangedSurfaceTypeMarkTest, TheOriginalTypeOfAFaceIsKeptReadAndRemoved)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    // The start values differ from the expected 0 and -1, which shows that both outputs are
    // written even when no type is stored.
    int bExist = -1;
    int32_t iType = 7;
    ASSERT_EQ(0, ax_GetFaceOriginalSurfaceType(pzFace, &bExist, &iType));
    EXPECT_EQ(0, bExist);
    EXPECT_EQ(-1, iType);
    // The second pass stores 5 over 3 without a removal in between, so it tests replacing a stored
    // type.
    for (int32_t iSet : {3, 5}) {
        ASSERT_EQ(0, ax_SetFaceOriginalSurfaceType(pzFace, iSet));
        ASSERT_EQ(0, ax_GetFaceOriginalSurfaceType(pzFace, &bExist, &iType));
        EXPECT_EQ(1, bExist);
        EXPECT_EQ(iSet, iType);
    }
    EXPECT_EQ(0, ax_RemoveFaceOriginalSurfaceType(pzFace));
    EXPECT_EQ(0, ax_RemoveFaceOriginalSurfaceType(pzFace)) << "nothing to remove is no failure";
    ASSERT_EQ(0, ax_GetFaceOriginalSurfaceType(pzFace, &bExist, &iType));
    EXPECT_EQ(0, bExist);

    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    // Surface types 0 and -1 must store nothing, while 1 and 4 must be stored unchanged.
    struct Case {
        int iSurfaceType;
        int bStored;
    } aCase[] = {{0, 0}, {-1, 0}, {1, 1}, {4, 1}};
    for (const Case& c : aCase) {
        // Clears what an earlier row stored; otherwise the 1 of the third row could hide a fourth
        // row that stored nothing.
        ASSERT_EQ(0, ax_RemoveFaceOriginalSurfaceType(pzFace));
        // Sets the type on the face's own surface, through the pointer fetched above, so that the
        // store call that follows finds it there.
        ASSERT_EQ(0, ac_SetNbfType(pzSurface, c.iSurfaceType));
        ASSERT_EQ(0, ax_StoreOriginalSurfaceTypeForFace(pzFace));
        ASSERT_EQ(0, ax_GetFaceOriginalSurfaceType(pzFace, &bExist, &iType));
        EXPECT_EQ(c.bStored, bExist) << c.iSurfaceType;
        // iType is compared only when a type was stored; for the other rows bExist alone decides.
        if (c.bStored != 0) {
            EXPECT_EQ(c.iSurfaceType, iType);
        }
    }

    QrvErrorLogScope zLog;
    // An edge is refused by the reader and the setter alike, and a null bExist fails even though
    // iType is given.
    EXPECT_EQ(99, ax_GetFaceOriginalSurfaceType(m_zCube.vEdge[0], &bExist, &iType));
    EXPECT_TRUE(zLog.Has(nullptr, "element type is not appropriate"));
    EXPECT_EQ(99, ax_SetFaceOriginalSurfaceType(m_zCube.vEdge[0], 1));
    EXPECT_EQ(99, ax_GetFaceOriginalSurfaceType(pzFace, nullptr, &iType));
}

} // namespace
