// Mass-property log entities of volumes: what they gather from the stored
// values and the "MassProperties" element they write.
#include "vuq_file/log/processing/KfiMassPropertyLogEntity.h"

#include "vuq_file/log/processing/ErrorInfoTestSupport.h"

#include "vuq_env/environment/KacElementCast.h"

#include "mox_attribute/MogSetElementProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using vuq::KfiMassPropertyLogEntity;

// Works on the first volume of the fixture's cube. Values have to be stored before Make is called,
// because CreateInstance reads them at that moment.
class MassPropertyEntityTest : public errinfotest::ErrorInfoFixture {
protected:
    AX_ELEMENT* Volume() const { return m_zCube.vVolume[0]; }
    // A stored value of the volume, as the mass-property steps keep it.
    void Store(const char* acKey, const char* acText)
    {
        bool bAlready = false;
        mox::MogSetElementProperty(vuq::KacElementCast::GetElementForAttrUse(Volume(), true), acKey, acText,
                                   &bAlready, nullptr);
        // A key is to be stored once per volume. In a void helper the assertion ends the helper
        // alone, and the calling test runs on.
        ASSERT_FALSE(bAlready);
    }
    // Takes ownership of the plain pointer; a null result gives an empty unique_ptr.
    std::unique_ptr<KfiMassPropertyLogEntity> Make()
    {
        return std::unique_ptr<KfiMassPropertyLogEntity>(KfiMassPropertyLogEntity::CreateInstance(Volume()));
    }
    static std::string Written(KfiMassPropertyLogEntity& z)
    {
        std::ostringstream os;
        // An expectation does not stop the helper, so the text is still returned and compared when
        // the result is wrong.
        EXPECT_EQ(0, z.Serialize(os, 3));
        return os.str();
    }
};

// The volume of the cube as its log entity names it.
const char* const kVolumeEntity = "<VuqEntity entityType=\"Volume\" vuqId=\"1\" >\n"
                                  "<Position type=\"3d_coord\" value=\"0 0 0\" />\n"
                                  "<Position type=\"3d_coord\" value=\"0 1 0\" />\n"
                                  "<Position type=\"3d_coord\" value=\"1 1 0\" />\n"
                                  "</VuqEntity>\n";

// With nothing stored, null is expected and not an entity with an empty list.
TEST_F(MassPropertyEntityTest, AVolumeWithoutStoredValuesGetsNoEntity)
{
    EXPECT_EQ(nullptr, Make());
}

// Zero lies on the border between kept and dropped values and must be kept. The stored text has
// leading blanks and an exponent and still has to read as 0.
TEST_F(MassPropertyEntityTest, AZeroVolumeIsWrittenWithSixDecimals)
{
    Store("VOLUME_VOLUME", "   0.0000000000000000E+00");
    std::unique_ptr<KfiMassPropertyLogEntity> pz = Make();
    ASSERT_NE(nullptr, pz);
    ASSERT_EQ(1u, pz->GetPropertyCount());
    EXPECT_EQ(std::string("<MassProperties>\n") + kVolumeEntity +
                  "<MassProperty massType=\"Volume\" entityInfoType=\"Original\" propertyValue=\"0.000000\" />\n"
                  "</MassProperties>\n",
              Written(*pz));
}

// The values are stored in the reverse of the expected order, so the output order must come from
// CreateInstance. Keys ending in _CNV hold the target values: VOLUME_VOLUME gives 1.000000 as
// Original, VOLUME_VOLUME_CNV gives 2.000000 as Target.
TEST_F(MassPropertyEntityTest, AllSixPropertiesInTheirOrder)
{
    Store("GRAVITY_POINT_CNV", "1 2.5 -3");
    Store("SURFACE_AREA_CNV", "6.5");
    Store("VOLUME_VOLUME_CNV", "2");
    Store("GRAVITY_POINT", "0.5 0.5 0.5");
    Store("SURFACE_AREA", "6");
    Store("VOLUME_VOLUME", "1");
    std::unique_ptr<KfiMassPropertyLogEntity> pz = Make();
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(std::string("<MassProperties>\n") + kVolumeEntity +
                  "<MassProperty massType=\"Volume\" entityInfoType=\"Original\" propertyValue=\"1.000000\" />\n"
                  "<MassProperty massType=\"Volume\" entityInfoType=\"Target\" propertyValue=\"2.000000\" />\n"
                  "<MassProperty massType=\"SurfaceArea\" entityInfoType=\"Original\" propertyValue=\"6.000000\" />\n"
                  "<MassProperty massType=\"SurfaceArea\" entityInfoType=\"Target\" propertyValue=\"6.500000\" />\n"
                  "<MassProperty massType=\"GravityPoint\" entityInfoType=\"Original\" "
                  "propertyValue=\"(0.500000,0.500000,0.500000)\" />\n"
                  "<MassProperty massType=\"GravityPoint\" entityInfoType=\"Target\" "
                  "propertyValue=\"(1.000000,2.500000,-3.000000)\" />\n"
                  "</MassProperties>\n",
              Written(*pz));
}

// The surface area is stored so that an entity is made at all; the negative volume alone would
// leave the list empty and the result null.
TEST_F(MassPropertyEntityTest, ANegativeStoredVolumeIsNotWritten)
{
    Store("VOLUME_VOLUME", "-1");
    Store("SURFACE_AREA", "3");
    std::unique_ptr<KfiMassPropertyLogEntity> pz = Make();
    ASSERT_NE(nullptr, pz);
    ASSERT_EQ(1u, pz->GetPropertyCount());
    // Kind 1 is the surface area, so the property that is left is not the volume.
    EXPECT_EQ(1, pz->GetProperty(0)->GetMassType());
}

// The null element throws inside CreateInstance, which logs the failure under its own name and
// passes the exception on.
TEST_F(MassPropertyEntityTest, ANullElementIsRefused)
{
    EXPECT_THROW(KfiMassPropertyLogEntity::CreateInstance(nullptr), KxuException);
    EXPECT_TRUE(m_zErrors.HasName("KfiMassPropertyLogEntity::CreateInstance"));
}

} // namespace
