/*
 * Builds small box-shaped bodies with known dimensions and checks the thickness probe, the sample
 * points, the volume look-up and the group search against values worked out by hand. The plate
 * tests first call BuildPlate, which makes the body, meshes its faces and fills the overall box
 * that later bounds the probing radius. Single probes then go through ProbeCentre or straight to
 * the mesh version, and group searches through Group. Both helpers return a plain record, so each
 * test states just its inputs and expected numbers. Arrays handed out by the sampling, look-up and
 * group calls go through Take, which copies and frees them.
 */
#include "vuq_topology/face_division/ax_CheckThicknessBetweenFaces.h"

#include "vuq_topology/face_division/ShellAnalysisTestSupport.h"

#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets (or, for null, removes) an environment variable while it lives.
class EnvScope {
public:
    // A null value means "unset", which is a different state from an empty string, so the two take
    // separate branches here and in the destructor.
    EnvScope(const char* acName, const char* acValue) : m_strName(acName)
    {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv or unsetenv changes the variable.
        if (const char* ac = std::getenv(acName))
            m_strBack = ac;
        if (acValue != nullptr)
            setenv(acName, acValue, 1);
        else
            unsetenv(acName);
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // a changed setting does not leak into later tests of the same process.
    ~EnvScope()
    {
        // An empty optional records that the variable did not exist before; it is then removed
        // again rather than set to an empty string.
        if (m_strBack)
            setenv(m_strName.c_str(), m_strBack->c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }
    // A copy would restore the variable a second time, possibly after another scope had changed
    // it.
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    std::string m_strName;
    std::optional<std::string> m_strBack;
};

// A number of 1 or more in this variable keeps the contact on the mesh triangle; with other
// values, or when it is unset, the contact moves onto the mate's surface.
const char* const kCorrection = "DISABLE_THICKNESS_BREP_CORRECTION";

// Takes over an array handed out by the code under test: copies n elements, frees the block and
// returns the copy. A null pointer or a count of 0 or less gives an empty vector, so results of a
// failed call can be passed in too. n counts elements, not points: 3 * nPoint for coordinates, 2 *
// nPoint for (u, v). The caller's own pointer is dangling afterwards.
template <class T>
std::vector<T> Take(int n, T* p)
{
    std::vector<T> v;
    if (p != nullptr && n > 0)
        v.assign(p, p + n);
    // ax_free takes the address of a void pointer, and a T** does not convert to that, hence the
    // local copy.
    void* pv = p;
    ax_free(&pv);
    return v;
}

// A plate 10 x 10 x 2 (faces: bottom z = 0, top z = 2, then the sides),
// its meshes and boxes.
class ThicknessTest : public satest::ShellAnalysisFixture {
protected:
    // A failed ASSERT in here ends this helper but not the test that called it. The face order of
    // AddBox matters, since Bottom and Top pick faces by index.
    void BuildPlate()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zPlate = axtest::AddBox(b, {0, 0, 0}, {10, 10, 2});
        ASSERT_EQ(0, st_PrepareMeshForFaces(m_adTol, m_adMeshTol, 6, m_zPlate.vFace.data(), &m_vBox, &m_zOverall));
    }
    // at() throws when the plate has not been built, instead of reading past an empty list.
    AX_ELEMENT* Bottom() const { return m_zPlate.vFace.at(0); }
    AX_ELEMENT* Top() const { return m_zPlate.vFace.at(1); }

    // The start values lie outside what a successful probe returns: -99 is none of the probe's
    // codes, and distances and angles are not negative. An output that was not written therefore
    // shows up in the checks.
    struct Probe {
        int iRc = -99;
        double dDist = -1;
        AX_ELEMENT* pMate = nullptr;
        double adPoint[6] = {0, 0, 0, 0, 0, 0};
        double adCenter[3] = {0, 0, 0};
        double adAngle[3] = {-1, -1, -1};
    };
    // The bottom's centre probed against the faces given.
    Probe ProbeCentre(const std::vector<AX_ELEMENT*>& vFace, double dStartRadius, double dMaxThickness,
                      bool bOverall = true)
    {
        Probe z;
        // The middle of the (u, v) range, which on the 10 x 10 bottom is the point (5, 5, 0), 5
        // away from each side and 2 from the top.
        const double uv[2] = {0.5, 0.5};
        // The per-face boxes are passed as null here, so these probes work from the triangles and
        // the overall box alone.
        z.iRc = ax_CheckThicknessForPointOnFace(m_adTol, m_adMeshTol, 1.0, dStartRadius, dMaxThickness, Bottom(), uv,
                                                static_cast<int>(vFace.size()), vFace.data(), nullptr,
                                                bOverall ? &m_zOverall : nullptr, &z.dDist, &z.pMate, z.adPoint,
                                                z.adCenter, &z.adAngle[0], &z.adAngle[1], &z.adAngle[2]);
        return z;
    }

    const double m_adMeshTol[2] = {0.01, 10.0};
    axtest::BrepHandles m_zPlate;
    std::vector<AxMinMaxBox> m_vBox;
    // Has to start empty because st_PrepareMeshForFaces extends the box it is given; a box of
    // zeros would always pull the origin in.
    AxMinMaxBox m_zOverall = ax_EmptyMinMaxBox();
};

// The sphere touching the bottom at its centre grows into the top: radius
// 1, distance 2, the triangles parallel to the face.
TEST_F(ThicknessTest, PlateOfThicknessTwoGivesRadiusOneAndDistanceTwo)
{
    BuildPlate();
    const AxMinMaxBox zWant = {0, 0, 0, 10, 10, 2};
    // An exact comparison: the overall box must be that of the plate's corners, with no margin
    // added.
    EXPECT_EQ(zWant, m_zOverall);
    // Unset and "0.5" leave the correction on, "1" turns it off. The flat top's mesh lies on its
    // surface, so all three must give the same numbers.
    for (const char* acEnv : {static_cast<const char*>(nullptr), "1", "0.5"}) {
        SCOPED_TRACE(acEnv == nullptr ? "corrected" : acEnv);
        EnvScope zEnv(kCorrection, acEnv);
        const Probe z = ProbeCentre(m_zPlate.vFace, -1, 0);
        ASSERT_EQ(0, z.iRc);
        EXPECT_NEAR(2.0, z.dDist, 1e-9);
        EXPECT_EQ(Top(), z.pMate);
        // A sphere touching (5, 5, 0) has its centre at (5, 5, r) and meets the top when 2r = 2,
        // so r = 1. The sides are 5 away and would need r = 5, so the top is met first.
        const double adPoints[6] = {5, 5, 0, 5, 5, 2}, adCenter[3] = {5, 5, 1};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(adPoints[k], z.adPoint[k], 1e-9) << k;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(adCenter[k], z.adCenter[k], 1e-9) << k;
        // The outward normals are -z and +z, 180 degrees apart. Point, centre and contact lie on
        // one line, so the angle at the centre is 180 as well. The third angle is folded into
        // 0..90, so the opposite directions at the contact give 0.
        EXPECT_NEAR(180.0, z.adAngle[0], 1e-6);
        EXPECT_NEAR(180.0, z.adAngle[1], 1e-6);
        EXPECT_NEAR(0.0, z.adAngle[2], 1e-6);
    }
}

TEST_F(ThicknessTest, ReachOfTheProbe)
{
    BuildPlate();
    // Its own triangles never count.
    EXPECT_EQ(-1, ProbeCentre({Bottom()}, -1, 0).iRc);
    // With no mesh faces the call returns -1 at once, the same code as for triangles out of reach.
    EXPECT_EQ(-1, ProbeCentre({}, -1, 0).iRc);
    // A start radius of 2 probes at radius 1 first, which reaches nothing:
    // without an overall box that is the only try, with one it doubles.
    EXPECT_EQ(-1, ProbeCentre(m_zPlate.vFace, 2, 0, false).iRc);
    // With the overall box the radius may double up to the plate's diagonal, sqrt(100 + 100 + 4)
    // or about 14.3, so the second try at radius 2 finds the top.
    Probe z = ProbeCentre(m_zPlate.vFace, 2, 0);
    ASSERT_EQ(0, z.iRc);
    EXPECT_NEAR(2.0, z.dDist, 1e-9);
    // A thickness limit below the plate's: nothing within reach.
    EXPECT_EQ(-1, ProbeCentre(m_zPlate.vFace, -1, 1.0).iRc);
    // A limit of 5 allows radii up to 2.5, enough for the radius of 1 needed here; the limit of
    // 1.0 above allowed just 0.5.
    z = ProbeCentre(m_zPlate.vFace, -1, 5.0);
    ASSERT_EQ(0, z.iRc);
    EXPECT_NEAR(2.0, z.dDist, 1e-9);
}

// An overall box that holds nothing has no diagonal to stop at: the
// doubling of the radius stops by itself.
TEST_F(ThicknessTest, AnEmptyOverallBoxStillEndsTheSearch)
{
    BuildPlate();
    uint32_t* anCount = nullptr;
    AxThicknessTriangle** aaz = nullptr;
    // Only the probed face itself is meshed. Its triangles are skipped, so no radius can succeed
    // and the search runs until its own stop.
    ASSERT_EQ(0, st_PrepareMeshDataForFaces(m_adMeshTol, 1, m_zPlate.vFace.data(), &anCount, &aaz));
    // Infinite minima and maxima make the diagonal infinite, so comparing the radius with it
    // cannot end the loop; the cap of 64 doublings does.
    const AxMinMaxBox zEmpty = ax_EmptyMinMaxBox();
    const double uv[2] = {0.5, 0.5};
    double dDist = 0, adPoint[6], adCenter[3];
    AX_ELEMENT* pMate = nullptr;
    // EXPECT rather than ASSERT, so that a failure still reaches the freeing of the mesh arrays
    // below.
    EXPECT_EQ(-1, st_CheckThicknessForPointOnFaceMesh(m_adTol, 1.0, -1, 0, Bottom(), uv, 1, anCount, aaz, nullptr,
                                                      &zEmpty, &dDist, &pMate, adPoint, adCenter, nullptr, nullptr,
                                                      nullptr));
    EXPECT_EQ(nullptr, pMate);
    st_FreeMeshDataForFaces(1, &anCount, &aaz);
}

// A mesh triangle 0.2 above the top's surface, as a coarse mesh of a
// curved face would lie: corrected, the sphere goes through the surface;
// with the correction off it stays on the triangle.
TEST_F(ThicknessTest, TheContactMovesOntoTheMateSurface)
{
    BuildPlate();
    // Top: u along +x, v along +y, 10 each.
    AxThicknessTriangle z{Top(), {{0, 0}, {2, 0}, {0, 2}}, {{0, 0, 2.2}, {20, 0, 2.2}, {0, 20, 2.2}}};
    // The record lives on the stack and is passed through a plain pointer array, so
    // st_FreeMeshDataForFaces must not be called for it.
    AxThicknessTriangle* apz[1] = {&z};
    const uint32_t anCount[1] = {1};
    // The first four cases keep the correction on: unset, two numbers below 1 and a text that is
    // no number. "1" and "7" turn it off. The triangle is met at (5, 5, 2.2) with corner weights
    // 0.5, 0.25 and 0.25, which give (u, v) = (0.5, 0.5); on the surface that is (5, 5, 2).
    const struct {
        const char* acEnv;
        double dDist;
    } azCase[] = {{nullptr, 2.0}, {"0", 2.0}, {"0.99", 2.0}, {"abc", 2.0}, {"1", 2.2}, {"7", 2.2}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acEnv == nullptr ? "unset" : c.acEnv);
        EnvScope zEnv(kCorrection, c.acEnv);
        const double uv[2] = {0.5, 0.5};
        double dDist = 0, adPoint[6], adCenter[3];
        AX_ELEMENT* pMate = nullptr;
        ASSERT_EQ(0, st_CheckThicknessForPointOnFaceMesh(m_adTol, 1.0, -1, 0, Bottom(), uv, 1, anCount, apz, nullptr,
                                                         &m_zOverall, &dDist, &pMate, adPoint, adCenter, nullptr,
                                                         nullptr, nullptr));
        EXPECT_NEAR(c.dDist, dDist, 1e-9);
        // The centre must move with the contact: it lies halfway, at 1.0 when corrected and at 1.1
        // when not.
        EXPECT_NEAR(c.dDist / 2, adCenter[2], 1e-9);
        EXPECT_EQ(Top(), pMate);
    }
}

