/*
 * Builds four overlapping squares and runs the partly-duplicate face search over named subsets of
 * them, comparing the pairs found as short strings such as "AB CD". The fixture makes the faces
 * afresh for each test, so whether a face has a mesh depends on that test's calls alone. Search
 * turns names into face arrays, calls the one-array or two-array form, turns the resulting pairs
 * back into names and frees the results. The tests then cover the end conditions, input with
 * nothing to pair, meshing on demand, the body form and refused arguments. None of the calls asks
 * for confirmation by boundary edges.
 */
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using duptest::Point3;

// FacesWithoutMeshes expects exactly half of both values, 0.05 and 5.0, so a change here must be
// carried over there.
const double kMeshTol[2] = {0.1, 10.0};
const Point3 kX = {1, 0, 0}, kY = {0, 1, 0};

// Four unit squares in z = 0: A and B overlap by half, C and D too, the
// two pairs far apart.
class PartlyDuplicateArrayTest : public duptest::DuplicateFaceFixture {
protected:
    // In x the squares span A 0 to 1, B 0.5 to 1.5, C 3 to 4 and D 3.5 to 4.5. Each overlap is
    // therefore 0.5 by 1, an area of 0.5, well above the 0.1 the tests pass as area tolerance, and
    // B and C are 1.5 apart.
    void SetUp() override
    {
        DuplicateFaceFixture::SetUp();
        duptest::FactoryFaces f(m_pShell);
        const std::pair<char, double> aAt[4] = {{'A', 0.0}, {'B', 0.5}, {'C', 3.0}, {'D', 3.5}};
        for (auto [c, x] : aAt)
            m_zFace[c] = f.Rectangle({x, 0, 0}, kX, kY);
    }

    // The order of the letters becomes the order of the array, which decides the outer face of a
    // pair and the order of the pairs. A letter without a face throws from at().
    std::vector<AX_ELEMENT*> Faces(const std::string& strNames)
    {
        std::vector<AX_ELEMENT*> v;
        for (char c : strNames)
            v.push_back(m_zFace.at(c));
        return v;
    }

    // A face unknown to the fixture shows as '?', so a wrong pointer in the results fails the
    // string comparison instead of going unnoticed.
    char NameOf(AX_ELEMENT* p) const
    {
        for (const auto& [c, pFace] : m_zFace)
            if (pFace == p)
                return c;
        return '?';
    }

    struct Found {
        int iRc = -1;
        std::string strPairs;  // "AB CD"
        std::vector<double> vArea;
    };

    // With one name list the pairs within it, with two those across.
    Found Search(const std::string& str0, const std::string* pstr1, int fFin, int bCalcMesh = 1,
                 const double* adTolMesh = kMeshTol)
    {
        // A null pstr1 selects the one-array form, while a pointer to an empty string still
        // selects the two-array form with a count of 0. TooFewFacesMeshNothing uses both.
        std::vector<AX_ELEMENT*> v0 = Faces(str0), v1 = pstr1 != nullptr ? Faces(*pstr1) : std::vector<AX_ELEMENT*>();
        int nPair = -1;
        AX_ELEMENT** apzPair = nullptr;
        double* adArea = nullptr;
        Found z;
        if (pstr1 == nullptr)
            z.iRc = ax_CheckFacesDuplicatePartlyInFaceArray(static_cast<int>(v0.size()), v0.data(), 0.01, 0.1,
                                                            bCalcMesh, adTolMesh, 0, 0, fFin, &nPair, &apzPair,
                                                            &adArea);
        else
            z.iRc = ax_CheckFacesDuplicatePartlyIn2FaceArrays(static_cast<int>(v0.size()), v0.data(),
                                                              static_cast<int>(v1.size()), v1.data(), 0.01, 0.1,
                                                              bCalcMesh, adTolMesh, 0, 0, fFin, &nPair, &apzPair,
                                                              &adArea);
        // The pair array must be null exactly when the count is 0. The starting count of -1 also
        // makes this fail if a call leaves both outputs untouched.
        EXPECT_EQ(nPair == 0, apzPair == nullptr);
        for (int i = 0; i < nPair; ++i) {
            if (i > 0)
                z.strPairs += ' ';
            // Entries 2i and 2i+1 of both arrays belong to pair i, the outer face first, so "BA"
            // and "AB" are different answers.
            z.strPairs += NameOf(apzPair[2 * i]);
            z.strPairs += NameOf(apzPair[2 * i + 1]);
            z.vArea.push_back(adArea[2 * i]);
            z.vArea.push_back(adArea[2 * i + 1]);
        }
        // ax_free takes the address of a void pointer, so each typed pointer is first copied into
        // one.
        void* pv = apzPair;
        ax_free(&pv);
        pv = adArea;
        ax_free(&pv);
        return z;
    }

