// Primitive records: the transformation block written and read back, the
// dummy record, the choice of the kind writer, and body readers that refuse
// what a file cannot hold.
#include "vuq_file/record_file/ax_wrtprm.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "testing/ErrorLogScope.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_SetPrimitiveData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

using rectest::Capture;

// A stream holding the text, at its start.
FILE* StreamOf(const std::string& str)
{
    // The caller owns the stream and must close it; a tmpfile is removed when it is closed. After
    // fputs the position stands at the end of the text, so the rewind is needed before a reader
    // can see anything, and C also asks for a repositioning between writing and reading one
    // stream. Null comes back when no temporary file can be made, which is why the tests assert on
    // the result before they read.
    FILE* pzFile = std::tmpfile();
    if (pzFile != nullptr) {
        std::fputs(str.c_str(), pzFile);
        std::rewind(pzFile);
    }
    return pzFile;
}

// Row-major 4 x 4 matrix: the identity rotation with the translation in elements 3, 7 and 11. The
// three offsets differ, so a swapped or transposed element shows up.
const double s_adMatrix[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};

// Pins the text of the matrix block that the other bodies in these tests end with, then reads it
// back and checks the two codes for a block cut short.
TEST(PrimitiveRecordTest, TransformationBlockRoundTrip)
{
    int iRc = -1;
    // The scale 0.5 goes to the writer, which applies it to the translation alone. The code starts
    // at -1, so the 0 asserted below can only come from the writer's own return.
    const std::string str = Capture([](FILE* f) { return ax_wrttrns(f, 0.5, s_adMatrix); }, &iRc);
    ASSERT_EQ(0, iRc);
    // Sixteen values, three to a line in columns of 25 characters, fill five lines and leave one
    // value for the sixth. Element 3 opens the second line as 10 * 0.5 = 5, element 7 stands in
    // the middle of the third as 10, and element 11 ends the fourth as 15.
    EXPECT_EQ("   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
              "   5.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00\n"
              "   0.0000000000000000E+00   1.0000000000000000E+01   0.0000000000000000E+00\n"
              "   0.0000000000000000E+00   1.0000000000000000E+00   1.5000000000000000E+01\n"
              "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
              "   1.0000000000000000E+00\n",
              str)
        << "the translation halved, the rotation kept";
    FILE* pzFile = StreamOf(str);
    ASSERT_NE(nullptr, pzFile);
    double ad[16];
    ASSERT_EQ(0, ax_redtrns(pzFile, ad));
    std::fclose(pzFile);
    // Reading does not undo the scale: ad[3] comes back as 5 and not as 10. A caller that wants
    // model units has to scale the translation itself. The exact comparison holds because 5, 10
    // and 15 are exact in binary.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ((i == 3 || i == 7 || i == 11) ? s_adMatrix[i] * 0.5 : s_adMatrix[i], ad[i]) << i;

    // Cut short: one of the first five lines, or the last one, is missing.
    struct Case {
        const char* acName;
        size_t nLines;
        int iRc;
    };
    // Code 2 stands for a failure within the five full lines and code 3 for one at the single
    // value after them, so both sides of that border are tried.
    for (const Case& z : {Case{"two lines", 2, 2}, Case{"five lines", 5, 3}}) {
        size_t iCut = 0;
        // Each pass moves iCut just behind the next newline, so the text kept ends with a complete
        // line. A line is 75 characters and its newline, so two lines give iCut = 152 and five
        // give 380.
        for (size_t i = 0; i < z.nLines; ++i)
            iCut = str.find('\n', iCut) + 1;
        FILE* pzShort = StreamOf(str.substr(0, iCut));
        ASSERT_NE(nullptr, pzShort);
        EXPECT_EQ(z.iRc, ax_redtrns(pzShort, ad)) << z.acName;
        std::fclose(pzShort);
    }
}

// Covers the body shared by the kinds that refer to faces: a line with face type and count, the
// ids ten to a line, then the matrix block.
TEST(PrimitiveRecordTest, FaceListBodies)
{
    std::string strMatrix;
    strMatrix = Capture([](FILE* f) { return ax_wrttrns(f, 1.0, s_adMatrix); });
    // The kind and the count are compared only when iRc is 0; the refused cases carry zeros there
    // that nothing looks at.
    struct Case {
        const char* acName;
        std::string strBody;
        int iRc;
        int32_t iKind;
        int32_t nId;
    };
    // Face type 1 is reported as AX_TYPE_TSUR and 2 as AX_TYPE_FACE; 3 is refused with 99. Eleven
    // ids need a full line of ten and a second line of one. The two bad counts end differently:
    // 9999999 is more than the file can hold and gives 5, while 3 gets past that check, because
    // the matrix text makes the file long enough, and fails with 2 at the id line.
    const Case azCase[] = {
        {"trimmed surfaces", "       1       2\n       4       5\n" + strMatrix, 0, AX_TYPE_TSUR, 2},
        {"faces over two lines",
         "       2      11\n       1       2       3       4       5       6       7       8       9      10\n"
         "      11\n" +
             strMatrix,
         0, AX_TYPE_FACE, 11},
        {"no id", "       2       0\n" + strMatrix, 0, AX_TYPE_FACE, 0},
        {"face type 3", "       3       1\n       1\n" + strMatrix, 99, 0, 0},
        {"a count the file cannot hold", "       2 9999999\n       1\n" + strMatrix, 5, 0, 0},
        {"a short id line", "       2       3\n       1       2\n" + strMatrix, 2, 0, 0},
        {"no transformation", "       1       1\n       4\n", 3, 0, 0},
    };
    for (const Case& z : azCase) {
        FILE* pzFile = StreamOf(z.strBody);
        ASSERT_NE(nullptr, pzFile);
        int32_t iKind = 0;
        int32_t nId = -1;
        // The reader allocates the id list and the caller frees it. Starting from null lets the
        // refused cases show that no list was handed out.
        int32_t* aiId = nullptr;
        double ad[16];
        EXPECT_EQ(z.iRc, ax_redasf(pzFile, &iKind, &nId, &aiId, ad)) << z.acName;
        std::fclose(pzFile);
        if (z.iRc == 0) {
            EXPECT_EQ(z.iKind, iKind) << z.acName;
            ASSERT_EQ(z.nId, nId) << z.acName;
            // The expected ids follow from the count: the case with two ids holds 4 and 5, hence i
            // + 4, and the one with eleven counts from 1, hence i + 1. With no ids the loop does
            // not run.
            for (int32_t i = 0; i < nId && aiId != nullptr; ++i)
                EXPECT_EQ(z.nId == 2 ? i + 4 : i + 1, aiId[i]) << z.acName;
        } else {
            EXPECT_EQ(nullptr, aiId) << z.acName << ": nothing handed out";
        }
        // ax_free takes the address of a void pointer, so the list pointer is copied into one
        // first. This runs for the refused cases too, where the pointer is null.
        void* pv = aiId;
        ax_free(&pv);
    }
}