TEST_F(ThicknessTest, ProbeOutputsAreRequired)
{
    BuildPlate();
    const double uv[2] = {0.5, 0.5};
    double dDist = 0, adPoint[6], adCenter[3];
    AX_ELEMENT* pMate = nullptr;
    // A mesh without triangles would give -1 by itself, so the 99 below can come only from the
    // missing output.
    const uint32_t anCount[1] = {0};
    AxThicknessTriangle* apz[1] = {nullptr};
    EXPECT_EQ(99, st_CheckThicknessForPointOnFaceMesh(m_adTol, 1.0, -1, 0, Bottom(), uv, 1, anCount, apz, nullptr,
                                                      nullptr, nullptr, &pMate, adPoint, adCenter, nullptr, nullptr,
                                                      nullptr));
    EXPECT_EQ(99, st_CheckThicknessForPointOnFaceMesh(m_adTol, 1.0, -1, 0, Bottom(), uv, 1, anCount, apz, nullptr,
                                                      nullptr, &dDist, nullptr, adPoint, adCenter, nullptr, nullptr,
                                                      nullptr));
}

// ---- Sample points ----

TEST_F(ThicknessTest, SamplePointsFollowTheAreaAndTheirLimit)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    // The top face is 2 x 5: area 10.
    const axtest::BrepHandles zBox = axtest::AddBox(b, {0, 0, 0}, {2, 5, 1});
    AX_ELEMENT* pFace = zBox.vFace.at(1);
    // 11 is the count by area: 10 / (1 * 1) + 1.
    int n = 11;
    ASSERT_EQ(0, st_AddSamplePointForNarrowFace(m_adTol, pFace, 1.0, &n));
    EXPECT_EQ(11, n); // not narrower than a step

    // Limit -1 means no limit of the caller's, and 20 lies above the 11 points wanted, so neither
    // reports a limit nor a spacing. Limit 5 does: spreading 5 points over area 10 gives the
    // spacing sqrt(10 / 5) = sqrt(2).
    const struct {
        const char* acName;
        int nMax;
        int nAtMost, bLimited;
        double dSpacing;
    } azCase[] = {{"free", -1, 11, 0, 0.0}, {"limited", 5, 5, 1, std::sqrt(2.0)}, {"above", 20, 11, 0, 0.0}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        int nPoint = -1, bLimited = -1;
        double dSpacing = -1;
        double* pdPoint = nullptr;
        double* pdUv = nullptr;
        // The reduction limit of -1 always thins the points, so a case can be checked only for an
        // upper bound, not for an exact count.
        ASSERT_EQ(0, st_GenerateSamplePointsOnFaceByLengthDensity(m_adTol, m_adMeshTol, pFace, 1.0, c.nMax, 1, 1, 1,
                                                                  -1, &nPoint, &pdPoint, &pdUv, &bLimited,
                                                                  &dSpacing));
        // Both arrays are taken before the checks, so they are freed whatever the checks find.
        const std::vector<double> vPoint = Take(3 * nPoint, pdPoint);
        const std::vector<double> vUv = Take(2 * nPoint, pdUv);
        EXPECT_GE(nPoint, 1);
        EXPECT_LE(nPoint, c.nAtMost);
        EXPECT_EQ(c.bLimited, bLimited);
        EXPECT_NEAR(c.dSpacing, dSpacing, 1e-12);
        for (int i = 0; i < nPoint; ++i) {
            // The box is 1 high, so points on its top face have z = 1, and their x and y must stay
            // within 2 x 5.
            EXPECT_NEAR(1.0, vPoint[3 * static_cast<size_t>(i) + 2], 1e-12);
            EXPECT_GE(vPoint[3 * static_cast<size_t>(i)], 0.0);
            EXPECT_LE(vPoint[3 * static_cast<size_t>(i)], 2.0);
            EXPECT_GE(vPoint[3 * static_cast<size_t>(i) + 1], 0.0);
            EXPECT_LE(vPoint[3 * static_cast<size_t>(i) + 1], 5.0);
        }
    }
    int nPoint = -1;
    double* pdPoint = nullptr;
    double* pdUv = nullptr;
    ASSERT_EQ(0, ax_GenerateSamplePointsOnFaceByLengthDensity(m_adTol, m_adMeshTol, pFace, 1.0, &nPoint, &pdPoint,
                                                              &pdUv));
    // Take returns an empty vector for a null array, so equal sizes show that the points were
    // handed out.
    EXPECT_EQ(3u * static_cast<size_t>(nPoint), Take(3 * nPoint, pdPoint).size());
    Take(2 * nPoint, pdUv);
}