    bool HasMesh(char c)
    {
        AX_MESH* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceMesh(m_zFace.at(c), &pz));
        return pz != nullptr;
    }

    std::map<char, AX_ELEMENT*> m_zFace;
};

TEST_F(PartlyDuplicateArrayTest, PairsWithinOneArray)
{
    // Pairs come grouped by outer face in array order: with "CADB", C meets D before A meets B,
    // which gives "CD AB".
    const struct {
        const char* acFaces;
        int fFin;
        const char* acPairs;
    } aCase[] = {
        {"ABC", AX_DUPLICATE_PARTLY_ALL_PAIRS, "AB"},
        {"ABCD", AX_DUPLICATE_PARTLY_ALL_PAIRS, "AB CD"},
        {"CADB", AX_DUPLICATE_PARTLY_ALL_PAIRS, "CD AB"},
        {"ABCD", AX_DUPLICATE_PARTLY_FIRST_PAIR, "AB"},
        // The last face needs no partner of its own; a face in the middle
        // without one, never paired before, leaves nothing.
        {"ABC", AX_DUPLICATE_PARTLY_EVERY_FACE, "AB"},
        {"ACB", AX_DUPLICATE_PARTLY_EVERY_FACE, ""},
        {"ABCD", AX_DUPLICATE_PARTLY_EVERY_FACE, "AB CD"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(std::string(c.acFaces) + " until " + std::to_string(c.fFin));
        const Found z = Search(c.acFaces, nullptr, c.fFin);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(c.acPairs, z.strPairs);
        // Both areas of every pair are checked, the one measured on the first face and the one on
        // the second. The squares are coplanar, so the two agree.
        for (double d : z.vArea)
            EXPECT_NEAR(0.5, d, 1e-9);
    }
}

TEST_F(PartlyDuplicateArrayTest, PairsAcrossTwoArrays)
{
    const struct {
        const char* acFaces0;
        const char* acFaces1;
        int fFin;
        const char* acPairs;
    } aCase[] = {
        {"AC", "B", AX_DUPLICATE_PARTLY_ALL_PAIRS, "AB"},
        {"B", "A", AX_DUPLICATE_PARTLY_ALL_PAIRS, "BA"},
        {"C", "B", AX_DUPLICATE_PARTLY_ALL_PAIRS, ""},
        // Pairs within one array do not count.
        {"AB", "C", AX_DUPLICATE_PARTLY_ALL_PAIRS, ""},
        {"AC", "BD", AX_DUPLICATE_PARTLY_EVERY_FACE, "AB CD"},
        {"AC", "B", AX_DUPLICATE_PARTLY_EVERY_FACE, ""},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(std::string(c.acFaces0) + " against " + c.acFaces1);
        const std::string str1 = c.acFaces1;
        const Found z = Search(c.acFaces0, &str1, c.fFin);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(c.acPairs, z.strPairs);
    }
    // Only A overlaps B, so the first array "AC" gives 1 and "CD" gives 0. Starting bFound at -1
    // tells a written 0 from an untouched flag.
    for (auto [acFaces0, bExist] : {std::pair<const char*, int>{"AC", 1}, {"CD", 0}}) {
        SCOPED_TRACE(acFaces0);
        std::vector<AX_ELEMENT*> v0 = Faces(acFaces0), v1 = Faces("B");
        int bFound = -1;
        ASSERT_EQ(0, ax_IsExistFacesDuplicatePartlyIn2FaceArrays(2, v0.data(), 1, v1.data(), 0.01, 0.1, 1, kMeshTol,
                                                                 0, 0, &bFound));
        EXPECT_EQ(bExist, bFound);
    }
}

// Nothing to pair: no face is meshed.
TEST_F(PartlyDuplicateArrayTest, TooFewFacesMeshNothing)
{
    const std::string strNone;
    for (const Found& z : {Search("A", nullptr, 0), Search("AB", &strNone, 0), Search("", nullptr, 0)}) {
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ("", z.strPairs);
    }
    // A second count of 0 may come with a null array, and the area output may be null as well.
    std::vector<AX_ELEMENT*> v0 = Faces("AB");
    int nPair = -1;
    AX_ELEMENT** apzPair = nullptr;
    ASSERT_EQ(0, ax_CheckFacesDuplicatePartlyIn2FaceArrays(2, v0.data(), 0, nullptr, 0.01, 0.1, 1, kMeshTol, 0, 0, 0,
                                                           &nPair, &apzPair, nullptr));
    EXPECT_EQ(0, nPair);
    // This must follow all the searches above. They passed bCalcMesh 1, so a mesh on some face
    // would show that meshing ran before the counts were looked at.
    for (char c : std::string("ABCD"))
        EXPECT_FALSE(HasMesh(c)) << c;
}

// Faces without meshes get one at halved tolerances when a pair is given,
// and are reported and passed over when not.
TEST_F(PartlyDuplicateArrayTest, FacesWithoutMeshes)
{
    {
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        // This search has to come first: the one after it leaves meshes on A and B, and then there
        // would be nothing to report. A face without a mesh is no failure, so the return code
        // stays 0.
        const Found z = Search("AB", nullptr, 0, 0, nullptr);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ("", z.strPairs);
        EXPECT_TRUE(zPrinted.Has("no mesh on face(1) in body(1)"));
        EXPECT_TRUE(zPrinted.Has("no mesh on face(2) in body(1)"));
    }
    const Found z = Search("AB", nullptr, 0, 0, kMeshTol);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ("AB", z.strPairs);
    AX_MESH* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceMesh(m_zFace.at('A'), &pz));
    ASSERT_NE(nullptr, pz);
    // Halving a double is exact, so equality can be tested without a margin.
    EXPECT_EQ(0.05, pz->adTol[0]);
    EXPECT_EQ(5.0, pz->adTol[1]);
}