// Bodies made of plain numbers before the matrix block: the cylinder with three values on one line
// and the macro with a single index.
TEST(PrimitiveRecordTest, NumberBodies)
{
    const std::string strMatrix = Capture([](FILE* f) { return ax_wrttrns(f, 1.0, s_adMatrix); });
    // The order on the line is height, outer radius, inner radius, and adValue keeps it. The
    // matrix was written at scale 1.0, so ad[11] must be the full 30.
    FILE* pzFile = StreamOf("   5.0000000000000000E+01   2.0000000000000000E+00   1.0000000000000000E+00\n" +
                            strMatrix);
    ASSERT_NE(nullptr, pzFile);
    double adValue[3];
    double ad[16];
    ASSERT_EQ(0, ax_redcyl(pzFile, adValue, ad));
    std::fclose(pzFile);
    EXPECT_EQ(50.0, adValue[0]);
    EXPECT_EQ(1.0, adValue[2]);
    EXPECT_EQ(30.0, ad[11]);
    // A macro body carries just the index of its ditto. The reader returns that number as it
    // stands; finding the ditto that belongs to it is left to the caller.
    pzFile = StreamOf("       7\n" + strMatrix);
    ASSERT_NE(nullptr, pzFile);
    int32_t iIndex = 0;
    ASSERT_EQ(0, ax_redmcr(pzFile, &iIndex, ad));
    std::fclose(pzFile);
    EXPECT_EQ(7, iIndex);
    // The stream is null as well, so code 1 has to come from the check of the arguments, before
    // anything is read.
    EXPECT_EQ(1, ax_redsph(nullptr, nullptr, nullptr, ad)) << "null outputs";
}

class PrimitiveWriterTest : public rectest::RecordFileFixture {};

// ax_wrtprm writes the id line and picks the kind writer by the primitive's type. The three types
// tried here are one without a body, one that is unknown and one whose data is absent.
TEST_F(PrimitiveWriterTest, TheKindWriterByType)
{
    _AX_BODY* pzBody = NewCubeBody();
    _AX_PRIMITIVE* pzPrimitive = AddPrimitive(pzBody, 1);
    pzPrimitive->iColor = 4;
    // A dummy record ends after its kind line: kind 899 and the colour, with neither values nor a
    // matrix block.
    pzPrimitive->iPrimitiveType = AX_PRM_DUMMY;
    int iRc = -1;
    EXPECT_EQ("       3\n     899       4\n", Capture([&](FILE* f) { return ax_wrtprm(f, 3, pzPrimitive); }, &iRc));
    EXPECT_EQ(0, iRc);
    // For a type without a kind writer not even the id line may appear, since a reader would take
    // it for the start of a record.
    pzPrimitive->iPrimitiveType = 20;
    EXPECT_EQ("", Capture([&](FILE* f) { return ax_wrtprm(f, 3, pzPrimitive); }, &iRc));
    EXPECT_EQ(30, iRc) << "Illegal type";
    // A kind whose data cannot be read is refused, not written in part.
    pzPrimitive->iPrimitiveType = AX_PRM_CYLINDER;
    EXPECT_EQ("", Capture([&](FILE* f) { return ax_wrtprm(f, 3, pzPrimitive); }, &iRc));
    // ax_wrtprm reports 2 when the kind writer fails, whatever that writer's own code was. The own
    // code is seen only by calling the kind writer directly, as the last test does.
    EXPECT_EQ(2, iRc);
}

// ---- Kind records of primitives made in the fixture ----

// The body of a record: what follows its id line and kind line.
std::string BodyOf(const std::string& strRecord)
{
    // Steps over two newlines. In a record that starts with "       2" and "     805       3" they
    // stand at 8 and 25, so the body begins at 26. A dummy record ends right there and gives an
    // empty body.
    size_t i = strRecord.find('\n');
    i = i == std::string::npos ? i : strRecord.find('\n', i + 1);
    // The check for npos is needed because npos + 1 wraps to 0, and substr would then return the
    // whole record as its body.
    return i == std::string::npos ? std::string() : strRecord.substr(i + 1);
}

// A quarter turn about z with the translation 4, 8, 12. The rotation is not symmetric, so a
// transposed matrix would be noticed, and the offsets stay exact when they are divided by the
// units 2 and 4 used below.
const double s_adPlaced[16] = {0, -1, 0, 4, 1, 0, 0, 8, 0, 0, 1, 12, 0, 0, 0, 1};

