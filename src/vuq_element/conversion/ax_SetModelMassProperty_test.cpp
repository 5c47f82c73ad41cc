// Stored mass properties of bodies, assemblies and the model through both
// interfaces, and the volumes before and after healing.
#include "vuq_element/conversion/ax_SetModelMassProperty.h"

#include "vuq_element/conversion/PropertyOwnerTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/conversion/ax_HandleElementVolume.h"

#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using mox::KxmSmartPtr;

const double kPi = 3.14159265358979323846;

// A body's comp rep, an assembly's tree, an instance's occurrence
// instance, the model's own component: the elements that hold the values.
class MassPropertyTest : public axtest::PropertyOwnerFixture {};

// ---- Hand-worked solids ----

// Density 1 unless given; inertia about the centre of gravity in the order
// Ixx, Iyy, Izz, Ixy, Iyz, Izx (the kernel only keeps the six values).
struct Solid {
    const char* acName;
    double dDensity;
    double dVolume;
    double dSurfaceArea;
    double adGravity[3];
    double adInertia[6];
};

// Unit cube [0,1]^3: V = 1, A = 6, G at the middle, I = m (1 + 1) / 12.
// Cylinder r = 1, h = 2 on the z axis from z = 0, density 2: V = pi r^2 h =
// 2 pi, A = 2 pi r h + 2 pi r^2 = 6 pi, m = 4 pi, Izz = m r^2 / 2 = 2 pi,
// Ixx = Iyy = m (3 r^2 + h^2) / 12 = 7 pi / 3.
// Sphere r = 1 at (1, 2, 3), density 0.5: V = 4 pi / 3, A = 4 pi,
// m = 2 pi / 3, I = 2 m r^2 / 5 = 4 pi / 15.
const Solid kSolids[] = {
    {"unit cube", 1.0, 1.0, 6.0, {0.5, 0.5, 0.5}, {1.0 / 6, 1.0 / 6, 1.0 / 6, 0, 0, 0}},
    {"cylinder", 2.0, 2 * kPi, 6 * kPi, {0, 0, 1}, {7 * kPi / 3, 7 * kPi / 3, 2 * kPi, 0, 0, 0}},
    {"sphere", 0.5, 4 * kPi / 3, 4 * kPi, {1, 2, 3}, {4 * kPi / 15, 4 * kPi / 15, 4 * kPi / 15, 0, 0, 0}},
};

// Converted values as a target model in millimetres measures them.
Solid InMillimetres(const Solid& z)
{
    Solid zMm = z;
    zMm.dDensity = z.dDensity * 1e-9;
    zMm.dVolume = z.dVolume * 1e9;
    zMm.dSurfaceArea = z.dSurfaceArea * 1e6;
    for (double& d : zMm.adGravity)
        d *= 1e3;
    // Mass is kept; inertia goes with length squared.
    for (double& d : zMm.adInertia)
        d *= 1e6;
    return zMm;
}