// The body form meshes every face and reports every pair with its areas.
TEST_F(PartlyDuplicateArrayTest, PairsOfABody)
{
    AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    int nPair = -1;
    AX_ELEMENT** apzPair = nullptr;
    double* adArea = nullptr;
    ASSERT_EQ(0, ax_CheckFacesDuplicatePartlyInBody(pBody, 0.01, 0.1, kMeshTol, &nPair, &apzPair, &adArea));
    ASSERT_EQ(2, nPair);
    // The comparison is by position, so it relies on the body giving its faces in the order SetUp
    // made them.
    const AX_ELEMENT* apzExpected[4] = {m_zFace.at('A'), m_zFace.at('B'), m_zFace.at('C'), m_zFace.at('D')};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(apzExpected[i], apzPair[i]);
        EXPECT_NEAR(0.5, adArea[i], 1e-9);
    }
    void* pv = apzPair;
    ax_free(&pv);
    pv = adArea;
    ax_free(&pv);
    for (char c : std::string("ABCD"))
        EXPECT_TRUE(HasMesh(c)) << c;
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_CheckFacesDuplicatePartlyInBody(pBody, 0.01, 0.1, nullptr, &nPair, &apzPair, nullptr));
    EXPECT_EQ(1, ax_CheckFacesDuplicatePartlyInBody(nullptr, 0.01, 0.1, kMeshTol, &nPair, &apzPair, nullptr));
}

TEST_F(PartlyDuplicateArrayTest, BrokenPromisesAreRefused)
{
    QrvErrorLogScope zLog;
    std::vector<AX_ELEMENT*> v = Faces("AB");
    int nPair = -1;
    AX_ELEMENT** apzPair = nullptr;
    // Each row breaks one promise and keeps the others, so a 99 can be put down to the argument
    // named. The driver is called directly to choose nArray freely.
    const struct {
        const char* acName;
        int n0;
        AX_ELEMENT** ap0;
        int n1;
        AX_ELEMENT** ap1;
        int nArray, bCalcMesh;
        const double* adTolMesh;
        int fFin;
        int* pn;
    } aCase[] = {
        {"no count output", 2, v.data(), 0, nullptr, 1, 1, kMeshTol, 0, nullptr},
        {"a negative count", -1, v.data(), 0, nullptr, 1, 1, kMeshTol, 0, &nPair},
        {"faces without their array", 2, nullptr, 0, nullptr, 1, 1, kMeshTol, 0, &nPair},
        {"a negative second count", 2, v.data(), -1, v.data(), 2, 1, kMeshTol, 0, &nPair},
        {"second faces without their array", 2, v.data(), 1, nullptr, 2, 1, kMeshTol, 0, &nPair},
        {"meshing without tolerances", 2, v.data(), 0, nullptr, 1, 1, nullptr, 0, &nPair},
        {"an unknown end condition", 2, v.data(), 0, nullptr, 1, 1, kMeshTol, 3, &nPair},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(99, st_CheckFacesDuplicatePartlyIn2FaceArrays(c.n0, c.ap0, c.n1, c.ap1, c.nArray, 0.01, 0.1,
                                                                c.bCalcMesh, c.adTolMesh, 0, 0, c.fFin, c.pn,
                                                                &apzPair, nullptr));
        // apzPair starts as null and is shared by the rows, so this shows that no refused call has
        // left an array behind.
        EXPECT_EQ(nullptr, apzPair);
    }
    // A and B do overlap, so the null flag is the only reason for this call to fail.
    EXPECT_EQ(99, ax_IsExistFacesDuplicatePartlyIn2FaceArrays(1, v.data(), 1, v.data() + 1, 0.01, 0.1, 1, kMeshTol, 0,
                                                              0, nullptr));
    EXPECT_TRUE(zLog.Raised("pbExistFacePairDuplicatePartly"));
}

} // namespace