// Each New function fills the parameter record of one kind and passes it to NewPrimitive, which
// hangs it on a primitive of the shared cube body with colour 3 and the matrix s_adPlaced. Write
// then turns the primitive into record text. Since colour and matrix are the same throughout, two
// records of one kind can differ only in their values and in the id given to Write.
class PrimitiveKindTest : public rectest::RecordFileFixture {
protected:
    // A primitive of the type with its parameter record (owned by it).
    _AX_PRIMITIVE* NewPrimitive(int32_t iType, void* pRecord)
    {
        // The body is made on first use and then shared. A derived fixture that sets m_pzBody in
        // SetUp keeps its own body here.
        if (m_pzBody == nullptr)
            m_pzBody = NewCubeBody();
        _AX_PRIMITIVE* pz = AddPrimitive(m_pzBody, ++m_nPrimitive);
        // These are EXPECT and not ASSERT because the function returns a value, and a fatal
        // assertion of googletest works only in a function returning void.
        EXPECT_EQ(0, ax_SetPrimitiveType(pz, iType));
        EXPECT_EQ(0, ax_SetPrimitiveColor(pz, 3));
        EXPECT_EQ(0, ax_SetPrimitiveMatrix(pz, s_adPlaced));
        // The record may be null: several tests pass none on purpose to get a primitive that has a
        // type, a colour and a matrix but no values. Setting null must therefore also return 0.
        EXPECT_EQ(0, ax_SetPrimitiveGen(pz, pRecord));
        return pz;
    }
    // A plane is a point and two vectors, in the order the plane reader returns them. NewPlane and
    // NewProjection hand the result on to a record; a caller that keeps it has to free it with
    // ax_free.
    static _AX_PRM_PLANE* Plane(const double adPoint[3], const double adV1[3], const double adV2[3])
    {
        _AX_PRM_PLANE* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmPlane(&pz));
        ax_SetPrmPlanePoint(pz, adPoint);
        ax_SetPrmPlaneVector1(pz, adV1);
        ax_SetPrmPlaneVector2(pz, adV2);
        return pz;
    }
    _AX_PRIMITIVE* NewPlane(const double adPoint[3], const double adV1[3], const double adV2[3])
    {
        return NewPrimitive(AX_PRM_PLANE, Plane(adPoint, adV1, adV2));
    }
    // The arguments follow the order of ax_redcub's outputs, three vectors, three lengths and the
    // thickness, so what was read can be passed straight back. The vectors need not have unit
    // length; the round trip uses s_adP as one of them.
    _AX_PRIMITIVE* NewCuboid(const double adV1[3], const double adV2[3], const double adV3[3], const double adL[3],
                             double dThick)
    {
        _AX_PRM_CUBOID* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmCuboid(&pz));
        ax_SetPrmCuboidVector1(pz, adV1);
        ax_SetPrmCuboidVector2(pz, adV2);
        ax_SetPrmCuboidVector3(pz, adV3);
        ax_SetPrmCuboidLength1(pz, adL[0]);
        ax_SetPrmCuboidLength2(pz, adL[1]);
        ax_SetPrmCuboidLength3(pz, adL[2]);
        ax_SetPrmCuboidThick(pz, dThick);
        return NewPrimitive(AX_PRM_CUBOID, pz);
    }
    _AX_PRIMITIVE* NewSphere(double d1, double d2)
    {
        _AX_PRM_SPHERE* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmSphere(&pz));
        ax_SetPrmSphereOuterRadius(pz, d1);
        ax_SetPrmSphereInnerRadius(pz, d2);
        return NewPrimitive(AX_PRM_SPHERE, pz);
    }
    // ad holds height, outer radius and inner radius, the layout ax_redcyl fills. Changing the
    // order here without the reader would break the round trip.
    _AX_PRIMITIVE* NewCylinder(const double ad[3])
    {
        _AX_PRM_CYLINDER* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmCylinder(&pz));
        ax_SetPrmCylinderHeight(pz, ad[0]);
        ax_SetPrmCylinderOuterRadius(pz, ad[1]);
        ax_SetPrmCylinderInnerRadius(pz, ad[2]);
        return NewPrimitive(AX_PRM_CYLINDER, pz);
    }
    // ad holds height, bottom radius and top radius, as ax_redcon returns them.
    _AX_PRIMITIVE* NewCone(const double ad[3])
    {
        _AX_PRM_CONE* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmCone(&pz));
        ax_SetPrmConeHeight(pz, ad[0]);
        ax_SetPrmConeBottomRadius(pz, ad[1]);
        ax_SetPrmConeTopRadius(pz, ad[2]);
        return NewPrimitive(AX_PRM_CONE, pz);
    }
    _AX_PRIMITIVE* NewTorus(double d1, double d2)
    {
        _AX_PRM_TORUS* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmTorus(&pz));
        ax_SetPrmTorusSpineRadius(pz, d1);
        ax_SetPrmTorusSectionRadius(pz, d2);
        return NewPrimitive(AX_PRM_TORUS, pz);
    }
    // Closing has a record type of its own for its close type; asf and apf share _AX_PRM_FACE. In
    // both, type 2 means faces and type 1 trimmed surfaces. No elements are attached, so an asf or
    // closing made here is written with a count of 0.
    _AX_PRIMITIVE* NewFaceList(int32_t iType, int32_t iFaceType)
    {
        if (iType == AX_PRM_CLOSING) {
            _AX_PRM_CLOSE* pz = nullptr;
            EXPECT_EQ(0, ax_AllocatePrmClose(&pz));
            ax_SetPrmCloseType(pz, iFaceType);
            return NewPrimitive(iType, pz);
        }
        _AX_PRM_FACE* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmFace(&pz));
        ax_SetPrmFaceType(pz, iFaceType);
        return NewPrimitive(iType, pz);
    }
    _AX_PRIMITIVE* NewOffset(double d1, double d2)
    {
        _AX_PRM_OFFSET* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmOffset(&pz));
        ax_SetPrmOffsetOffset1(pz, d1);
        ax_SetPrmOffsetOffset2(pz, d2);
        return NewPrimitive(AX_PRM_OFFSET, pz);
    }
    // adPlane is nine numbers in a row, the point and then the two vectors at offsets 3 and 6, as
    // ax_redprj fills them. The plane is handed to the projection record by pointer and is not
    // freed here.
    _AX_PRIMITIVE* NewProjection(const double adVector[3], const double adPlane[9])
    {
        _AX_PRM_PROJECT* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmProject(&pz));
        ax_SetPrmProjectVector(pz, adVector);
        ax_SetPrmProjectPlaneP(pz, Plane(adPlane, adPlane + 3, adPlane + 6));
        return NewPrimitive(AX_PRM_PROJECTION, pz);
    }
    // A pyramid without its base face.
    _AX_PRIMITIVE* NewPyramid(const double adApex[3])
    {
        _AX_PRM_PYRAMID* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmPyramid(&pz));
        ax_SetPrmPyramidApex(pz, adApex);
        return NewPrimitive(AX_PRM_PYRAMID, pz);
    }
    // pzDitto may be null, which gives a macro that ax_wrtmcr refuses with code 3.
    _AX_PRIMITIVE* NewMacro(_AX_PRIMITIVE* pzDitto)
    {
        _AX_PRM_MACRO* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmMacro(&pz));
        ax_SetPrmMacroDittoP(pz, pzDitto);
        return NewPrimitive(AX_PRM_MACRO, pz);
    }
    _AX_PRIMITIVE* NewDitto()
    {
        _AX_PRM_DITTO* pz = nullptr;
        EXPECT_EQ(0, ax_AllocatePrmDitto(&pz));
        return NewPrimitive(AX_PRM_DITTO, pz);
    }

    // The id on the first line is the argument iId and not the primitive's own number. That is
    // what lets two different primitives on the body produce identical bytes when they are written
    // with the same id.
    std::string Write(_AX_PRIMITIVE* pz, int32_t iId, int* piRc = nullptr)
    {
        return Capture([&](FILE* f) { return ax_wrtprm(f, iId, pz); }, piRc);
    }

    _AX_BODY* m_pzBody = nullptr;
    // Number given to the latest primitive; it is raised before use, so the first one gets 1.
    int32_t m_nPrimitive = 0;
};

// The coordinates of the point are exact in binary, while 0.6 and 0.8 are not and print as
// 5.9999999999999998E-01 and 8.0000000000000004E-01. The two vectors are perpendicular and of unit
// length.
const double s_adP[3] = {1.5, -2.0, 3.25};
const double s_adU[3] = {1.0, 0.0, 0.0};
const double s_adV[3] = {0.0, 0.6, 0.8};