TEST_F(MassPropertyTest, HandWorkedSolidsReadBackThroughBothInterfaces)
{
    for (const Solid& z : kSolids) {
        SCOPED_TRACE(z.acName);
        const double dMass = z.dDensity * z.dVolume;
        double adInertia[6];
        for (int i = 0; i < 6; ++i)
            adInertia[i] = z.dDensity * z.adInertia[i];
        // The original values through the element interface.
        ASSERT_EQ(0, ax_SetBodyDensity(m_pzBody, z.dDensity));
        ASSERT_EQ(0, ax_SetBodyMass(m_pzBody, dMass));
        ASSERT_EQ(0, ax_SetBodyVolume(m_pzBody, z.dVolume));
        ASSERT_EQ(0, ax_SetBodySurfaceArea(m_pzBody, z.dSurfaceArea));
        ASSERT_EQ(0, ax_SetBodyGravityPoint(m_pzBody, z.adGravity));
        ASSERT_EQ(0, ax_SetBodyInertiaArray(m_pzBody, adInertia));
        // The converted ones through the format-3 interface.
        const Solid zMm = InMillimetres(z);
        double adInertiaMm[6];
        for (int i = 0; i < 6; ++i)
            adInertiaMm[i] = z.dDensity * zMm.adInertia[i];
        ASSERT_EQ(0, q3_SetCompRepConvertedMass(m_pzRep.Get(), dMass));
        ASSERT_EQ(0, q3_SetCompRepConvertedVolume(m_pzRep.Get(), zMm.dVolume));
        ASSERT_EQ(0, q3_SetCompRepConvertedSurfaceArea(m_pzRep.Get(), zMm.dSurfaceArea));
        ASSERT_EQ(0, q3_SetCompRepConvertedGravityPoint(m_pzRep.Get(), zMm.adGravity));
        ASSERT_EQ(0, q3_SetCompRepConvertedInertiaArray(m_pzRep.Get(), adInertiaMm));

        // Element interface.
        double d = 0.0;
        EXPECT_EQ(0, ax_GetBodyDensity(m_pzBody, &d));
        EXPECT_EQ(z.dDensity, d);
        EXPECT_EQ(0, ax_GetBodyMass(m_pzBody, &d));
        EXPECT_EQ(dMass, d);
        EXPECT_EQ(0, ax_GetBodyConvertedMass(m_pzBody, &d));
        EXPECT_EQ(dMass, d);
        EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_VOLUME, 0, &d));
        EXPECT_EQ(z.dVolume, d);
        EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_VOLUME, 1, &d));
        EXPECT_EQ(zMm.dVolume, d);
        EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA, 0, &d));
        EXPECT_EQ(z.dSurfaceArea, d);
        EXPECT_EQ(0, ax_GetBodyConvertedSurfaceArea(m_pzBody, &d));
        EXPECT_EQ(zMm.dSurfaceArea, d);
        int bExist = 0;
        double adPoint[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetElementCoordinateMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT, 1,
                                                         &bExist, adPoint));
        EXPECT_EQ(1, bExist);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(zMm.adGravity[i], adPoint[i]);
        double adRead[6] = {0};
        EXPECT_EQ(0, ax_GetBodyConvertedInertiaArray(m_pzBody, &bExist, adRead));
        EXPECT_EQ(1, bExist);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(adInertiaMm[i], adRead[i]);

        // Format-3 interface on the same comp rep.
        EXPECT_EQ(0, q3_GetCompRepVolume(m_pzRep.Get(), &d));
        EXPECT_EQ(z.dVolume, d);
        EXPECT_EQ(0, q3_GetCompRepGravityPoint(m_pzRep.Get(), adPoint));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(z.adGravity[i], adPoint[i]);
        EXPECT_EQ(0, q3_GetCompRepInertiaArray(m_pzRep.Get(), adRead));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(adInertia[i], adRead[i]);
        // The hand-worked relations survive the round trip.
        EXPECT_NEAR(dMass, z.dDensity * z.dVolume, 1e-12);
    }
}

TEST_F(MassPropertyTest, ATransformMovesTheGravityPointAndDropsTheInertia)
{
    const Solid& z = kSolids[1];
    ASSERT_EQ(0, ax_SetBodyMass(m_pzBody, 4 * kPi));
    ASSERT_EQ(0, ax_SetBodyGravityPoint(m_pzBody, z.adGravity));
    ASSERT_EQ(0, ax_SetBodyInertiaArray(m_pzBody, z.adInertia));
    ASSERT_EQ(0, ax_SetBodyConvertedInertiaArray(m_pzBody, z.adInertia));
    // Row-major, a move by (10, 20, 30).
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    m_pzRep->TransformProperties(1e-12, adMove);
    int bExist = 0;
    double adPoint[3];
    EXPECT_EQ(0, ax_GetBodyGravityPoint(m_pzBody, &bExist, adPoint));
    EXPECT_EQ(1, bExist);
    EXPECT_DOUBLE_EQ(10.0, adPoint[0]);
    EXPECT_DOUBLE_EQ(20.0, adPoint[1]);
    EXPECT_DOUBLE_EQ(31.0, adPoint[2]);
    double adInertia[6];
    EXPECT_EQ(0, ax_GetBodyInertiaArray(m_pzBody, &bExist, adInertia));
    EXPECT_EQ(0, bExist);
    EXPECT_EQ(0, ax_GetBodyConvertedInertiaArray(m_pzBody, &bExist, adInertia));
    EXPECT_EQ(0, bExist);
    double d = 0.0;
    EXPECT_EQ(0, ax_GetBodyMass(m_pzBody, &d));
    EXPECT_EQ(4 * kPi, d);
}

// ---- The generated families, row by row ----

enum Shape { SCALAR, POINT, INERTIA };

// One accessor pair of the element interface with the full key it must
// write; the owner is the handle it is given.
struct AxRow {
    std::string strName;
    Shape eShape;
    const char* acKey;
    std::function<int(AX_ELEMENT*, double*, int*)> fnGet;
    std::function<int(AX_ELEMENT*, const double*)> fnSet;
};

