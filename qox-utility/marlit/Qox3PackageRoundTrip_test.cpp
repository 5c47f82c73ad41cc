// Neutral files of version 3 written by the kernel's package writer, read
// into a fresh kernel by the package reader and written again give the same
// main document and the same members, byte for byte, at 3.2 (B-rep members
// in record form with their index in the main document) and at 3.4 (B-rep
// members in archive form).
#include "MarlitTestSupport.h"
#include "SampleModel.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_list/KliListType.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using marlit_sample::Part;
using marlit_sample::Patch;

mox::KxmModelSession* CurrentSession()
{
    mox::KxmModelSession* pzSession = nullptr;
    EXPECT_EQ(0, q3_GetModel(ax_GetModel(), &pzSession));
    return pzSession;
}

// A part of the sample with a plane and a NURBS face, shown in the model.
// With bOwnLayers its trimmed surfaces carry a layer of their own beside
// their surfaces' (as those made by ax_CreateSrf3 do); the write adds the
// model component's attributes (the input/output option), its comp rep and
// tree are the model's first.
void BuildModel(bool bOwnLayers)
{
    Part zPart;
    std::string strError;
    ASSERT_TRUE(marlit_sample::MakePart("PLATE", "plate", {Patch::Plane, Patch::Nurbs}, &zPart, &strError))
        << strError;
    ASSERT_TRUE(marlit_sample::ShowInModel(zPart, &strError)) << strError;
    ASSERT_EQ(0, ax_SetModelProductId(ax_GetModel(), 100001));
    if (!bOwnLayers)
        return;
    for (AX_ELEMENT* pTSur : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(zPart.pzBody), AX_LIST_BODY_TSUR)) {
        ASSERT_EQ(0, ax_SetTSurLayer(pTSur, 2));
        axtest::BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->SetIntegerProperty("$Layer", 5);
    }
}

// The model that fnFill puts into a fresh kernel, written as a package.
void WriteFromFreshKernel(const std::function<void()>& fnFill, const std::string& strPath,
                          const KutVersionInfo& zVersion)
{
    marlittest::KernelScope zKernel;
    fnFill();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_WriteQox3MvqWithVersion(CurrentSession(), strPath.c_str(), zVersion)) << cfrtest::ErrorStackText();
}

// The dimensions of the 2D curves of the current model's uv curves, in
// list order.
std::vector<int> UvCurveDimensions()
{
    std::vector<int> v;
    for (AX_ELEMENT* pzBody : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY))
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzBody, AX_LIST_BODY_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) == 0 && pz2D != nullptr)
                    v.push_back(pz2D->dim);
            }
    return v;
}

// The members of both packages are the same, but for those that fnSkip
// names.
void ExpectSameMembers(const cfrtest::PackageContents& zFirst, const cfrtest::PackageContents& zSecond,
                       const std::function<bool(const std::string&)>& fnSkip = {})
{
    EXPECT_EQ(zFirst.mapAttributes, zSecond.mapAttributes);
    for (const auto& zEntry : zFirst.mapMembers) {
        ASSERT_EQ(1u, zSecond.mapMembers.count(zEntry.first)) << zEntry.first;
        if (!fnSkip || !fnSkip(zEntry.first)) {
            EXPECT_EQ(zEntry.second, zSecond.mapMembers.at(zEntry.first)) << zEntry.first;
        }
    }
    EXPECT_EQ(zFirst.mapMembers.size(), zSecond.mapMembers.size());
}

bool IsBrepMember(const std::string& strName)
{
    const std::string strSuffix = ".qox_brep";
    return strName.size() > strSuffix.size() &&
           strName.compare(strName.size() - strSuffix.size(), strSuffix.size(), strSuffix) == 0;
}