// A strip 100 long and 0.5 wide asks 51 points by its area; narrower than
// a step, it gets one a step along its length: 101.
TEST_F(ThicknessTest, ANarrowStripGetsPointsAlongItsLength)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zStrip = axtest::AddBox(b, {0, 0, 0}, {100, 0.5, 1});
    // Area 50 at step 1 gives 50 + 1 = 51. The longest iso-line is 100, so the correction raises
    // this to floor(100 / 1 + 1) = 101.
    int n = 51;
    ASSERT_EQ(0, st_AddSamplePointForNarrowFace(m_adTol, zStrip.vFace.at(1), 1.0, &n));
    EXPECT_EQ(101, n);
    int nPoint = 0, bLimited = -1;
    double dSpacing = -1;
    // The limit of 60 lies between 51 and 101, so it applies only if the narrow correction ran
    // first.
    ASSERT_EQ(0, st_GenerateSamplePointsOnFaceByLengthDensity(m_adTol, m_adMeshTol, zStrip.vFace.at(1), 1.0, 60, 1, 1,
                                                              1, -1, &nPoint, nullptr, nullptr, &bLimited, &dSpacing));
    EXPECT_LE(nPoint, 60);
    EXPECT_EQ(1, bLimited);
    // The reported spacing comes from the area and the limit, sqrt(50 / 60) or about 0.91, not
    // from the strip's length.
    EXPECT_NEAR(std::sqrt(50.0 / 60), dSpacing, 1e-12);
}