#define AX_SCALAR_ROW(Owner, Part, key)                                                                               \
    AxRow{"ax_Get" #Owner #Part, SCALAR, key,                                                                        \
          [](AX_ELEMENT* p, double* pd, int*) { return ax_Get##Owner##Part(p, pd); },                                \
          [](AX_ELEMENT* p, const double* pd) { return ax_Set##Owner##Part(p, *pd); }}
#define AX_ARRAY_ROW(Owner, Part, eShape, key)                                                                        \
    AxRow{"ax_Get" #Owner #Part, eShape, key,                                                                         \
          [](AX_ELEMENT* p, double* pd, int* pb) { return ax_Get##Owner##Part(p, pb, pd); },                         \
          [](AX_ELEMENT* p, const double* pd) { return ax_Set##Owner##Part(p, pd); }}
#define AX_OWNER_ROWS(Owner)                                                                                          \
    AX_ARRAY_ROW(Owner, ConvertedGravityPoint, POINT, "$MassProperty/$GravityPointConverted"),                        \
        AX_ARRAY_ROW(Owner, ConvertedInertiaArray, INERTIA, "$MassProperty/$InertiaArrayConverted"),                  \
        AX_SCALAR_ROW(Owner, ConvertedMass, "$MassProperty/$MassConverted"),                                          \
        AX_SCALAR_ROW(Owner, ConvertedSurfaceArea, "$MassProperty/$SurfaceAreaConverted"),                            \
        AX_SCALAR_ROW(Owner, ConvertedVolume, "$MassProperty/$VolumeConverted"),                                      \
        AX_SCALAR_ROW(Owner, Density, "$MassProperty/$Density"),                                                      \
        AX_ARRAY_ROW(Owner, GravityPoint, POINT, "$MassProperty/$GravityPoint"),                                      \
        AX_ARRAY_ROW(Owner, InertiaArray, INERTIA, "$MassProperty/$InertiaArray"),                                    \
        AX_SCALAR_ROW(Owner, Mass, "$MassProperty/$Mass"),                                                            \
        AX_SCALAR_ROW(Owner, SurfaceArea, "$MassProperty/$SurfaceArea"),                                              \
        AX_SCALAR_ROW(Owner, Volume, "$MassProperty/$Volume")

// What a holder has under a key, read past both interfaces.
std::vector<double> Stored(mox::KxmElement* pzHolder, const char* acKey, Shape eShape)
{
    const mox::KxmPropertyKey key(acKey);
    if (eShape == SCALAR) {
        double d = 0.0;
        return pzHolder->GetFloatingPointProperty(key, &d) ? std::vector<double>{d} : std::vector<double>{};
    }
    if (eShape == POINT) {
        double ad[3];
        return pzHolder->GetFloatingPoint3Property(key, ad) ? std::vector<double>(ad, ad + 3) : std::vector<double>{};
    }
    double* pd = nullptr;
    int32_t n = 0;
    std::vector<double> v;
    if (pzHolder->GetFloatingPointArrayProperty(key, &pd, &n))
        v.assign(pd, pd + n);
    MogFreeMemory(&pd);
    return v;
}

int Size(Shape eShape)
{
    return eShape == SCALAR ? 1 : eShape == POINT ? 3 : 6;
}

TEST_F(MassPropertyTest, EveryElementAccessorWritesAndReadsItsOwnKey)
{
    const std::vector<AxRow> vRows = {AX_OWNER_ROWS(Assembly), AX_OWNER_ROWS(Body), AX_OWNER_ROWS(Model)};
    struct Owner {
        const char* acWord;
        AX_ELEMENT* pzHandle;
        mox::KxmElement* pzHolder;
    };
    const Owner azOwner[] = {{"Assembly", m_pzAssembly, m_pzTree.Get()},
                             {"Body", m_pzBody, m_pzRep.Get()},
                             {"Model", ax_GetModel(), ModelHolder()}};
    double dSeed = 1.0;
    for (const AxRow& zRow : vRows) {
        SCOPED_TRACE(zRow.strName);
        for (const Owner& zOwner : azOwner) {
            // Each row serves every owner kind; the word in its name is only its use.
            SCOPED_TRACE(zOwner.acWord);
            const int n = Size(zRow.eShape);
            // Rows of another owner word wrote the same key before.
            zOwner.pzHolder->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(zRow.acKey));
            double adOut[6] = {7, 7, 7, 7, 7, 7};
            int bExist = 7;
            ASSERT_EQ(0, zRow.fnGet(zOwner.pzHandle, adOut, &bExist));
            if (zRow.eShape == SCALAR)
                EXPECT_EQ(-1.0, adOut[0]);
            else
                EXPECT_EQ(0, bExist);
            double adIn[6];
            for (int i = 0; i < 6; ++i)
                adIn[i] = (dSeed += 1.0);
            ASSERT_EQ(0, zRow.fnSet(zOwner.pzHandle, adIn));
            EXPECT_EQ(std::vector<double>(adIn, adIn + n), Stored(zOwner.pzHolder, zRow.acKey, zRow.eShape));
            ASSERT_EQ(0, zRow.fnGet(zOwner.pzHandle, adOut, &bExist));
            EXPECT_EQ(std::vector<double>(adIn, adIn + n), std::vector<double>(adOut, adOut + n));
            if (zRow.eShape != SCALAR) {
                EXPECT_EQ(1, bExist);
            }
            // The stored type: "float", "3d_coord" or "inertia_array".
            const uint32_t auType[] = {mox::KXM_PROPTYPE_FLOATING_POINT, mox::KXM_PROPTYPE_3D_COORD,
                                       mox::KXM_PROPTYPE_INERTIA_ARRAY};
            const mox::KxmPropertyKey key(zRow.acKey);
            EXPECT_EQ(auType[zRow.eShape], zOwner.pzHolder->GetPropertyType(key).GetValue());
        }
    }
    // A null element fails every row.
    for (const AxRow& zRow : vRows) {
        double adIn[6] = {1, 1, 1, 1, 1, 1};
        int bExist = 0;
        EXPECT_EQ(99, zRow.fnGet(nullptr, adIn, &bExist)) << zRow.strName;
        EXPECT_EQ(99, zRow.fnSet(nullptr, adIn)) << zRow.strName;
        m_zErrors.Clear();
    }
}

// One quantity of the format-3 interface, for every owner word.
struct Q3Row {
    std::string strName;
    Shape eShape;
    const char* acKey;
    std::function<int(void*, double*)> fnGet;
    std::function<int(void*, const double*)> fnSet;
    std::function<int(void*)> fnRemove; // empty where there is none
};

#define Q3_TYPE_CompRep mox::KxmCompRep
#define Q3_TYPE_Model mox::KxmModelSession
#define Q3_TYPE_OccInst mox::KxmOccInst
#define Q3_TYPE_OccTree mox::KxmOccTree
#define Q3_GET(Owner, Part)                                                                                           \
    [](void* p, double* pd) { return q3_Get##Owner##Part(static_cast<Q3_TYPE_##Owner*>(p), pd); }
#define Q3_SET_SCALAR(Owner, Part)                                                                                    \
    [](void* p, const double* pd) { return q3_Set##Owner##Part(static_cast<Q3_TYPE_##Owner*>(p), *pd); }
#define Q3_SET_ARRAY(Owner, Part)                                                                                     \
    [](void* p, const double* pd) { return q3_Set##Owner##Part(static_cast<Q3_TYPE_##Owner*>(p), pd); }
#define Q3_REMOVE(Owner, Part) [](void* p) { return q3_Remove##Owner##Part(static_cast<Q3_TYPE_##Owner*>(p)); }
#define Q3_SCALAR_ROW(Owner, Part, key, Remove)                                                                       \
    Q3Row{"q3_Get" #Owner #Part, SCALAR, key, Q3_GET(Owner, Part), Q3_SET_SCALAR(Owner, Part), Remove}
#define Q3_POINT_ROW(Owner, Part, key, Remove)                                                                        \
    Q3Row{"q3_Get" #Owner #Part, POINT, key, Q3_GET(Owner, Part), Q3_SET_ARRAY(Owner, Part), Remove}
#define Q3_INERTIA_ROW(Owner, Part, key)                                                                              \
    Q3Row{"q3_Get" #Owner #Part, INERTIA, key, Q3_GET(Owner, Part), Q3_SET_ARRAY(Owner, Part), nullptr}
#define Q3_OWNER_ROWS(Owner, R)                                                                                       \
    Q3_POINT_ROW(Owner, ConvertedGravityPoint, "$MassProperty/$GravityPointConverted",                                \
                 R(Owner, ConvertedGravityPoint)),                                                                    \
        Q3_INERTIA_ROW(Owner, ConvertedInertiaArray, "$MassProperty/$InertiaArrayConverted"),                         \
        Q3_SCALAR_ROW(Owner, ConvertedMass, "$MassProperty/$MassConverted", R(Owner, ConvertedMass)),                 \
        Q3_SCALAR_ROW(Owner, ConvertedSurfaceArea, "$MassProperty/$SurfaceAreaConverted",                             \
                      R(Owner, ConvertedSurfaceArea)),                                                                \
        Q3_SCALAR_ROW(Owner, ConvertedVolume, "$MassProperty/$VolumeConverted", R(Owner, ConvertedVolume)),           \
        Q3_SCALAR_ROW(Owner, Density, "$MassProperty/$Density", R(Owner, Density)),                                   \
        Q3_POINT_ROW(Owner, GravityPoint, "$MassProperty/$GravityPoint", R(Owner, GravityPoint)),                     \
        Q3_INERTIA_ROW(Owner, InertiaArray, "$MassProperty/$InertiaArray"),                                           \
        Q3_SCALAR_ROW(Owner, Mass, "$MassProperty/$Mass", R(Owner, Mass)),                                            \
        Q3_SCALAR_ROW(Owner, SurfaceArea, "$MassProperty/$SurfaceArea", R(Owner, SurfaceArea)),                       \
        Q3_SCALAR_ROW(Owner, Volume, "$MassProperty/$Volume", R(Owner, Volume))
#define Q3_NO_REMOVE(Owner, Part) nullptr

TEST_F(MassPropertyTest, EveryFormat3AccessorWritesReadsAndRemovesItsOwnKey)
{
    struct Owner {
        const char* acWord;
        void* pzOwner;
        mox::KxmElement* pzHolder;
        std::vector<Q3Row> vRows;
    };
    const std::vector<Owner> vOwners = {
        {"CompRep", m_pzRep.Get(), m_pzRep.Get(), {Q3_OWNER_ROWS(CompRep, Q3_REMOVE)}},
        {"Model", m_pzSession.Get(), ModelHolder(), {Q3_OWNER_ROWS(Model, Q3_NO_REMOVE)}},
        {"OccInst", m_pzOccInst.Get(), m_pzOccInst.Get(), {Q3_OWNER_ROWS(OccInst, Q3_REMOVE)}},
        {"OccTree", m_pzTree.Get(), m_pzTree.Get(), {Q3_OWNER_ROWS(OccTree, Q3_REMOVE)}}};
    for (const Owner& zOwner : vOwners) {
        for (const Q3Row& zRow : zOwner.vRows) {
            SCOPED_TRACE(zRow.strName);
            const int n = Size(zRow.eShape);
            // Absent: -1 and the output as it was.
            double adOut[6] = {7, 7, 7, 7, 7, 7};
            ASSERT_EQ(-1, zRow.fnGet(zOwner.pzOwner, adOut));
            EXPECT_EQ(std::vector<double>(6, 7.0), std::vector<double>(adOut, adOut + 6));
            // Negative values are stored here.
            const double adIn[6] = {-2, 3, -4, 5, -6, 7};
            ASSERT_EQ(0, zRow.fnSet(zOwner.pzOwner, adIn));
            EXPECT_EQ(std::vector<double>(adIn, adIn + n), Stored(zOwner.pzHolder, zRow.acKey, zRow.eShape));
            ASSERT_EQ(0, zRow.fnGet(zOwner.pzOwner, adOut));
            EXPECT_EQ(std::vector<double>(adIn, adIn + n), std::vector<double>(adOut, adOut + n));
            if (zRow.fnRemove) {
                EXPECT_EQ(0, zRow.fnRemove(zOwner.pzOwner));
                EXPECT_TRUE(Stored(zOwner.pzHolder, zRow.acKey, zRow.eShape).empty());
                // Nothing left to remove is no failure.
                EXPECT_EQ(0, zRow.fnRemove(zOwner.pzOwner));
                // Put back, so that the next row sees its neighbours stay.
                ASSERT_EQ(0, zRow.fnSet(zOwner.pzOwner, adIn));
            }
        }
        // Every key still holds its value: a remove took only its own.
        for (const Q3Row& zRow : zOwner.vRows)
            EXPECT_EQ(static_cast<size_t>(Size(zRow.eShape)),
                      Stored(zOwner.pzHolder, zRow.acKey, zRow.eShape).size())
                << zRow.strName;
        // A missing owner fails every function.
        for (const Q3Row& zRow : zOwner.vRows) {
            double ad[6] = {1, 1, 1, 1, 1, 1};
            EXPECT_EQ(99, zRow.fnGet(nullptr, ad)) << zRow.strName;
            EXPECT_EQ(99, zRow.fnSet(nullptr, ad)) << zRow.strName;
            if (zRow.fnRemove) {
                EXPECT_EQ(99, zRow.fnRemove(nullptr)) << zRow.strName;
            }
        }
        m_zErrors.Clear();
    }
}

// ---- Absent values, refusals and foreign values ----

TEST_F(MassPropertyTest, AbsentValuesAndRefusedValues)
{
    double d = 0.0;
    EXPECT_EQ(0, ax_GetBodyMass(m_pzBody, &d));
    EXPECT_EQ(-1.0, d);
    int bExist = 1;
    double a[3] = {9, 9, 9};
    EXPECT_EQ(0, ax_GetBodyGravityPoint(m_pzBody, &bExist, a));
    EXPECT_EQ(0, bExist);
    // Through the format-3 interface the same absence is -1 with the output untouched.
    d = 5.0;
    EXPECT_EQ(-1, q3_GetCompRepMass(m_pzRep.Get(), &d));
    EXPECT_EQ(5.0, d);

    // Zero is a value; a negative one is refused and the earlier one stays.
    EXPECT_EQ(0, ax_SetBodyMass(m_pzBody, 0.0));
    EXPECT_EQ(0, ax_GetBodyMass(m_pzBody, &d));
    EXPECT_EQ(0.0, d);
    EXPECT_EQ(-1, ax_SetBodyMass(m_pzBody, -0.5));
    EXPECT_TRUE(m_zErrors.Has("st_SetElementScalarMassProperty", "invalid mass property value"));
    EXPECT_EQ(-1, QrvErrorLogScope::Top().iCode);
    EXPECT_EQ(0, ax_GetBodyMass(m_pzBody, &d));
    EXPECT_EQ(0.0, d);
    // The original volume alone leaves the converted one absent.
    EXPECT_EQ(0, ax_SetBodyVolume(m_pzBody, 2.0));
    EXPECT_EQ(0, ax_GetBodyConvertedVolume(m_pzBody, &d));
    EXPECT_EQ(-1.0, d);
    // The owner in a name is not checked.
    EXPECT_EQ(0, ax_GetModelMass(m_pzBody, &d));
    EXPECT_EQ(0.0, d);
    // The model's values are its own and live on its own component.
    EXPECT_EQ(0, q3_SetModelVolume(m_pzSession.Get(), 12.5));
    EXPECT_EQ(0, ax_GetModelVolume(ax_GetModel(), &d));
    EXPECT_EQ(12.5, d);
}

TEST_F(MassPropertyTest, ForeignValuesUnderMassKeysAreErrors)
{
    // A "float" where a point belongs.
    m_pzRep->SetFloatingPointProperty(mox::KxmPropertyKey("$MassProperty/$GravityPoint"), 1.0);
    double adPoint[3];
    EXPECT_EQ(99, q3_GetCompRepGravityPoint(m_pzRep.Get(), adPoint));
    int bExist = 1;
    EXPECT_EQ(99, ax_GetBodyGravityPoint(m_pzBody, &bExist, adPoint));
    EXPECT_EQ(0, bExist);
    // A point where a float belongs.
    const double adThree[3] = {1, 2, 3};
    m_pzRep->SetFloatingPoint3Property(mox::KxmPropertyKey("$MassProperty/$Mass"), adThree,
                                       mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_COORD));
    double d = 0.0;
    EXPECT_EQ(99, ax_GetBodyMass(m_pzBody, &d));
    EXPECT_EQ(99, q3_GetCompRepMass(m_pzRep.Get(), &d));
    // A float where the inertia array belongs.
    m_pzRep->SetFloatingPointProperty(mox::KxmPropertyKey("$MassProperty/$InertiaArray"), 1.0);
    double adInertia[6];
    EXPECT_EQ(99, q3_GetCompRepInertiaArray(m_pzRep.Get(), adInertia));
}

TEST_F(MassPropertyTest, OnlyAnArrayOfSixIsAnInertiaArray)
{
    const mox::KxmEnumPropertyType eType(mox::KXM_PROPTYPE_INERTIA_ARRAY);
    const mox::KxmPropertyKey key("$MassProperty/$InertiaArray");
    const double adLong[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        const char* acName;
        int nStored;
        int iQ3;      // result of the format-3 getter
        int iAx;      // result of the element getter
        int bExist;   // its flag
    };
    const Case azCases[] = {
        {"empty", 0, -1, 0, 0},
        {"five", 5, 99, 99, 0},
        {"six", 6, 0, 0, 1},
        {"nine", 9, 99, 99, 0},
    };
    for (const Case& z : azCases) {
        SCOPED_TRACE(z.acName);
        m_pzRep->SetFloatingPointArrayProperty(key, adLong, z.nStored, &eType);
        // Guards on both sides of the caller's six.
        double adOut[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
        EXPECT_EQ(z.iQ3, q3_GetCompRepInertiaArray(m_pzRep.Get(), adOut + 1));
        int bExist = 5;
        EXPECT_EQ(z.iAx, ax_GetBodyInertiaArray(m_pzBody, &bExist, adOut + 1));
        EXPECT_EQ(z.bExist, bExist);
        EXPECT_EQ(-7.0, adOut[0]);
        EXPECT_EQ(-7.0, adOut[7]);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(z.nStored == 6 ? adLong[i - 1] : -7.0, adOut[i]);
    }
    // The setters write six, whatever the caller's array holds beyond.
    EXPECT_EQ(0, ax_SetBodyInertiaArray(m_pzBody, adLong));
    EXPECT_EQ(std::vector<double>(adLong, adLong + 6), Stored(m_pzRep.Get(), "$MassProperty/$InertiaArray", INERTIA));
    EXPECT_EQ(99, ax_SetBodyInertiaArray(m_pzBody, nullptr));
    m_zErrors.Clear();
    double adOut[6];
    EXPECT_EQ(99, q3_GetModelInertiaArray(nullptr, adOut));
    EXPECT_TRUE(m_zErrors.Raised("pzModel != 0"));
    EXPECT_TRUE(m_zErrors.HasName("q3_GetModelInertiaArray"));
}

TEST_F(MassPropertyTest, TheGeneralReadersRefuseOtherTypesAndElements)
{
    double d = 0.0;
    EXPECT_EQ(99, ax_GetElementScalarMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT, 0, &d));
    EXPECT_TRUE(m_zErrors.Has(nullptr, "Invalid Mass Property Type"));
    m_zErrors.Clear();
    EXPECT_EQ(99, ax_GetElementScalarMassProperty(m_zCube.vFace[0], AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT, 0, &d));
    EXPECT_TRUE(m_zErrors.Has(nullptr, "Not Supported Element Type"));
    EXPECT_FALSE(m_zErrors.Has(nullptr, "Invalid Mass Property Type"));
    EXPECT_EQ(99, ax_GetElementScalarMassProperty(nullptr, AX_LOG_MASS_PROPERTY_TYPE_VOLUME, 0, &d));
    EXPECT_EQ(99, ax_GetElementScalarMassProperty(m_pzBody, AX_LOG_MASS_PROPERTY_TYPE_VOLUME, 0, nullptr));
    int bExist = 0;
    double a[3];
    const int aeType[] = {AX_LOG_MASS_PROPERTY_TYPE_VOLUME, AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA, 3};
    AX_ELEMENT* const apzElement[] = {m_pzBody, ax_GetModel(), m_zCube.vVolume[0]};
    for (int eType : aeType)
        for (AX_ELEMENT* p : apzElement)
            EXPECT_EQ(99, ax_GetElementCoordinateMassProperty(p, eType, 0, &bExist, a));
    EXPECT_EQ(99, ax_GetElementCoordinateMassProperty(m_zCube.vFace[0], AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT, 0,
                                                      &bExist, a));
    // A volume without stored values, and one whose own values are not
    // those stored under "$MassProperty" on its format-3 element.
    EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_zCube.vVolume[0], AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA, 1, &d));
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(0, ax_SetBodyVolume(m_zCube.vVolume[0], 3.0));
    EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_zCube.vVolume[0], AX_LOG_MASS_PROPERTY_TYPE_VOLUME, 0, &d));
    EXPECT_EQ(-1.0, d);
    // The assembly is served as a body is.
    EXPECT_EQ(0, q3_SetOccTreeSurfaceArea(m_pzTree.Get(), 8.0));
    EXPECT_EQ(0, ax_GetElementScalarMassProperty(m_pzAssembly, AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA, 0, &d));
    EXPECT_EQ(8.0, d);
}

// ---- Volumes before and after healing ----

TEST_F(MassPropertyTest, HealingVolumesAreKeptPerElementAndStage)
{
    struct Row {
        const char* acName;
        int (*pfGet)(AX_ELEMENT*, double*);
        int (*pfSet)(AX_ELEMENT*, double);
        const char* acKey;
    };
    const Row azRows[] = {
        {"ax_GetBodyVolumeBeforeHeal", ax_GetBodyVolumeBeforeHeal, ax_SetBodyVolumeBeforeHeal, "$VolumeBeforeHeal"},
        {"ax_GetBodyVolumeAfterHeal", ax_GetBodyVolumeAfterHeal, ax_SetBodyVolumeAfterHeal, "$VolumeAfterHeal"},
        {"ax_GetModelVolumeBeforeHeal", ax_GetModelVolumeBeforeHeal, ax_SetModelVolumeBeforeHeal, "$VolumeBeforeHeal"},
        {"ax_GetModelVolumeAfterHeal", ax_GetModelVolumeAfterHeal, ax_SetModelVolumeAfterHeal, "$VolumeAfterHeal"},
        {"ax_GetVolumeVolumeBeforeHeal", ax_GetVolumeVolumeBeforeHeal, ax_SetVolumeVolumeBeforeHeal,
         "$VolumeBeforeHeal"},
        {"ax_GetVolumeVolumeAfterHeal", ax_GetVolumeVolumeAfterHeal, ax_SetVolumeVolumeAfterHeal, "$VolumeAfterHeal"},
    };
    // The unit cube's volume 1 before, and a healed 0.999 after; the model
    // sums its bodies; every function serves all three kinds.
    struct Owner {
        AX_ELEMENT* pzHandle;
        double dBefore;
        double dAfter;
    };
    const Owner azOwners[] = {{m_pzBody, 1.0, 0.999}, {ax_GetModel(), 2.0, -4.0}, {m_zCube.vVolume[0], 1.0, 0.999}};
    for (const Row& zRow : azRows) {
        SCOPED_TRACE(zRow.acName);
        for (const Owner& zOwner : azOwners) {
            const bool bBefore = std::string(zRow.acKey) == "$VolumeBeforeHeal";
            double d = 0.0;
            ASSERT_EQ(0, zRow.pfSet(zOwner.pzHandle, bBefore ? zOwner.dBefore : zOwner.dAfter));
            ASSERT_EQ(0, zRow.pfGet(zOwner.pzHandle, &d));
            EXPECT_EQ(bBefore ? zOwner.dBefore : zOwner.dAfter, d);
        }
        double d = 0.0;
        m_zErrors.Clear();
        EXPECT_EQ(99, zRow.pfGet(m_pzAssembly, &d));
        EXPECT_TRUE(m_zErrors.Raised("not supported type"));
        EXPECT_TRUE(m_zErrors.HasName("st_GetElementVolume"));
        m_zErrors.Clear();
        EXPECT_EQ(99, zRow.pfSet(m_zCube.vFace[0], 1.0));
        EXPECT_TRUE(m_zErrors.Raised("not supported type"));
        EXPECT_TRUE(m_zErrors.HasName("st_SetElementVolume"));
        EXPECT_EQ(99, zRow.pfGet(m_pzBody, nullptr));
    }
    // Stored at the top level, apart from the mass properties.
    double d = 0.0;
    EXPECT_TRUE(m_pzRep->GetFloatingPointProperty(mox::KxmPropertyKey("$VolumeAfterHeal"), &d));
    EXPECT_EQ(0.999, d);
    EXPECT_EQ(0, ax_GetBodyVolume(m_pzBody, &d));
    EXPECT_EQ(-1.0, d);
}

TEST_F(MassPropertyTest, HealingVolumesAndBoxes)
{
    double d = 0.0;
    EXPECT_EQ(0, ax_GetBodyVolumeAfterHeal(m_pzBody, &d));
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(0, ax_SetModelVolumeAfterHeal(ax_GetModel(), -4.0));
    EXPECT_EQ(0, ax_GetModelVolumeAfterHeal(ax_GetModel(), &d));
    EXPECT_EQ(-4.0, d);
    EXPECT_EQ(0, ax_GetModelVolumeBeforeHeal(ax_GetModel(), &d));
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(99, ax_GetBodyVolumeBeforeHeal(m_zCube.vFace[0], &d));
    EXPECT_TRUE(m_zErrors.Raised("not supported type"));
    EXPECT_TRUE(m_zErrors.HasName("st_GetElementVolume"));
    double adBox[6];
    EXPECT_EQ(-1, ax_GetBodyMinMaxBoxProperty(m_pzBody, adBox));
    const double adStored[6] = {-1, -2, -3, 4, 5, 6};
    EXPECT_EQ(0, ax_SetBodyMinMaxBoxProperty(m_pzBody, adStored));
    EXPECT_EQ(0, ax_GetBodyMinMaxBoxProperty(m_pzBody, adBox));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(adStored[i], adBox[i]);
}

} // namespace
