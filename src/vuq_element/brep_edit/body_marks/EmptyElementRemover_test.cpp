/*
 * Exercises the emptiness test on comp reps with known contents. A table of cases fills a new body
 * each time and asks with and without the attribute check; the other tests cover a polygon rep,
 * comp reps unloaded beforehand and a null pointer. Besides the answers, the tests look at the
 * error log, the load counter and the load state, so side effects of asking are noticed too.
 */
#include "vuq_element/brep_edit/body_marks/EmptyElementRemover.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <functional>

using namespace axtest;
using mox::KxmCompRep;
using mox::KxmSmartPtr;
using vuq::EmptyElementRemover;

namespace {

class IsEmptyCompRepTest : public KernelBodyFixture {
protected:
    // Uses EXPECT because ASSERT needs a void function. If the lookup fails, the pointer may come
    // back null, which IsEmptyCompRep answers with an exception.
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
};

// What makes a B-rep comp rep not empty, asked with and without the
// attribute check: body elements, scope elements, and only those
// attributes whose type has a meaning of its own (1, 19, 30001).
TEST_F(IsEmptyCompRepTest, ContentsDecideByTheAttributeCheck)
{
    const struct {
        const char* acCase;
        std::function<void(_AX_BODY*)> fnFill;
        // Expected answers with and without the attribute check. They differ only where an
        // attribute of independent meaning is the sole content: type 1 gives false when checked
        // and true when not.
        bool bEmptyChecked, bEmptyUnchecked;
    } azCase[] = {
        {"nothing", [](_AX_BODY*) {}, true, true},
        {"a cube",
         [](_AX_BODY* pzBody) {
             BrepBodyBuilder zBuilder(pzBody);
             AddCube(zBuilder);
         },
         false, false},
        {"one vertex",
         [](_AX_BODY* pzBody) {
             BrepBodyBuilder zBuilder(pzBody);
             zBuilder.AddVertex({1, 2, 3});
         },
         false, false},
        {"an axis attribute",
         [](_AX_BODY* pzBody) {
             AX_ELEMENT* p = nullptr;
             ASSERT_EQ(0, ax_CreateAttribute(-1, 1, pzBody, &p));
         },
         false, true},
        {"a PMI attribute",
         [](_AX_BODY* pzBody) {
             AX_ELEMENT* p = nullptr;
             ASSERT_EQ(0, ax_CreateAttribute(-1, 30001, pzBody, &p));
         },
         false, true},
        {"a user attribute",
         [](_AX_BODY* pzBody) {
             AX_ELEMENT* p = nullptr;
             // Type 23 has no meaning of its own, so the attribute loop passes over it and the
             // body counts as empty even with the check on.
             ASSERT_EQ(0, ax_CreateAttribute(-1, 23, pzBody, &p));
         },
         true, true},
        {"a multi-point set",
         [](_AX_BODY* pzBody) {
             KxmSmartPtr<KxmCompRep> pzRep;
             ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
             const double ad[3] = {0, 0, 0};
             // The point set is created on the comp rep and not through the body builder, so this
             // case covers the scope's child elements, which count whether or not attributes are
             // checked.
             mox::MogCreateMultiPoint(pzRep)->AddPoint(ad);
         },
         false, false},
    };
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        // A new body for each case keeps the contents of one from deciding the answer of the next.
        _AX_BODY* pzBody = NewKernelBody();
        zCase.fnFill(pzBody);
        QrvErrorLogScope zLog;
        EXPECT_EQ(zCase.bEmptyChecked, EmptyElementRemover::IsEmptyCompRep(RepOf(pzBody), true, false));
        EXPECT_EQ(zCase.bEmptyUnchecked, EmptyElementRemover::IsEmptyCompRep(RepOf(pzBody), false, false));
        EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    }
}

TEST_F(IsEmptyCompRepTest, APolygonRepWithoutScopeElementsIsEmpty)
{
    const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(Family());
    pzRep->SetCompRepTypeName("PolygonRep");
    // The same comp rep is asked before and after the point set is added, so the change from true
    // to false can come only from that element.
    EXPECT_TRUE(EmptyElementRemover::IsEmptyCompRep(pzRep, true, true));
    const double ad[3] = {0, 0, 0};
    mox::MogCreateMultiPoint(pzRep)->AddPoint(ad);
    EXPECT_FALSE(EmptyElementRemover::IsEmptyCompRep(pzRep, true, true));
}

// An unloaded comp rep is loaded for the test when asked, and unloaded
// again; without the load its body counts as not empty.
TEST_F(IsEmptyCompRepTest, AnUnloadedCompRepIsLoadedForTheTestAndUnloadedAgain)
{
    _AX_BODY* pzCube = NewCubeBody();
    _AX_BODY* pzEmpty = NewKernelBody();
    UnloadCubes(pzCube);
    UnloadCubes(pzEmpty);
    QrvErrorLogScope zLog;
    EXPECT_FALSE(EmptyElementRemover::IsEmptyCompRep(RepOf(pzEmpty), true, false));
    // Must stand before the loading calls below: it shows that asking without bLoadIfUnloaded left
    // the counter at zero.
    EXPECT_EQ(0, TstCubeData::s_nLoad);
    // The same body that gave false above gives true once its data is loaded, so the flag can
    // change the answer and not just the cost.
    EXPECT_TRUE(EmptyElementRemover::IsEmptyCompRep(RepOf(pzEmpty), true, true));
    EXPECT_FALSE(EmptyElementRemover::IsEmptyCompRep(RepOf(pzCube), true, true));
    // One load for the empty body and one for the cube; a higher count would mean that a single
    // question loaded its data more than once.
    EXPECT_EQ(2, TstCubeData::s_nLoad);
    // Both outcomes, empty and not empty, must end unloaded, and the comp rep and the body's own
    // load flag have to agree on it.
    for (_AX_BODY* pzBody : {pzCube, pzEmpty}) {
        EXPECT_FALSE(RepOf(pzBody)->IsLoadedInVuq());
        int iLoadF = -1;
        ASSERT_EQ(0, ax_GetBodyLoadF(pzBody, &iLoadF));
        EXPECT_EQ(2, iLoadF);
    }
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    // The cube is still in its data.
    RepOf(pzCube)->LoadTemporaryFile(nullptr);
    EXPECT_EQ(BodyCounts(pzCube), CubeCounts());
}

TEST_F(IsEmptyCompRepTest, ANullCompRepIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_THROW(EmptyElementRemover::IsEmptyCompRep(nullptr, true, true), KxuException);
    // The logged text is checked as well, since the exception type alone would not tell the null
    // check from another failure.
    EXPECT_TRUE(zLog.Has(nullptr, "! pzRep.IsNull()"));
}

} // namespace