// A step whose square is no area at all is refused; a tiny one is capped.
TEST_F(ThicknessTest, StepsWithoutAreaAreRefusedAndCountsCapped)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pFace = axtest::AddBox(b, {0, 0, 0}, {100, 100, 1}).vFace.at(1);
    // 1e-7 is positive, but its square, 1e-14, is not above the underflow tolerance, so it is
    // refused like zero and the negative step.
    for (double dStep : {0.0, -1.0, 1e-7}) {
        int nPoint = -1;
        double* pdPoint = nullptr;
        EXPECT_EQ(1, st_GenerateSamplePointsOnFaceByLengthDensity(m_adTol, m_adMeshTol, pFace, dStep, -1, 1, 1, 1, -1,
                                                                  &nPoint, &pdPoint, nullptr, nullptr, nullptr))
            << dStep;
        // A refused step leaves the outputs as the caller set them.
        EXPECT_EQ(-1, nPoint);
        EXPECT_EQ(nullptr, pdPoint);
    }
    int nPoint = -1, bLimited = -1;
    double dSpacing = -1;
    // Step 0.001 on an area of 10000 asks for 1e10 points, more than a 32-bit int holds. The
    // built-in cap of 1000000 applies although no limit was passed, and the spacing becomes
    // sqrt(10000 / 1000000) = 0.1.
    ASSERT_EQ(0, st_GenerateSamplePointsOnFaceByLengthDensity(m_adTol, m_adMeshTol, pFace, 1e-3, -1, 0, 1, 1, -1,
                                                              &nPoint, nullptr, nullptr, &bLimited, &dSpacing));
    EXPECT_LE(nPoint, 1000000);
    EXPECT_EQ(1, bLimited);
    EXPECT_NEAR(0.1, dSpacing, 1e-12);
}