// Each kind written, its body read back with the kind's reader, a new
// primitive made of what was read and written again: the same bytes.
TEST_F(PrimitiveKindTest, EveryNumberKindRoundTripsByteForByte)
{
    struct Case {
        const char* acName;
        std::function<_AX_PRIMITIVE*()> fnMake;
        // Reads the body and makes the primitive again from what it read.
        std::function<_AX_PRIMITIVE*(FILE*, int*)> fnReadAndMake;
    };
    // 1/3 here and 0.1 in the cone have no exact binary form. They survive the trip because the
    // text carries 17 significant digits, which is enough to restore a double bit for bit; with
    // fewer digits the second text could differ from the first.
    const double adLength[3] = {10.0, 20.0, 1.0 / 3.0};
    const double adCylinder[3] = {50.0, 2.0, 1.0};
    const double adCone[3] = {7.0, 3.0, 0.1};
    const double adPlane[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    // The readers run in the order first text, values, new primitive. The matrix they read into m
    // only proves that the body is complete: NewPrimitive sets s_adPlaced again and does not take
    // m, so the values of the block are checked by the tests that look at the matrix itself.
    const Case azCase[] = {
        {"802 plane", [&] { return NewPlane(s_adP, s_adU, s_adV); },
         [&](FILE* f, int* piRc) {
             double a[3], b[3], c[3], m[16];
             *piRc = ax_redpln(f, a, b, c, m);
             return NewPlane(a, b, c);
         }},
        {"803 cuboid", [&] { return NewCuboid(s_adU, s_adV, s_adP, adLength, 0.125); },
         [&](FILE* f, int* piRc) {
             double a[3], b[3], c[3], l[3], t = 0, m[16];
             *piRc = ax_redcub(f, a, b, c, l, &t, m);
             return NewCuboid(a, b, c, l, t);
         }},
        {"804 sphere", [&] { return NewSphere(5.0, 4.5); },
         [&](FILE* f, int* piRc) {
             double a = 0, b = 0, m[16];
             *piRc = ax_redsph(f, &a, &b, m);
             return NewSphere(a, b);
         }},
        {"805 cylinder", [&] { return NewCylinder(adCylinder); },
         [&](FILE* f, int* piRc) {
             double a[3], m[16];
             *piRc = ax_redcyl(f, a, m);
             return NewCylinder(a);
         }},
        {"806 cone", [&] { return NewCone(adCone); },
         [&](FILE* f, int* piRc) {
             double a[3], m[16];
             *piRc = ax_redcon(f, a, m);
             return NewCone(a);
         }},
        {"807 torus", [&] { return NewTorus(10.0, 0.7); },
         [&](FILE* f, int* piRc) {
             double a = 0, b = 0, m[16];
             *piRc = ax_redtrs(f, &a, &b, m);
             return NewTorus(a, b);
         }},
        {"813 asf without its shell", [&] { return NewFaceList(AX_PRM_ASF, 2); },
         [&](FILE* f, int* piRc) {
             // Without a shell the record holds face type 2 and count 0. The reader turns the face
             // type into an element type, so it has to be mapped back, AX_TYPE_FACE to 2 and
             // otherwise 1, before the primitive can be made again.
             int32_t iKind = 0, n = -1, *ai = nullptr;
             double m[16];
             *piRc = ax_redasf(f, &iKind, &n, &ai, m);
             void* pv = ai;
             ax_free(&pv);
             return NewFaceList(AX_PRM_ASF, iKind == AX_TYPE_FACE ? 2 : 1);
         }},
        {"815 offset without its shell", [&] { return NewOffset(0.5, -0.25); },
         [&](FILE* f, int* piRc) {
             // The two offsets follow the id list in the body. The list is freed although the
             // count is 0, since the reader decides whether it allocates one.
             int32_t iKind = 0, n = -1, *ai = nullptr;
             double a[2], m[16];
             *piRc = ax_redofs(f, &iKind, &n, &ai, a, m);
             void* pv = ai;
             ax_free(&pv);
             return NewOffset(a[0], a[1]);
         }},
        {"816 projection without its shell", [&] { return NewProjection(s_adV, adPlane); },
         [&](FILE* f, int* piRc) {
             int32_t iKind = 0, n = -1, *ai = nullptr;
             double v[3], pl[9], m[16];
             *piRc = ax_redprj(f, &iKind, &n, &ai, v, pl, m);
             void* pv = ai;
             ax_free(&pv);
             return NewProjection(v, pl);
         }},
        {"817 closing without its shell", [&] { return NewFaceList(AX_PRM_CLOSING, 2); },
         [&](FILE* f, int* piRc) {
             int32_t iKind = 0, n = -1, *ai = nullptr;
             double m[16];
             // The close type is read as the face type of the other kinds.
             *piRc = ax_redasf(f, &iKind, &n, &ai, m);
             void* pv = ai;
             ax_free(&pv);
             return NewFaceList(AX_PRM_CLOSING, iKind == AX_TYPE_FACE ? 2 : 1);
         }},
    };
    for (const Case& z : azCase) {
        int iRc = -1;
        const std::string strFirst = Write(z.fnMake(), 5, &iRc);
        ASSERT_EQ(0, iRc) << z.acName;
        // The first three characters of the case name are the expected kind. On the second line
        // the kind is right-aligned in eight columns, so the newline and five blanks are skipped:
        // that is the 6.
        EXPECT_EQ(std::string(z.acName, 3), strFirst.substr(strFirst.find('\n') + 6, 3))
            << z.acName << ": the kind code";
        FILE* pzFile = StreamOf(BodyOf(strFirst));
        ASSERT_NE(nullptr, pzFile);
        int iRead = -1;
        _AX_PRIMITIVE* pzAgain = z.fnReadAndMake(pzFile, &iRead);
        std::fclose(pzFile);
        EXPECT_EQ(0, iRead) << z.acName;
        // The id must be the same 5 as in the first writing, because it is part of the compared
        // text.
        EXPECT_EQ(strFirst, Write(pzAgain, 5)) << z.acName;
    }
}

TEST_F(PrimitiveKindTest, GoldenTextOfACylinderScaledByTheOriginalUnit)
{
    const double ad[3] = {8.0, 4.0, 2.0};
    _AX_PRIMITIVE* pz = NewCylinder(ad);
    // The original unit 4 makes the scale 1/4. The values 8, 4, 2 become 2, 1, 0.5 and the
    // translation 4, 8, 12 becomes 1, 2, 3. The colour and the rotation do not change.
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 4.0));
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    int iRc = -1;
    const std::string str = Write(pz, 2, &iRc);
    ASSERT_EQ(0, iRc);
    // Lengths and the translation in the original unit, the rotation kept.
    EXPECT_EQ("       2\n"
              "     805       3\n"
              "   2.0000000000000000E+00   1.0000000000000000E+00   5.0000000000000000E-01\n"
              "   0.0000000000000000E+00  -1.0000000000000000E+00   0.0000000000000000E+00\n"
              "   1.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
              "   0.0000000000000000E+00   2.0000000000000000E+00   0.0000000000000000E+00\n"
              "   0.0000000000000000E+00   1.0000000000000000E+00   3.0000000000000000E+00\n"
              "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
              "   1.0000000000000000E+00\n",
              str);
}

