// A model from a system that stores no UV curves, converted by the
// converter's own entry: every face of the neutral file comes back with the
// UV curves that the pre-processing computed. Each UV curve lies on its
// edge's 3D curve (both sampled, each against the other), the loops close
// in UV, outer loops run counter-clockwise and holes clockwise; a pole that
// no edge covered gets its degenerate edge, and a seam its two UV curves.
// The file read back and written again by the same writer keeps its
// document and its geometry, and from then on its bytes.
#include "MarlitMain.h"
#include "MarlitTestSupport.h"
#include "SampleModel.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/preprocessing/ax_WriteQoxWithPreProces.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using marlit_sample::Part;
using marlit_sample::Patch;
using Point = std::array<double, 3>;

const int32_t PRODUCT_ID = 100001;
const int LOOP_TYPE_OUTER = 0;
const int LOOP_TYPE_INNER = 1;
const int GEOMETRY_PRECISE = 1;
// Samples on each curve, and on the polyline it is measured against.
const int N_SAMPLE = 100;
const int N_DENSE = 1500;

// Two parts in an assembly, written at 3.2 without UV curves: planes, a
// quarter cylinder, a whole cylinder with its seam and a cone up to its
// apex, once bare and once each with a hole.
std::string WriteModelWithoutUvCurves(const std::string& strDir)
{
    marlittest::KernelScope zKernel;
    std::string strError;
    Part zBare, zHoles, zAssembly;
    marlit_sample::BodyLayout zHoleLayout;
    zHoleLayout.bHoles = true;
    const std::vector<Patch> vecPatches = {Patch::Plane, Patch::Cylinder, Patch::SeamCylinder, Patch::Cone};
    EXPECT_TRUE(marlit_sample::MakePart("BARE", "bare", vecPatches, &zBare, &strError) &&
                marlit_sample::MakePart("HOLES", "holes", vecPatches, &zHoles, &strError, zHoleLayout) &&
                marlit_sample::MakeAssembly("UV", "uv assembly", &zAssembly, &strError) &&
                marlit_sample::AddInstance(zAssembly, zBare, 0, 0, 0, &strError) &&
                marlit_sample::AddInstance(zAssembly, zHoles, 0, 10, 0, &strError) &&
                marlit_sample::WriteComponentFile(zAssembly.pzComponent, strDir + "uv.tbk", {},
                                                  KutVersionInfo(3, 2, 0, 0), PRODUCT_ID, &strError, {}, false))
        << strError;
    return strDir + "uv.tbk";
}

int Convert(const std::string& strInput, const std::string& strOutput)
{
    std::string strIn = "-i" + strInput, strOut = "-o" + strOutput, strProgram = "Marlit";
    char* argv[] = {&strProgram[0], &strIn[0], &strOut[0], nullptr};
    return MarlitRun(3, argv);
}

// The current model written again as the converter writes it.
int WriteAgain(const std::string& strOutput)
{
    int32_t iSource = 0, iTarget = 0;
    ax_ParseProductID(PRODUCT_ID, &iSource, &iTarget);
    if (const int iRc = ax_stflwt(strOutput.c_str(), iSource, 0, PRODUCT_ID, 0, 0, 0))
        return iRc;
    return ax_WriteQoxWithPreProces(0);
}

struct CurveRange {
    double a, b;
};
CurveRange RangeOf(const NW_CURVE* pz)
{
    return {pz->knot[pz->mord - 1], pz->knot[pz->ncpnt]};
}

