// Checked casts of the log writers and the containment of a failing
// element log entity.
#include "vuq_file/log/processing/KfiLogElementCast.h"

#include "vuq_file/log/processing/ErrorInfoTestSupport.h"
#include "vuq_file/log/processing/KfiBrepElementLogEntity.h"
#include "vuq_file/log/processing/KfiElementLogEntity.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using vuq::KfiLogElementCast;

class LogElementCastTest : public errinfotest::ErrorInfoFixture {};

// The probe is a cube face: four casts to other classes have to give null, and ToBrepFace alone a
// reference.
TEST_F(LogElementCastTest, ACastGivesTheSameObjectOnlyForItsClass)
{
    const mox::KxmSmartPtr<mox::KxmElement> pzFace =
        vuq::KacElementCast::GetElementForProperty(m_zCube.vFace[0], false);
    ASSERT_FALSE(pzFace.IsNull());
    EXPECT_TRUE(KfiLogElementCast::ToBrepEdge(pzFace).IsNull());
    EXPECT_TRUE(KfiLogElementCast::ToBrepVertex(pzFace).IsNull());
    EXPECT_TRUE(KfiLogElementCast::ToCompRep(pzFace).IsNull());
    EXPECT_TRUE(KfiLogElementCast::ToOccurrence(pzFace).IsNull());
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzAsFace = KfiLogElementCast::ToBrepFace(pzFace);
    // Identity is compared, not just non-nullness, so a cast that gave another face would fail
    // here.
    EXPECT_EQ(pzFace.GetIdentity(), pzAsFace.GetIdentity());
    // A null reference goes in and a null one must come out, without an exception.
    EXPECT_TRUE(KfiLogElementCast::ToBrepFace(mox::KxmSmartPtr<mox::KxmElement>()).IsNull());
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(m_pzBody, &pzRep));
    // The argument is first converted up to a KxmElement reference, and the cast has to bring back
    // the same object.
    EXPECT_EQ(pzRep.GetIdentity(), KfiLogElementCast::ToCompRep(pzRep).GetIdentity());
}

// Throws as soon as it is asked for its text. The other overrides return neutral values so that
// the class can be instantiated.
class ThrowingEntity : public vuq::KfiElementLogEntity {
public:
    int32_t OnSerialize(std::ostream&, int32_t) override { throw KxuRuntimeError("no", __FILE__, __LINE__); }
    KfiElementLogEntity* OnCopyElementLogEntity(const mox::KxmElementMap*) override { return nullptr; }
    bool OnConvertPointerToData() override { return false; }
    void OnTransform(double, const double[16]) override {}
    bool OnIsThisElement(const mox::KxmSmartPtr<mox::KxmElement>&) override { return false; }
};

// The exception must stop inside the base class's Serialize and come back as a return code.
TEST_F(LogElementCastTest, AnEntityThatThrowsGives99AndOneRecord)
{
    ThrowingEntity z;
    std::ostringstream os;
    EXPECT_EQ(99, z.Serialize(os, 3));
    int nRecords = 0;
    // With start position 0, rfind can match at the beginning alone, so this counts the records
    // whose name starts with the text. A second one would mean that the same throw was logged
    // twice.
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        if (std::string(QrvErrorLogScope::Entry(i).acName).rfind("KfiElementLogEntity::Serializ", 0) == 0)
            ++nRecords;
    EXPECT_EQ(1, nRecords) << Stack();
}

// An entity that was given no element returns 1, distinct from the 99 of an exception, and leaves
// the stream empty.
TEST_F(LogElementCastTest, AFreshBrepEntityHasNoDataAndWritesNothing)
{
    vuq::KfiBrepElementLogEntity z(true);
    std::ostringstream os;
    EXPECT_EQ(1, z.Serialize(os, 3));
    EXPECT_EQ("", os.str());
}

} // namespace