TEST_F(PrimitiveKindTest, GoldenTextOfTheTopologyKindsWithoutTheirElements)
{
    // Without the associated element the lists are empty; the prism cannot
    // make its profile plane and writes nothing, the pyramid writes a zero
    // base plane.
    const std::string strMatrix = Capture([](FILE* f) { return ax_wrttrns(f, 1.0, s_adPlaced); });
    _AX_PRM_PIPE* pzPipe = nullptr;
    ASSERT_EQ(0, ax_AllocatePrmPipe(&pzPipe));
    // The pipe writes its radius, then the number of edges and their ids. With no loop attached
    // the count is 0 and the id line is left out altogether.
    ax_SetPrmPipeRadius(pzPipe, 0.75);
    int iRc = -1;
    EXPECT_EQ("       1\n     810       3\n   7.5000000000000000E-01\n       0\n" + strMatrix,
              Write(NewPrimitive(AX_PRM_PIPE, pzPipe), 1, &iRc));
    EXPECT_EQ(0, iRc);

    _AX_PRM_VASE* pzVase = nullptr;
    ASSERT_EQ(0, ax_AllocatePrmVase(&pzVase));
    ax_SetPrmVaseAxisPoint(pzVase, s_adP);
    ax_SetPrmVaseAxisVector(pzVase, s_adV);
    ax_SetPrmVaseStartAngle(pzVase, 0.0);
    // The record stores angles in radians and the file holds degrees, so the writer divides by the
    // same constant and 90 comes out. The round trip of an angle therefore passes through two
    // conversions.
    ax_SetPrmVaseEndAngle(pzVase, 90.0 * AX_PRM_RADIAN_PER_DEGREE);
    EXPECT_EQ("       2\n     811       3\n"
              "   1.5000000000000000E+00  -2.0000000000000000E+00   3.2500000000000000E+00\n"
              "   0.0000000000000000E+00   5.9999999999999998E-01   8.0000000000000004E-01\n"
              "   0.0000000000000000E+00   9.0000000000000000E+01\n"
              "       0\n" +
                  strMatrix,
              Write(NewPrimitive(AX_PRM_VASE, pzVase), 2, &iRc))
        << "angles in degrees";
    EXPECT_EQ(0, iRc);

    // An acv primitive needs no parameter record: with none it is still written, with -1 in place
    // of its number, and the result is 0. The cylinder in the next test is refused in the same
    // situation.
    EXPECT_EQ("       3\n     812       3\n      -1\n" + strMatrix,
              Write(NewPrimitive(AX_PRM_ACV, nullptr), 3, &iRc));
    EXPECT_EQ(0, iRc);

    _AX_PRIMITIVE* pzDitto = NewDitto();
    // The macro refers to its ditto by the index set here, so dittos have to be numbered before
    // the macros that use them are written; 17 is what appears in the body.
    EXPECT_EQ(0, ax_setidx(pzDitto, 17));
    EXPECT_EQ("       4\n     818       3\n      17\n" + strMatrix, Write(NewMacro(pzDitto), 4, &iRc));
    EXPECT_EQ(0, iRc);

    _AX_PRM_PRISM* pzPrism = nullptr;
    ASSERT_EQ(0, ax_AllocatePrmPrism(&pzPrism));
    EXPECT_EQ("", Write(NewPrimitive(AX_PRM_PRISM, pzPrism), 5, &iRc));
    EXPECT_EQ(2, iRc) << "the kind writer failed (12: no profile face)";
    // The pyramid's order is edge count, apex, base plane, matrix. The plane takes three such
    // lines, one for its point and one for each vector.
    const std::string strZero = "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n";
    EXPECT_EQ("       6\n     809       3\n       0\n"
              "   1.5000000000000000E+00  -2.0000000000000000E+00   3.2500000000000000E+00\n" +
                  strZero + strZero + strZero + strMatrix,
              Write(NewPyramid(s_adP), 6, &iRc));
    EXPECT_EQ(0, iRc);
    // The apf kind needs exactly one attribute use.
    EXPECT_EQ("", Write(NewFaceList(AX_PRM_APF, 2), 7, &iRc));
    // An asf with the same kind of record and no shell is accepted and gets an empty list, as the
    // round trip shows. The two kinds share their layout but not this rule.
    EXPECT_EQ(2, iRc);
}

TEST_F(PrimitiveKindTest, ARecordWhoseValuesCannotBeReadLeavesNothing)
{
    // A cylinder without its parameter record, a macro without its ditto.
    int iRc = -1;
    EXPECT_EQ("", Write(NewPrimitive(AX_PRM_CYLINDER, nullptr), 1, &iRc));
    EXPECT_EQ(2, iRc);
    // The macro has its parameter record here, and only the ditto inside it is null. The same
    // failure is looked at twice, through ax_wrtprm as 2 and straight from ax_wrtmcr as 3.
    _AX_PRIMITIVE* pzMacro = NewMacro(nullptr);
    EXPECT_EQ("", Write(pzMacro, 2, &iRc));
    EXPECT_EQ(2, iRc);
    int iKind = -1;
    EXPECT_EQ("", Capture([&](FILE* f) { return ax_wrtmcr(f, 1.0, 2, pzMacro); }, &iKind));
    EXPECT_EQ(3, iKind) << "the kind writer's own code";
}

TEST_F(PrimitiveKindTest, ADittoWhoseHistoriesCannotBeListedIsRefused)
{
    // Its histories hang on the attribute it shares with them; without
    // that relation no line of the record is written.
    int iRc = -1;
    EXPECT_EQ("", Write(NewDitto(), 4, &iRc));
    EXPECT_EQ(2, iRc);
}