// Written by the sample, read into a fresh kernel and written again, twice.
// The main document comes back byte for byte each time: its ids (of the
// model component's attributes, comp rep and tree) and the layers of the
// B-rep index. So do the members, from the first write on: what the
// creation functions leave open (curve flags of -1, the analytic form of a
// plane) is settled as a read settles it, and uv curves are stored
// two-dimensional, as a read gives them. One thing the first read of a 3.4
// archive member still changes: the layer that trimmed surfaces carry of
// their own is not kept, so with such layers the B-rep member comes back
// byte for byte from the second write on. The record form of 3.2 keeps it.
TEST(Qox3PackageRoundTrip, APackageReadIntoAFreshKernelWritesTheSameDocumentAndMembersAgain)
{
    for (bool bOwnLayers : {true, false}) {
        for (int iMinor : {2, 4}) {
            SCOPED_TRACE(std::string(bOwnLayers ? "own layers, " : "") + "version 3." + std::to_string(iMinor));
            const KutVersionInfo zVersion(3, iMinor, 0, 0);
            QrvTestDir zDir;
            const std::string astrPath[3] = {zDir.File("first.qox"), zDir.File("second.qox"),
                                             zDir.File("third.qox")};
            std::vector<int> aviUvDimension[3];
            WriteFromFreshKernel(
                [&] {
                    BuildModel(bOwnLayers);
                    aviUvDimension[0] = UvCurveDimensions();
                },
                astrPath[0], zVersion);
            for (int i = 1; i < 3; ++i) {
                WriteFromFreshKernel(
                    [&] {
                        QrvErrorLogScope zLog;
                        ASSERT_EQ(0, ax_ReadQox3Mvq(CurrentSession(), astrPath[i - 1].c_str(), true))
                            << cfrtest::ErrorStackText();
                        aviUvDimension[i] = UvCurveDimensions();
                    },
                    astrPath[i], zVersion);
            }
            // The uv curves are two-dimensional as made, and the B-rep loader
            // of an archive member keeps them so.
            EXPECT_EQ(std::vector<int>(8, 2), aviUvDimension[0]);
            if (iMinor == 4) {
                EXPECT_EQ(aviUvDimension[0], aviUvDimension[1]);
                EXPECT_EQ(aviUvDimension[0], aviUvDimension[2]);
            }
            const cfrtest::PackageContents azPackage[3] = {cfrtest::ContentsOfPackage(astrPath[0]),
                                                            cfrtest::ContentsOfPackage(astrPath[1]),
                                                            cfrtest::ContentsOfPackage(astrPath[2])};
            ASSERT_EQ(1u, azPackage[0].mapMembers.count("data.xml"));
            const std::string& strDocument = azPackage[0].mapMembers.at("data.xml");
            // The fixture holds what the case is about.
            for (const char* acPart : {"<Component id=\"c0\" type=\"model\">", "<Attr id=\"a1\" type=\"30000\">",
                                       "<Rep id=\"r1\">", "<OccTree id=\"t1\">", "type=\"brep\""})
                EXPECT_NE(std::string::npos, strDocument.find(acPart)) << acPart;
            EXPECT_EQ(iMinor == 2, strDocument.find("<Elems>") != std::string::npos);
            for (int i = 1; i < 3; ++i) {
                ASSERT_EQ(1u, azPackage[i].mapMembers.count("data.xml"));
                EXPECT_EQ(strDocument, azPackage[i].mapMembers.at("data.xml")) << "write " << i + 1;
            }
            const bool bLayersGo = bOwnLayers && iMinor == 4;
            ExpectSameMembers(azPackage[0], azPackage[1], bLayersGo ? IsBrepMember : nullptr);
            ExpectSameMembers(azPackage[1], azPackage[2]);
            if (bLayersGo) {
                size_t nBrep = 0;
                for (const auto& zEntry : azPackage[0].mapMembers)
                    nBrep += IsBrepMember(zEntry.first) ? 1 : 0;
                EXPECT_EQ(1u, nBrep) << "the B-rep member left to the second write is there";
            }
        }
    }
}

} // namespace