TEST_F(ThicknessTest, FacesOfTheVolume)
{
    BuildPlate();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // Starts from a side face, so the look-up has to go up to the volume and back down to all six
    // faces.
    ASSERT_EQ(0, st_CollectAllFaceInVolume(1, &m_zPlate.vFace[2], &n, &apz));
    // Compares the order as well as the set. Take frees just the array of handles; the faces still
    // belong to the body.
    EXPECT_EQ(m_zPlate.vFace, Take(n, apz));
    EXPECT_EQ(99, st_CollectAllFaceInVolume(0, m_zPlate.vFace.data(), &n, &apz));
    AX_ELEMENT* pLoose = nullptr;
    // The copied face belongs to no volume, so there is nothing to collect from.
    ASSERT_EQ(0, ax_CopyFace(Top(), 0, nullptr, 0, nullptr, &pLoose));
    EXPECT_EQ(99, st_CollectAllFaceInVolume(1, &pLoose, &n, &apz));
}

// ---- Thickness between faces ----

class ThicknessGroupTest : public ThicknessTest {
protected:
    // Holds copies of the handed-out arrays, so a test has nothing to free. The flags start at -1
    // to tell "not written" from "not found", which is 0.
    struct Result {
        int iRc = -99;
        int abCalculated[2] = {-1, -1};
        double dMin = -1, dMax = -1;
        AX_ELEMENT* apzMin[2] = {nullptr, nullptr};
        AX_ELEMENT* apzMax[2] = {nullptr, nullptr};
        double adMaxPoints[6] = {0, 0, 0, 0, 0, 0};
        int nPoint = -1;
        std::vector<double> vDist;
        std::vector<AX_ELEMENT*> vFacePair;
    };
    // Runs the group search with step 2, no thickness limit, narrow faces corrected and the first
    // angle as the selector. That angle lies between 90 and 180, so a threshold of -1 measures
    // every point with a contact, while 170 keeps only nearly parallel pairs.
    Result Group(const std::vector<AX_ELEMENT*>& vFace, const std::vector<AX_ELEMENT*>& vMesh, double dThreshold,
                 int nMax = 100)
    {
        Result z;
        double* pdPair = nullptr;
        double* pdCenter = nullptr;
        double* pdDist = nullptr;
        AX_ELEMENT** apzPair = nullptr;
        double adMinPoints[6], adMinCenter[3], adMaxCenter[3];
        z.iRc = ax_CheckThicknessBetweenFaceGroupBySphere(
            m_adTol, m_adMeshTol, 1.0, 2.0, nMax, 0, static_cast<int>(vFace.size()), vFace.data(),
            static_cast<int>(vMesh.size()), vMesh.data(), 1, 0, dThreshold, z.abCalculated, &z.dMin, z.apzMin,
            adMinPoints, adMinCenter, &z.dMax, z.apzMax, z.adMaxPoints, adMaxCenter, &z.nPoint, &pdPair, &pdCenter,
            &apzPair, &pdDist, nullptr, nullptr, nullptr);
        // Point pairs and centres are taken only to free them. After a failed call nPoint may
        // still be -1; the counts are then negative and nothing is copied.
        Take(6 * z.nPoint, pdPair);
        Take(3 * z.nPoint, pdCenter);
        z.vDist = Take(z.nPoint, pdDist);
        z.vFacePair = Take(2 * z.nPoint, apzPair);
        return z;
    }
};