TEST_F(PrimitiveKindTest, PrismAndPyramidBodiesBuildTheirProfileFace)
{
    // The readers get edge ids only and no body, so the cube must exist before they run; its edges
    // are the ones that the ids 1 to 7 below are looked up in.
    NewCubeBody();
    const std::string strMatrix = Capture([](FILE* f) { return ax_wrttrns(f, 1.0, s_adPlaced); });
    // Point (0, 0, 0) and the vectors (2, 0, 0) and (0, 3, 0). Their lengths differ, so the checks
    // on the surface can tell which vector became u and which v.
    const std::string strPlane = "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
                                 "   2.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
                                 "   0.0000000000000000E+00   3.0000000000000000E+00   0.0000000000000000E+00\n";
    const std::string strVector = "   0.0000000000000000E+00   0.0000000000000000E+00   5.0000000000000000E+00\n";
    // One loop of the cube's edges 1, 2 (against its direction), 3 and 4.
    FILE* pzFile = StreamOf("       1\n       4\n       1      -2       3       4\n" + strVector + strPlane +
                            strPlane + strPlane + strMatrix);
    ASSERT_NE(nullptr, pzFile);
    AX_ELEMENT* pzFace = nullptr;
    double adVector[3], adStart[9], adEnd[9], adMatrix[16];
    // A prism body holds the number of loops, for each loop its edge count and signed ids, then
    // the vector, the profile, start and end planes and the matrix. The profile plane is not
    // returned as numbers; it goes into the geometry of the new face, while the other two planes
    // come back in adStart and adEnd.
    ASSERT_EQ(0, ax_redprs(pzFile, &pzFace, adVector, adStart, adEnd, adMatrix));
    std::fclose(pzFile);
    ASSERT_NE(nullptr, pzFace);
    EXPECT_EQ(5.0, adVector[2]);
    // Each plane is returned as nine numbers, point first. Element 7 is the y of the second
    // vector, which is 3.
    EXPECT_EQ(3.0, adEnd[7]);
    EXPECT_EQ(12.0, adMatrix[11]);
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vUvc.size());
    // The sign in the file becomes the direction flag and the rest the edge id: -2 must give edge
    // 2 with direction -1. The uv curves must also keep the order of the file.
    const int aiEdge[4] = {1, 2, 3, 4}, aiDirection[4] = {1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(vUvc[i], &pzEdge));
        int32_t iId = 0;
        ax_getidx(pzEdge, &iId);
        EXPECT_EQ(aiEdge[i], iId) << i;
        int iDirection = 0;
        ax_GetUvcDirectionFlag(vUvc[i], &iDirection);
        EXPECT_EQ(aiDirection[i], iDirection) << i;
    }
    // The patch on the plane: its corner (1, 1) is P + a + b.
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    double adCorner[3];
    // Control point (1, 1) is (0, 0, 0) + (2, 0, 0) + (0, 3, 0) = (2, 3, 0).
    ASSERT_EQ(0, ac_GetNbfCptOrd(0.0, pzSurface, 1, 1, adCorner));
    EXPECT_EQ(2.0, adCorner[0]);
    EXPECT_EQ(3.0, adCorner[1]);
    // Control point (1, 0) is (2, 0, 0). If the two vectors had been exchanged its x would be 0,
    // which the corner (1, 1) alone could not show.
    ASSERT_EQ(0, ac_GetNbfCptOrd(0.0, pzSurface, 1, 0, adCorner));
    EXPECT_EQ(2.0, adCorner[0]) << "the first vector runs along u";

    // The pyramid: one loop, no directions, its apex.
    pzFile = StreamOf("       3\n       5       6       7\n" + strVector + strPlane + strMatrix);
    // A pyramid body starts directly with the edge count, as it has one loop only. The vector text
    // (0, 0, 5) serves as the apex, and a single plane, the base, follows it.
    ASSERT_NE(nullptr, pzFile);
    double adApex[3];
    ASSERT_EQ(0, ax_redpmd(pzFile, &pzFace, adApex, adMatrix));
    std::fclose(pzFile);
    ASSERT_NE(nullptr, pzFace);
    EXPECT_EQ(5.0, adApex[2]);
    const std::vector<AX_ELEMENT*> vPyramidLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vPyramidLoop.size());
    const std::vector<AX_ELEMENT*> vPyramidUvc = axtest::BrepListOf(vPyramidLoop[0], AX_LIST_LOOP_UVC);
    ASSERT_EQ(3u, vPyramidUvc.size());
    // The start value -9 is none of the flags used, so the 0 expected below proves that the flag
    // was really fetched. 0 says that the file gave no direction for the edge.
    int iDirection = -9;
    ax_GetUvcDirectionFlag(vPyramidUvc[0], &iDirection);
    EXPECT_EQ(0, iDirection);

    // Refused: an edge the body has not, a cut-off body, a count the file
    // cannot hold; no face is handed out.
    struct Case {
        const char* acName;
        std::string strBody;
        int iRc;
    };
    // Unlike a bad count or a short line, edge 99 is well-formed text and fails only when the edge
    // is looked up, with 9. The short id line promises two ids and holds one, which gives 2; the
    // absent matrix block gives 3.
    const Case azCase[] = {
        {"edge 99", "       1\n      99\n" + strVector + strPlane + strMatrix, 9},
        {"no matrix", "       1\n       1\n" + strVector + strPlane, 3},
        {"a count beyond the file", "  999999\n       1\n" + strVector + strPlane + strMatrix, 5},
        {"a short id line", "       2\n       1\n" + strVector + strPlane + strMatrix, 2},
    };
    for (const Case& z : azCase) {
        pzFile = StreamOf(z.strBody);
        ASSERT_NE(nullptr, pzFile);
        // The pointer is set to something that is not null and is not followed, so finding null
        // afterwards proves that the reader clears its output on failure instead of leaving it as
        // it was.
        pzFace = reinterpret_cast<AX_ELEMENT*>(0x1);
        EXPECT_EQ(z.iRc, ax_redpmd(pzFile, &pzFace, adApex, adMatrix)) << z.acName;
        EXPECT_EQ(nullptr, pzFace) << z.acName;
        std::fclose(pzFile);
    }
}

// ---- Pinned bytes of every kind writer ----

// Each kind made by its creator on the cube body, with its elements where
// the kind refers to some, written at scale 0.5 (original unit 2).
class PrimitivePinnedTest : public PrimitiveKindTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, since the session and the model used below are its
        // members. The cube is made before any case asks for a primitive, so the creators and
        // NewPrimitive work on one body.
        PrimitiveKindTest::SetUp();
        vuq::ax_RegisterKacQox2ElementClass(m_pzSession->GetObjectFamily()->GetRuntimeClassTable());
        m_pzBody = NewCubeBody();
        ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 2.0));
        ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    }
    void TearDown() override
    {
        int fEmpty = 0;
        // A primitive is taken off the body's list before it is freed; otherwise the list would
        // still point to it when the base class takes its own state down. The loop variable is a
        // copy, so ax_FreePrimitive works on that copy and not on the vector's entry.
        for (_AX_PRIMITIVE* pz : m_vpzMade) {
            ax_RemoveFromList(pz, AX_LIST_BODY_PRIMITIVE, &fEmpty);
            ax_FreePrimitive(&pz);
        }
        PrimitiveKindTest::TearDown();
    }
    std::vector<_AX_PRIMITIVE*> m_vpzMade; // by the creators
    // The pyramid's base plane comes from its face's plane form.
    static bool GivePlaneForm(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return false;
        // The form's point (0, 0, 1) and unit vectors are what the pyramid case expects after
        // halving: 0.5 as the z of the point and 0.5 in each vector. If a step fails the chain of
        // && stops and the result is false.
        const double o[3] = {0, 0, 1}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        NF_PLANE* pzForm = nullptr;
        return ac_CreatePlane(o, u, v, n, 0, 1, 0, 1, &pzForm) == 0 && ac_SetNbfType(pzSurface, NF_TYPE_PLANE) == 0 &&
               ac_SetNbfPlane(pzSurface, pzForm) == 0;
    }
};