// n + 1 points of the curve, evenly in its parameter.
std::vector<Point> Sample(const NW_CURVE* pz, int n, const ZB_TOL& zTol)
{
    const CurveRange r = RangeOf(pz);
    std::vector<Point> v(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        EXPECT_EQ(0, nwCvDiff(&zTol, 0, r.a + (r.b - r.a) * i / n, pz, v[static_cast<size_t>(i)].data(), nullptr,
                              nullptr));
    return v;
}

std::vector<Point> OnSurface(const NF_SURFACE* pzSurface, const std::vector<Point>& vUv)
{
    std::vector<Point> v(vUv.size());
    for (size_t i = 0; i < vUv.size(); ++i)
        EXPECT_EQ(0, nfSfVect(pzSurface, vUv[i][0], vUv[i][1], 0, v[i].data(), nullptr, nullptr));
    return v;
}

double Distance(const Point& p, const Point& q)
{
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

double DistanceToPolyline(const Point& p, const std::vector<Point>& v)
{
    double d = Distance(p, v.front());
    for (size_t i = 1; i < v.size(); ++i) {
        Point e{}, w{};
        double ee = 0.0, ew = 0.0;
        for (int k = 0; k < 3; ++k) {
            e[k] = v[i][k] - v[i - 1][k];
            w[k] = p[k] - v[i - 1][k];
            ee += e[k] * e[k];
            ew += e[k] * w[k];
        }
        const double t = ee > 0.0 ? std::clamp(ew / ee, 0.0, 1.0) : 0.0;
        const Point f{v[i - 1][0] + t * e[0], v[i - 1][1] + t * e[1], v[i - 1][2] + t * e[2]};
        d = std::min(d, Distance(p, f));
    }
    return d;
}

// The larger of the two one-sided distances of sampled curves.
double TwoSidedDistance(const std::vector<Point>& vA, const std::vector<Point>& vDenseA, const std::vector<Point>& vB,
                        const std::vector<Point>& vDenseB)
{
    double d = 0.0;
    for (const Point& p : vA)
        d = std::max(d, DistanceToPolyline(p, vDenseB));
    for (const Point& p : vB)
        d = std::max(d, DistanceToPolyline(p, vDenseA));
    return d;
}

// What the checks found over the whole model.
struct Figures {
    int nFaces = 0;
    int nUvCurves = 0;
    int nDegenerate = 0;
    int nSeamPairs = 0;
    int nHoles = 0;
    int nUndecidedOuter = 0;
    double dMaxCurveDistance = 0.0;
    double dMaxPoleDistance = 0.0;
    double dMaxLoopGap = 0.0;
    double dMinOuterArea = 1e300;
    double dMaxInnerArea = -1e300;
};

// Every face of every body of the current model, checked.
void CheckModel(double dTolerance, Figures* pz)
{
    Figures& z = *pz;
    double adTol[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_GetTol(adTol));
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (AX_ELEMENT* pBody : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY)) {
        for (AX_ELEMENT* pFace : axtest::BrepListOf(pBody, AX_LIST_BODY_FACE)) {
            ++z.nFaces;
            int32_t iFace = -1;
            ax_getidx(pFace, &iFace);
            SCOPED_TRACE("face " + std::to_string(iFace));
            int nOuter = 0;
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
                const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
                EXPECT_FALSE(vUvc.empty());
                std::vector<Point> vLoopUv;
                std::vector<AX_ELEMENT*> vEdges;
                Point zPrevEnd{};
                Point zFirstStart{};
                for (size_t i = 0; i < vUvc.size(); ++i) {
                    AX_ELEMENT* pUvc = vUvc[i];
                    ++z.nUvCurves;
                    int iStatus = 0, iDirection = 0, iDegenerate = 0;
                    NW_CURVE* pz2D = nullptr;
                    NF_SURFACE* pzSurface = nullptr;
                    AX_ELEMENT* pEdge = nullptr;
                    NW_CURVE* pz3D = nullptr;
                    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
                    ASSERT_NE(nullptr, pz2D) << "a UV curve without 2D geometry";
                    EXPECT_EQ(GEOMETRY_PRECISE, iStatus);
                    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDirection));
                    ASSERT_EQ(0, ax_GetUvcCurveDegenFlag(pUvc, &iDegenerate));
                    ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
                    ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz3D));
                    ASSERT_TRUE(iDirection == 1 || iDirection == -1) << iDirection;
                    vEdges.push_back(pEdge);

                    const std::vector<Point> vUv = Sample(pz2D, N_SAMPLE, zTol);
                    const std::vector<Point> vImage = OnSurface(pzSurface, vUv);
                    if (iDegenerate == 1) {
                        // Along a pole: its image stays at the pole point.
                        ++z.nDegenerate;
                        const Point zPole = Sample(pz3D, 1, zTol)[0];
                        for (const Point& p : vImage)
                            z.dMaxPoleDistance = std::max(z.dMaxPoleDistance, Distance(p, zPole));
                    } else {
                        const std::vector<Point> vDenseImage =
                            OnSurface(pzSurface, Sample(pz2D, N_DENSE, zTol));
                        const double d = TwoSidedDistance(vImage, vDenseImage, Sample(pz3D, N_SAMPLE, zTol),
                                                          Sample(pz3D, N_DENSE, zTol));
                        EXPECT_LE(d, dTolerance) << "UV curve " << i;
                        z.dMaxCurveDistance = std::max(z.dMaxCurveDistance, d);
                    }
                    // The loop's way through the UV curve.
                    std::vector<Point> vWay = vUv;
                    if (iDirection == -1)
                        std::reverse(vWay.begin(), vWay.end());
                    if (i == 0)
                        zFirstStart = vWay.front();
                    else
                        z.dMaxLoopGap = std::max(z.dMaxLoopGap, Distance(zPrevEnd, vWay.front()));
                    zPrevEnd = vWay.back();
                    vLoopUv.insert(vLoopUv.end(), vWay.begin(), vWay.end() - 1);
                }
                z.dMaxLoopGap = std::max(z.dMaxLoopGap, Distance(zPrevEnd, zFirstStart));
                // A seam edge is used twice by its loop, on opposite sides.
                std::sort(vEdges.begin(), vEdges.end());
                z.nSeamPairs += static_cast<int>(vEdges.end() - std::unique(vEdges.begin(), vEdges.end()));
                double dArea = 0.0;
                for (size_t i = 0; i < vLoopUv.size(); ++i) {
                    const Point& p = vLoopUv[i];
                    const Point& q = vLoopUv[(i + 1) % vLoopUv.size()];
                    dArea += 0.5 * (p[0] * q[1] - q[0] * p[1]);
                }
                // The fixture's holes carry their type; the outer loops'
                // may be left undecided by the pre-processing, which does
                // not classify loops.
                int iType = -1;
                ASSERT_EQ(0, ax_GetLoopType(pLoop, &iType));
                if (iType != LOOP_TYPE_INNER) {
                    ++nOuter;
                    z.nUndecidedOuter += iType == LOOP_TYPE_OUTER ? 0 : 1;
                    EXPECT_GT(dArea, 0.0) << "an outer loop runs clockwise";
                    z.dMinOuterArea = std::min(z.dMinOuterArea, dArea);
                } else {
                    ++z.nHoles;
                    EXPECT_LT(dArea, 0.0) << "a hole runs counter-clockwise";
                    z.dMaxInnerArea = std::max(z.dMaxInnerArea, dArea);
                }
            }
            EXPECT_EQ(1, nOuter);
        }
    }
}