// Points inside the bottom meet the top at 2; those near a side meet the
// side sooner.
TEST_F(ThicknessGroupTest, ThePlateFromItsBottom)
{
    BuildPlate();
    // The mesh faces include the bottom itself; the probe skips a face's own triangles, so it can
    // be in both lists.
    const Result z = Group({Bottom()}, m_zPlate.vFace, -1.0);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.abCalculated[0]);
    EXPECT_EQ(1, z.abCalculated[1]);
    EXPECT_NEAR(2.0, z.dMax, 1e-9);
    EXPECT_EQ(Bottom(), z.apzMax[0]);
    EXPECT_EQ(Top(), z.apzMax[1]);
    EXPECT_NEAR(0.0, z.adMaxPoints[2], 1e-12);
    EXPECT_NEAR(2.0, z.adMaxPoints[5], 1e-9);
    // An upper bound is all that can be fixed here, since how close the nearest sample lies to a
    // side depends on the sampling.
    EXPECT_LE(z.dMin, 2.0 + 1e-9);
    EXPECT_GT(z.dMin, 0.0);
    EXPECT_EQ(Bottom(), z.apzMin[0]);
    ASSERT_GT(z.nPoint, 0);
    EXPECT_EQ(static_cast<size_t>(z.nPoint), z.vDist.size());
    EXPECT_EQ(2u * static_cast<size_t>(z.nPoint), z.vFacePair.size());
    // With a threshold of -1 the measured points are all the points found, so both extremes must
    // bound every distance. With a higher threshold the thinnest spot could lie outside this list.
    for (double d : z.vDist) {
        EXPECT_GE(d, z.dMin - 1e-12);
        EXPECT_LE(d, z.dMax + 1e-12);
    }

    // The short form measures every probed point: as many as the bottom
    // has sample points.
    int nSample = 0;
    // Uses the step, limit and narrow correction of the searches being compared; other settings
    // would give another count.
    ASSERT_EQ(0, st_GenerateSamplePointsOnFaceByLengthDensity(m_adTol, m_adMeshTol, Bottom(), 2.0, 100, 1, 1, 1, -1,
                                                              &nSample, nullptr, nullptr, nullptr, nullptr));
    int abCalculated[2] = {-1, -1}, nPoint = -1;
    double dMax = -1;
    double* pdPair = nullptr;
    AX_ELEMENT* apzFace[1] = {Bottom()};
    // Most outputs are null, which also shows that a caller may ask for just the ones it needs.
    ASSERT_EQ(0, ax_CheckThicknessBetweenFacesBySphere(m_adTol, m_adMeshTol, 1.0, 2.0, 100, 0, 1, apzFace,
                                                       abCalculated, nullptr, nullptr, nullptr, nullptr, &dMax,
                                                       nullptr, nullptr, nullptr, &nPoint, &pdPair));
    // Equal counts also mean that no sample point was dropped for want of a contact.
    EXPECT_EQ(nSample, nPoint);
    EXPECT_EQ(z.nPoint, nPoint);
    EXPECT_NEAR(2.0, dMax, 1e-9);
    Take(6 * nPoint, pdPair);
}