TEST_F(PrimitivePinnedTest, EveryKindWritesTheSameBytes)
{
    // At scale 0.5 the vector becomes (0, 0, 2) and the point adFar (0.25, 0.25, 1.5); both appear
    // in this form in the prism, and adFar again in the pyramid and the projection.
    const double adVector[3] = {0.0, 0.0, 4.0};
    const double adFar[3] = {0.5, 0.5, 3.0};
    // The creators copy the planes they are given.
    struct PlaneFree {
        void operator()(_AX_PRM_PLANE* pz) const
        {
            void* pv = pz;
            // The plane comes from ax_AllocatePrmPlane, so it goes back through ax_free and not
            // through delete. Holding it in a unique_ptr also frees it when an ASSERT leaves the
            // test early.
            ax_free(&pv);
        }
    };
    const std::unique_ptr<_AX_PRM_PLANE, PlaneFree> zStart(Plane(s_adP, s_adU, s_adV));
    // The end plane has the two vectors of the start plane exchanged and another point, so a prism
    // that mixed up its planes would not match.
    const std::unique_ptr<_AX_PRM_PLANE, PlaneFree> zEnd(Plane(adFar, s_adV, s_adU));
    _AX_PRM_PLANE* const pzStart = zStart.get();
    _AX_PRM_PLANE* const pzEnd = zEnd.get();
    const int32_t aiFace[] = {1, 2, 3};
    // The matrix ends every record: the translation halved.
    const std::string strMatrix = "   0.0000000000000000E+00  -1.0000000000000000E+00   0.0000000000000000E+00\n"
                                  "   2.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
                                  "   0.0000000000000000E+00   4.0000000000000000E+00   0.0000000000000000E+00\n"
                                  "   0.0000000000000000E+00   1.0000000000000000E+00   6.0000000000000000E+00\n"
                                  "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
                                  "   1.0000000000000000E+00\n";
    struct Case {
        const char* acName;
        // Calls the creator and returns its code; the new primitive comes back through the
        // argument.
        std::function<int(_AX_PRIMITIVE**)> fnMake;
        const char* acBody; // the kind line and the body
    };
    // Vectors are scaled like lengths: the plane's first vector (1, 0, 0) is written as 0.5, and
    // the vase's axis vector is halved too. Only angles, ids and the rotation are left alone, so
    // 1.5 radians appear as 85.94 degrees.
    const Case azCase[] = {
        {"802 plane", [&](_AX_PRIMITIVE** pp) { return ax_addpln(1, 3, s_adP, s_adU, s_adV, s_adPlaced, pp); },
         "     802       3\n"
         "   7.5000000000000000E-01  -1.0000000000000000E+00   1.6250000000000000E+00\n"
         "   5.0000000000000000E-01   0.0000000000000000E+00   0.0000000000000000E+00\n"
         "   0.0000000000000000E+00   2.9999999999999999E-01   4.0000000000000002E-01\n"},
        {"803 cuboid",
         [&](_AX_PRIMITIVE** pp) {
             return ax_addcub(2, 3, s_adU, s_adV, s_adP, 10.0, 20.0, 30.0, 0.5, s_adPlaced, pp);
         },
         "     803       3\n"
         "   5.0000000000000000E-01   0.0000000000000000E+00   0.0000000000000000E+00\n"
         "   0.0000000000000000E+00   2.9999999999999999E-01   4.0000000000000002E-01\n"
         "   7.5000000000000000E-01  -1.0000000000000000E+00   1.6250000000000000E+00\n"
         "   5.0000000000000000E+00   1.0000000000000000E+01   1.5000000000000000E+01\n"
         "   2.5000000000000000E-01\n"},
        {"804 sphere", [&](_AX_PRIMITIVE** pp) { return ax_addsph(3, 3, 5.0, 4.5, s_adPlaced, pp); },
         "     804       3\n"
         "   2.5000000000000000E+00   2.2500000000000000E+00\n"},
        {"805 cylinder", [&](_AX_PRIMITIVE** pp) { return ax_addcyl(4, 3, 50.0, 2.0, 1.0, s_adPlaced, pp); },
         "     805       3\n"
         "   2.5000000000000000E+01   1.0000000000000000E+00   5.0000000000000000E-01\n"},
        {"806 cone", [&](_AX_PRIMITIVE** pp) { return ax_addcon(5, 3, 7.0, 3.0, 0.1, s_adPlaced, pp); },
         "     806       3\n"
         "   3.5000000000000000E+00   1.5000000000000000E+00   5.0000000000000003E-02\n"},
        {"807 torus", [&](_AX_PRIMITIVE** pp) { return ax_addtrs(6, 3, 10.0, 0.7, s_adPlaced, pp); },
         "     807       3\n"
         "   5.0000000000000000E+00   3.4999999999999998E-01\n"},
        {"808 prism",
         [&](_AX_PRIMITIVE** pp) {
             // The loop of this face runs against its edges, which gives the ids a minus sign and
             // the order 4, 3, 2, 1. After the vector come the profile, start and end planes,
             // three lines each.
             return ax_addprs(7, 3, m_zCube.vFace[0], adVector, pzStart, pzEnd, s_adPlaced, pp);
         },
         "     808       3\n"
         "       1\n"
         "       4\n"
         "      -4      -3      -2      -1\n"
         "   0.0000000000000000E+00   0.0000000000000000E+00   2.0000000000000000E+00\n"
         "   0.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
         "   0.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
         "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
         "   7.5000000000000000E-01  -1.0000000000000000E+00   1.6250000000000000E+00\n"
         "   5.0000000000000000E-01   0.0000000000000000E+00   0.0000000000000000E+00\n"
         "   0.0000000000000000E+00   2.9999999999999999E-01   4.0000000000000002E-01\n"
         "   2.5000000000000000E-01   2.5000000000000000E-01   1.5000000000000000E+00\n"
         "   0.0000000000000000E+00   2.9999999999999999E-01   4.0000000000000002E-01\n"
         "   5.0000000000000000E-01   0.0000000000000000E+00   0.0000000000000000E+00\n"},
        {"809 pyramid",
         [&](_AX_PRIMITIVE** pp) {
             // The -1 stands for a plane form that could not be attached, so the case stops at the
             // check of the creator's code and no record is compared.
             return GivePlaneForm(m_zCube.vFace[1]) ? ax_addpmd(8, 3, m_zCube.vFace[1], adFar, s_adPlaced, pp) : -1;
         },
         "     809       3\n"
         "       4\n"
         "       5       6       7       8\n"
         "   2.5000000000000000E-01   2.5000000000000000E-01   1.5000000000000000E+00\n"
         "   0.0000000000000000E+00   0.0000000000000000E+00   5.0000000000000000E-01\n"
         "   5.0000000000000000E-01   0.0000000000000000E+00   0.0000000000000000E+00\n"
         "   0.0000000000000000E+00   5.0000000000000000E-01   0.0000000000000000E+00\n"},
        {"810 pipe", [&](_AX_PRIMITIVE** pp) { return ax_addpip(9, 3, m_zCube.vLoop[2], 0.25, s_adPlaced, pp); },
         "     810       3\n"
         "   1.2500000000000000E-01\n"
         "       4\n"
         "       1      10       5       9\n"},
        {"811 vase",
         [&](_AX_PRIMITIVE** pp) {
             // The plane given to the creator does not appear in the record. The body has the axis
             // point and vector, the angles in degrees, and the edges of the loop without signs.
             return ax_addvas(10, 3, m_zCube.vLoop[3], pzStart, s_adP, s_adV, 0.0, 1.5, s_adPlaced, pp);
         },
         "     811       3\n"
         "   7.5000000000000000E-01  -1.0000000000000000E+00   1.6250000000000000E+00\n"
         "   0.0000000000000000E+00   2.9999999999999999E-01   4.0000000000000002E-01\n"
         "   0.0000000000000000E+00   8.5943669269623484E+01\n"
         "       4\n"
         "       2      11       6      10\n"},
        {"812 acv", [&](_AX_PRIMITIVE** pp) { return ax_addacv(11, 3, 1, s_adPlaced, pp); },
         "     812       3\n"
         "       1\n"},
        {"813 asf",
         [&](_AX_PRIMITIVE** pp) { return ax_addasf(12, 3, AX_PRM_ASF, AX_TYPE_FACE, 3, aiFace, s_adPlaced, pp); },
         "     813       3\n"
         "       2       3\n"
         "       1       2       3\n"},
        {"814 apf",
         [&](_AX_PRIMITIVE** pp) { return ax_addasf(13, 3, AX_PRM_APF, AX_TYPE_FACE, 2, aiFace, s_adPlaced, pp); },
         "     814       3\n"
         "       2       2\n"
         "       1       2\n"},
        {"815 offset",
         [&](_AX_PRIMITIVE** pp) { return ax_addofs(14, 3, AX_TYPE_FACE, 1, aiFace, 0.5, -0.25, s_adPlaced, pp); },
         "     815       3\n"
         "       2       1\n"
         "       1\n"
         "   2.5000000000000000E-01  -1.2500000000000000E-01\n"},
        {"816 projection",
         [&](_AX_PRIMITIVE** pp) { return ax_addprj(15, 3, AX_TYPE_FACE, 2, aiFace, adVector, pzEnd, s_adPlaced, pp); },
         "     816       3\n"
         "       2       2\n"
         "       1       2\n"
         "   0.0000000000000000E+00   0.0000000000000000E+00   2.0000000000000000E+00\n"
         "   2.5000000000000000E-01   2.5000000000000000E-01   1.5000000000000000E+00\n"
         "   0.0000000000000000E+00   2.9999999999999999E-01   4.0000000000000002E-01\n"
         "   5.0000000000000000E-01   0.0000000000000000E+00   0.0000000000000000E+00\n"},
        {"817 closing", [&](_AX_PRIMITIVE** pp) { return ax_addcls(16, 3, AX_TYPE_FACE, 3, aiFace, s_adPlaced, pp); },
         "     817       3\n"
         "       2       3\n"
         "       1       2       3\n"},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_PRIMITIVE* pz = nullptr;
        const int iMade = z.fnMake(&pz);
        // Kept before the assertions, so that TearDown also releases a primitive which came back
        // together with an error code.
        if (pz != nullptr)
            m_vpzMade.push_back(pz);
        ASSERT_EQ(0, iMade);
        ASSERT_NE(nullptr, pz);
        int iRc = -1;
        const std::string str = Write(pz, 40, &iRc);
        EXPECT_EQ(0, iRc);
        // A record is the id line, the kind line with its body, and the matrix block, with nothing
        // in between or after them.
        EXPECT_EQ("      40\n" + std::string(z.acBody) + strMatrix, str);
    }
}