// A curve as numbers: order, count, dimension, then knots and homogeneous
// control points written out in full.
std::string CurveText(const NW_CURVE* pz)
{
    if (pz == nullptr)
        return "none";
    int32_t iOrder = 0, n = 0, nKnots = 0;
    int iDimension = 0;
    EXPECT_EQ(0, nwGetInt(pz, &iOrder, &n, &nKnots));
    EXPECT_EQ(0, ac_GetNbcDimension(pz, &iDimension));
    std::string str = std::to_string(iOrder) + " " + std::to_string(n) + " " + std::to_string(iDimension) + ":";
    char ac[40];
    for (int i = 0; i < iOrder + n; ++i) {
        double d = 0.0;
        EXPECT_EQ(0, ac_GetNbcKnot(pz, i, &d));
        std::snprintf(ac, sizeof ac, " %.17g", d);
        str += ac;
    }
    for (int i = 0; i < n; ++i) {
        double ad[4] = {0, 0, 0, 0};
        EXPECT_EQ(0, ac_GetNbcCptHom(pz, i, ad));
        for (double d : ad) {
            std::snprintf(ac, sizeof ac, " %.17g", d);
            str += ac;
        }
    }
    return str;
}

// The geometry of the neutral file read back: every edge curve and every
// loop's UV curves with their status, direction and degenerate flag.
std::string GeometryOfFile(const std::string& strPath)
{
    marlittest::KernelScope zKernel;
    EXPECT_EQ(0, marlittest::ReadNeutralFile(strPath)) << strPath;
    std::string str;
    for (AX_ELEMENT* pBody : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY)) {
        str += "body\n";
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(pBody, AX_LIST_BODY_EDGE)) {
            NW_CURVE* pz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
            str += " edge " + CurveText(pz) + "\n";
        }
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pBody, AX_LIST_BODY_LOOP)) {
            str += " loop\n";
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = 0, iDirection = 0, iDegenerate = 0;
                NW_CURVE* pz2D = nullptr;
                EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDirection));
                EXPECT_EQ(0, ax_GetUvcCurveDegenFlag(pUvc, &iDegenerate));
                str += "  uv " + std::to_string(iStatus) + " " + std::to_string(iDirection) + " " +
                       std::to_string(iDegenerate) + " " + CurveText(pz2D) + "\n";
            }
        }
    }
    return str;
}

