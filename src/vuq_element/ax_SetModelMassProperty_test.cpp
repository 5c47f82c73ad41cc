// Stored mass properties of bodies and the model, and the volumes before
// and after healing.
#include "vuq_element/ax_SetModelMassProperty.h"

#include "vuq_element/BrepBodyTestSupport.h"
#include "vuq_element/ax_GetElementMinMaxBox.h"
#include "vuq_element/ax_HandleElementVolume.h"
#include "vuq_env/ax_GetModel.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Pairs the cube body with an error-log scope, so a test can check both a return code and the
// function name and text that were logged with it.
class MassPropertyTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zErrors;
};

TEST_F(MassPropertyTest, AbsentValuesReadMinusOneAndStoredOnesReadBack)
{
    // Starts at 0.0, so reading -1.0 proves that the getter wrote the absent value itself.
    double d = 0.0;
    EXPECT_EQ(0, ax_GetBodyConvertedVolume(m_pzBody, &d));
    EXPECT_EQ(-1.0, d);
    // The plain and the converted volume get different numbers, 2.0 and 3.0, so a reader that
    // mixed up the two properties would show.
    EXPECT_EQ(0, ax_SetBodyVolume(m_pzBody, 2.0));
    EXPECT_EQ(0, ax_SetBodyConvertedVolume(m_pzBody, 3.0));
    EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_VOLUME, 0, &d));
    EXPECT_EQ(2.0, d);
    EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_VOLUME, 1, &d));
    EXPECT_EQ(3.0, d);
    // The model's values are its own.
    EXPECT_EQ(0, ax_GetModelVolume(ax_GetModel(), &d));
    EXPECT_EQ(-1.0, d);
    // The refusal has its own code, -1, apart from the 99 used for other failures.
    EXPECT_EQ(-1, ax_SetModelSurfaceArea(ax_GetModel(), -0.5));
    EXPECT_TRUE(m_zErrors.Has("ax_SetModelSurfaceArea", "invalid mass property value"));
    // The flag starts at 1 and must come back 0, which shows that an absent point clears it.
    int bExist = 1;
    double a[3] = {9, 9, 9};
    EXPECT_EQ(0, ax_GetModelGravityPoint(ax_GetModel(), &bExist, a));
    EXPECT_EQ(0, bExist);
    const double adPoint[3] = {1, 2, 3};
    EXPECT_EQ(0, ax_SetModelGravityPoint(ax_GetModel(), adPoint));
    EXPECT_EQ(0, ax_GetElementCoordinateMassProperty(ax_GetModel(), AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT, 0,
                                                     &bExist, a));
    EXPECT_EQ(1, bExist);
    EXPECT_EQ(3.0, a[2]);
}

TEST_F(MassPropertyTest, TheGeneralReadersRefuseOtherTypesAndElements)
{
    double d = 0.0;
    // A body is a supported element, so only the type can be at fault here.
    EXPECT_EQ(99, ax_GetElementScalarMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT, 0, &d));
    EXPECT_TRUE(m_zErrors.Has(nullptr, "Invalid Mass Property Type"));
    // Both the element and the type are wrong here, and the element message is the one expected:
    // the element kind is decided before the type.
    EXPECT_EQ(99, ax_GetElementScalarMassProperty(m_zCube.vFace[0], AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT, 0, &d));
    EXPECT_TRUE(m_zErrors.Has(nullptr, "Not Supported Element Type"));
    int bExist = 0;
    double a[3];
    EXPECT_EQ(99, ax_GetElementCoordinateMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_VOLUME, 0, &bExist, a));
    // A volume without stored values.
    EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_zCube.vVolume[0], AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA, 1, &d));
    EXPECT_EQ(-1.0, d);
}

TEST_F(MassPropertyTest, HealingVolumesAndBoxes)
{
    double d = 0.0;
    EXPECT_EQ(0, ax_GetBodyVolumeAfterHeal(m_pzBody, &d));
    EXPECT_EQ(-1.0, d);
    // Unlike the mass property setters, this one takes a negative volume, and -4.0 reads back
    // unchanged.
    EXPECT_EQ(0, ax_SetModelVolumeAfterHeal(ax_GetModel(), -4.0));
    EXPECT_EQ(0, ax_GetModelVolumeAfterHeal(ax_GetModel(), &d));
    EXPECT_EQ(-4.0, d);
    // The volume before healing still reads absent, so the two are stored apart.
    EXPECT_EQ(0, ax_GetModelVolumeBeforeHeal(ax_GetModel(), &d));
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(99, ax_GetBodyVolumeBeforeHeal(m_zCube.vFace[0], &d));
    EXPECT_TRUE(m_zErrors.Raised("not supported type"));
    EXPECT_TRUE(m_zErrors.HasName("st_GetElementVolume"));
    double adBox[6];
    // An absent box is told by the return code -1, not by a value in the box.
    EXPECT_EQ(-1, ax_GetBodyMinMaxBoxProperty(m_pzBody, adBox));
    const double adStored[6] = {-1, -2, -3, 4, 5, 6};
    EXPECT_EQ(0, ax_SetBodyMinMaxBoxProperty(m_pzBody, adStored));
    EXPECT_EQ(0, ax_GetBodyMinMaxBoxProperty(m_pzBody, adBox));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(adStored[i], adBox[i]);
}

} // namespace