// The code and log text of the step that fails, by kind writer: the first
// value of a parameter record that is missing, and the colour (the
// projection: its record) of an element that is no primitive.
TEST_F(PrimitivePinnedTest, EveryKindWriterFailsAtItsOwnStep)
{
    using Writer = int (*)(FILE*, double, int32_t, AX_ELEMENT*);
    // Each row is run twice by calling the kind writer directly, which shows its own code instead
    // of the 2 that ax_wrtprm would return. acText is the access function whose failure must be
    // named in the log. The codes differ between the kinds because each writer numbers its own
    // steps.
    struct Case {
        const char* acName;
        Writer pfn;
        int32_t iType;
        int iRc;
        const char* acText;
    } const azCase[] = {
        {"ax_wrtpln", ax_wrtpln, AX_PRM_PLANE, 3, "ax_GetPrmPlanePoint"},
        {"ax_wrtcub", ax_wrtcub, AX_PRM_CUBOID, 3, "ax_GetPrmCuboidVector1"},
        {"ax_wrtsph", ax_wrtsph, AX_PRM_SPHERE, 12, "ax_GetPrmSphereOuterRadius"},
        {"ax_wrtcyl", ax_wrtcyl, AX_PRM_CYLINDER, 3, "ax_GetPrmCylinderHeight"},
        {"ax_wrtcon", ax_wrtcon, AX_PRM_CONE, 3, "ax_GetPrmConeHeight"},
        {"ax_wrttrs", ax_wrttrs, AX_PRM_TORUS, 3, "ax_GetPrmTorusSpineRadius"},
        {"ax_wrtprs", ax_wrtprs, AX_PRM_PRISM, 11, "ax_GetPrmPrismVector"},
        {"ax_wrtpmd", ax_wrtpmd, AX_PRM_PYRAMID, 14, "ax_GetPrmPyramidApex"},
        {"ax_wrtpip", ax_wrtpip, AX_PRM_PIPE, 3, "ax_GetPrmPipeRadius"},
        {"ax_wrtvas", ax_wrtvas, AX_PRM_VASE, 3, "ax_GetPrmVaseAxisPoint"},
        {"ax_wrtasf", ax_wrtasf, AX_PRM_ASF, 3, "ax_GetPrmFaceType"},
        {"ax_wrtapf", ax_wrtapf, AX_PRM_APF, 3, "ax_GetPrmFaceType"},
        {"ax_wrtofs", ax_wrtofs, AX_PRM_OFFSET, 12, "ax_GetPrmOffsetOffset1"},
        {"ax_wrtprj", ax_wrtprj, AX_PRM_PROJECTION, 5, "ax_GetPrmProjectVector"},
        {"ax_wrtcls", ax_wrtcls, AX_PRM_CLOSING, 3, "ax_GetPrmCloseType"},
        {"ax_wrtmcr", ax_wrtmcr, AX_PRM_MACRO, 3, "ax_GetPrmMacroDittoP"},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        {
            // The first half has its own block so that its log scope ends before the second one
            // begins and the two do not share entries.
            QrvErrorLogScope zLog;
            // Type and colour are valid and only the record is null, so the writer gets past the
            // colour and stops at the first value it fetches.
            _AX_PRIMITIVE* pz = NewPrimitive(z.iType, nullptr);
            int iRc = -1;
            EXPECT_EQ("", Capture([&](FILE* f) { return z.pfn(f, 1.0, 9, pz); }, &iRc));
            EXPECT_EQ(z.iRc, iRc);
            EXPECT_TRUE(QrvErrorLogScope::Has(z.acName, z.acText));
        }
        QrvErrorLogScope zLog;
        int iRc = -1;
        // A face is an element but no primitive, so the first access function the writer calls has
        // to refuse it.
        AX_ELEMENT* pzFace = m_zCube.vFace[0];
        EXPECT_EQ("", Capture([&](FILE* f) { return z.pfn(f, 1.0, 9, pzFace); }, &iRc));
        // The projection fetches its record before its colour.
        const bool bProjection = z.iType == AX_PRM_PROJECTION;
        // The order of the first two steps decides the code: 1 for the colour, 2 for the record.
        // Moving the colour to the front in ax_wrtprj would change what callers see here.
        EXPECT_EQ(bProjection ? 2 : 1, iRc);
        EXPECT_TRUE(QrvErrorLogScope::Has(z.acName, bProjection ? "ax_GetPrimitiveProject" : "ax_GetPrimitiveColor"));
    }
}

} // namespace