std::string Describe(const Figures& z)
{
    char ac[400];
    std::snprintf(ac, sizeof ac,
                  "%d faces, %d holes, %d outer loops of undecided type, %d UV curves (%d along poles, %d seam pairs); largest curve distance %.3g, pole "
                  "distance %.3g, UV gap in loops %.3g; smallest outer area %.4f, largest hole area %.4f",
                  z.nFaces, z.nHoles, z.nUndecidedOuter, z.nUvCurves, z.nDegenerate, z.nSeamPairs, z.dMaxCurveDistance, z.dMaxPoleDistance,
                  z.dMaxLoopGap, z.dMinOuterArea, z.dMaxInnerArea);
    return ac;
}

TEST(MarlitUvCurves, FacesWithoutUvCurvesGetThemComputedOnTheirEdgesAndWriteAgainTheSame)
{
    QrvTestDir zDir;
    const std::string strDir = zDir.Path().string() + "/";
    const std::string strInput = WriteModelWithoutUvCurves(strDir);
    const std::string strFirst = zDir.File("first.qox"), strSecond = zDir.File("second.qox"),
                      strThird = zDir.File("third.qox");

    // Without the pre-processing the file keeps the faces as they came:
    // the input holds no UV geometry that the check below could find.
    {
        ASSERT_EQ(0, ::setenv("QRV_SKIP_PREPROCESS_TO_WRITE_QOX", "1", 1));
        const int iRc = Convert(strInput, zDir.File("raw.qox"));
        ::unsetenv("QRV_SKIP_PREPROCESS_TO_WRITE_QOX");
        ASSERT_EQ(0, iRc);
        marlittest::KernelScope zKernel;
        ASSERT_EQ(0, marlittest::ReadNeutralFile(zDir.File("raw.qox")));
        int nWith = 0, nAll = 0;
        for (AX_ELEMENT* pBody : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY))
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pBody, AX_LIST_BODY_LOOP))
                for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                    int iStatus = 0;
                    NW_CURVE* pz = nullptr;
                    ++nAll;
                    nWith += ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz) == 0 && pz != nullptr ? 1 : 0;
                }
        EXPECT_GT(nAll, 0);
        EXPECT_EQ(0, nWith);
    }

    ASSERT_EQ(0, Convert(strInput, strFirst));
    {
        marlittest::KernelScope zKernel;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, marlittest::ReadNeutralFile(strFirst)) << cfrtest::ErrorStackText();
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        Figures z;
        CheckModel(adTol[2], &z);
        std::printf("[ figures  ] tolerance %.3g: %s\n", adTol[2], Describe(z).c_str());
        // Two bodies of four faces; the seams, one a body; the cone's pole,
        // a degenerate edge each.
        EXPECT_EQ(8, z.nFaces);
        EXPECT_EQ(4, z.nHoles);
        EXPECT_EQ(2, z.nSeamPairs);
        EXPECT_EQ(2, z.nDegenerate);
        EXPECT_LE(z.dMaxPoleDistance, adTol[2]);
        EXPECT_LE(z.dMaxLoopGap, 1e-6);
        ASSERT_EQ(0, WriteAgain(strSecond)) << cfrtest::ErrorStackText();
    }
    {
        marlittest::KernelScope zKernel;
        ASSERT_EQ(0, marlittest::ReadNeutralFile(strSecond));
        ASSERT_EQ(0, WriteAgain(strThird));
    }
    // The file read back and written again by the converter's writer gives
    // the converter's own document: the comp reps' "$PreprocessedFlags"
    // read 3 in both, for the writer runs with both marks set. Once more,
    // it gives the same bytes member for member.
    const cfrtest::PackageContents zFirst = cfrtest::ContentsOfPackage(strFirst);
    const cfrtest::PackageContents zSecond = cfrtest::ContentsOfPackage(strSecond);
    const cfrtest::PackageContents zThird = cfrtest::ContentsOfPackage(strThird);
    ASSERT_FALSE(zSecond.mapMembers.empty());
    EXPECT_EQ(zFirst.mapAttributes, zSecond.mapAttributes);
    ASSERT_EQ(1u, zFirst.mapMembers.count("data.xml"));
    ASSERT_EQ(1u, zSecond.mapMembers.count("data.xml"));
    EXPECT_TRUE(zFirst.mapMembers.at("data.xml") == zSecond.mapMembers.at("data.xml")) << "data.xml";
    EXPECT_EQ(2u, marlittest::CountOf(zSecond.mapMembers.at("data.xml"),
                                      "<Property key=\"$PreprocessedFlags\" type=\"int\" value=\"3\" />"));
    ASSERT_EQ(zFirst.mapMembers.size(), zSecond.mapMembers.size());
    for (const auto& zMember : zFirst.mapMembers)
        EXPECT_EQ(1u, zSecond.mapMembers.count(zMember.first)) << zMember.first;
    // The B-rep members of the first rewrite are not the converter's bytes:
    // the reader brings what it loads into the element layer's form and the
    // rewrite writes that form. UV curves whose weights are all 1 lose their
    // rational flag, a rebuilt UV curve its line type and open flag, the
    // unset planar flag of the pole's degenerate edge becomes 0, and the
    // vertex-gap marks of the pre-processing come back without ids; the
    // archive's references from the marks and from the scope to objects
    // further on carry other numbers. The geometry is the same number for
    // number.
    EXPECT_EQ(GeometryOfFile(strFirst), GeometryOfFile(strSecond));
    EXPECT_EQ(zSecond.mapAttributes, zThird.mapAttributes);
    ASSERT_EQ(zSecond.mapMembers.size(), zThird.mapMembers.size());
    for (const auto& zMember : zSecond.mapMembers) {
        ASSERT_EQ(1u, zThird.mapMembers.count(zMember.first)) << zMember.first;
        // Compared whole, shown by name only: the members are binary.
        EXPECT_TRUE(zMember.second == zThird.mapMembers.at(zMember.first)) << zMember.first;
    }
}

} // namespace