// A second face far off, under a tilted face: its points are thicker but
// leave the tilted face at 11.3 degrees, so under a threshold of 170 they
// are not measured. They come first, and must not hide the plate's
// measured thickest spot.
TEST_F(ThicknessGroupTest, OnlyMeasuredPointsMakeTheThickestSpot)
{
    BuildPlate();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[4] = {b.AddVertex({100, 0, 0}), b.AddVertex({110, 0, 0}), b.AddVertex({110, 10, 0}),
                        b.AddVertex({100, 10, 0})};
    // The upper face rises from z = 3 to z = 5 over 10 in x, a slope of 0.2 or 11.3 degrees. The
    // first angle is thus about 168.7, just under the threshold of 170.
    AX_ELEMENT* w[4] = {b.AddVertex({100, 0, 3}), b.AddVertex({110, 0, 5}), b.AddVertex({110, 10, 5}),
                        b.AddVertex({100, 10, 3})};
    AX_ELEMENT* ev[4];
    AX_ELEMENT* ew[4];
    for (int i = 0; i < 4; ++i) {
        // The modulo closes each ring: the fourth edge runs from corner 3 back to corner 0.
        ev[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        ew[i] = b.AddLineEdge(w[i], w[(i + 1) % 4]);
    }
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    // Outward -z, like the plate's bottom.
    AX_ELEMENT* pFar = b.AddPlanarFace(pShell, {{ev[3], -1}, {ev[2], -1}, {ev[1], -1}, {ev[0], -1}});
    // The corners run counter-clockwise seen from above, so using the edges forwards gives an
    // upward normal. The lower face uses them backwards and in reverse order, so its normal points
    // down and the probe grows upwards, between the two faces.
    AX_ELEMENT* pTilted = b.AddPlanarFace(pShell, {{ew[0], 1}, {ew[1], 1}, {ew[2], 1}, {ew[3], 1}});
    std::vector<AX_ELEMENT*> vMesh = m_zPlate.vFace;
    vMesh.insert(vMesh.end(), {pFar, pTilted});

    // Alone, the far face has a thinnest spot but no thickest: the thinnest counts each contact,
    // the thickest only measured ones. In the middle, where the gap is 4, the contact is about
    // 3.94 away.
    const Result zFar = Group({pFar}, vMesh, 170.0);
    ASSERT_EQ(0, zFar.iRc);
    EXPECT_EQ(1, zFar.abCalculated[0]);
    EXPECT_EQ(0, zFar.abCalculated[1]);
    EXPECT_EQ(0, zFar.nPoint);
    EXPECT_GT(zFar.dMin, 3.0);

    // The far face goes first on purpose: if its unmeasured, larger distances were kept as the
    // maximum, the plate's 2 could no longer replace them.
    const Result z = Group({pFar, Bottom()}, vMesh, 170.0);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.abCalculated[1]);
    EXPECT_NEAR(2.0, z.dMax, 1e-9);
    EXPECT_EQ(Bottom(), z.apzMax[0]);
    // The thinnest spot counts all points; the measured ones are the
    // plate's against its top.
    EXPECT_EQ(1, z.abCalculated[0]);
    EXPECT_LT(z.dMin, 2.0 + 1e-9);
    ASSERT_GT(z.nPoint, 0);
    // Each pair holds the probed face, then its mate. Contacts with the plate's sides have a first
    // angle of 90 and fail the threshold, so the top is the only mate left.
    for (int i = 0; i < z.nPoint; ++i) {
        EXPECT_EQ(Bottom(), z.vFacePair[2 * static_cast<size_t>(i)]);
        EXPECT_EQ(Top(), z.vFacePair[2 * static_cast<size_t>(i) + 1]);
    }
}

TEST_F(ThicknessGroupTest, ArgumentsAndEmptyGroups)
{
    BuildPlate();
    // A limit of 0 sample points is refused as an argument error; it does not mean "no limit".
    EXPECT_EQ(99, Group({Bottom()}, m_zPlate.vFace, -1.0, 0).iRc);
    int abCalculated[2] = {-1, -1};
    AX_ELEMENT* apzFace[1] = {Bottom()};
    // abCalculated is the one output that must be given, since it tells whether the others were
    // written.
    EXPECT_EQ(99, ax_CheckThicknessBetweenFaceGroupBySphere(
                      m_adTol, m_adMeshTol, 1.0, 2.0, 100, 0, 1, apzFace, 6, m_zPlate.vFace.data(), 1, 0, -1.0,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    // An empty group is no error: the flags are set to 0 and the count to 0, rather than left at
    // -1.
    const Result zEmpty = Group({}, m_zPlate.vFace, -1.0);
    EXPECT_EQ(0, zEmpty.iRc);
    EXPECT_EQ(0, zEmpty.abCalculated[0]);
    EXPECT_EQ(0, zEmpty.abCalculated[1]);
    EXPECT_EQ(0, zEmpty.nPoint);
    // A face whose sample points cannot be made is skipped.
    const Result zOne = Group({Bottom()}, m_zPlate.vFace, -1.0);
    // The null face comes first, so the search has to carry on past the failure to reach the good
    // one.
    const Result zWithBad = Group({nullptr, Bottom()}, m_zPlate.vFace, -1.0);
    ASSERT_EQ(0, zWithBad.iRc);
    EXPECT_EQ(zOne.nPoint, zWithBad.nPoint);
    // Compared exactly, because the remaining face goes through the same calculation in both runs.
    EXPECT_EQ(zOne.dMax, zWithBad.dMax);
    EXPECT_EQ(zOne.dMin, zWithBad.dMin);
    // No volume to collect the mesh faces from.
    AX_ELEMENT* pLoose = nullptr;
    ASSERT_EQ(0, ax_CopyFace(Top(), 0, nullptr, 0, nullptr, &pLoose));
    // The short form takes its mesh faces from the volume of the first face, so a face outside any
    // volume fails before anything is probed.
    EXPECT_EQ(99, ax_CheckThicknessBetweenFacesBySphere(m_adTol, m_adMeshTol, 1.0, 2.0, 100, 0, 1, &pLoose,
                                                        abCalculated, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
