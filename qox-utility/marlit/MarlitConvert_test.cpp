// The converter end to end, run as a program: fixture models written by our
// component-file writer converted to neutral files of the versions the
// model's options choose, each read back by our own reader into a model
// that places the same bodies at the same places; the clean-ups; and every
// failure ending with exit code 1, a message and no file under the output
// name.
#include "MarlitTestSupport.h"
#include "SampleModel.h"

#include "file-package/QvFilePackageExtractor.h"
#include "file-package/QvFilePackageFormat.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/preprocessing/PreProcessTestSupport.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using marlit_sample::Part;
using marlit_sample::Patch;
using marlittest::LastLine;
using marlittest::RunMarlit;
using marlittest::VersionOf;

// The error_code overload does not throw: a path that cannot be examined counts as not existing,
// and the test goes on to a normal failure.
bool Exists(const std::string& strPath)
{
    std::error_code zError;
    return std::filesystem::exists(strPath, zError);
}

// A fixture: writes its files into the directory (in a kernel of its own)
// and gives the input to convert and the placed bodies of its model.
struct Written {
    // Full path of the file to pass with -i; it differs by builder and may be a component file or
    // a reading-direction file.
    std::string strInput;
    // DescribeModel's text for the model as built. Tests compare it with the same description
    // after reading back, in order, since vectors are compared element by element.
    std::vector<std::string> vecPlaced;
};
using Builder = std::function<bool(const std::string& strDir, Written* pz, std::string* pstrError)>;

class MarlitConvert : public testing::Test {
protected:
    // Runs a builder in a kernel that ends on return. The result holds only strings and so
    // outlives that kernel. A failed builder is reported by EXPECT, as ASSERT needs a void
    // function, and a partly filled result is still returned; callers meet it in their own checks.
    Written Write(const Builder& fnBuild)
    {
        Written z;
        marlittest::KernelScope zKernel;
        std::string strError;
        EXPECT_TRUE(fnBuild(m_zDir.Path().string() + "/", &z, &strError)) << strError;
        return z;
    }

    // The converted file read back: its placed bodies and the version it had.
    std::vector<std::string> ReadBack(const std::string& strPath, int32_t* piMajor = nullptr,
                                      int32_t* piMinor = nullptr)
    {
        // A kernel of its own, so the description covers the converted file alone and nothing left
        // from the fixture or from an earlier case.
        marlittest::KernelScope zKernel;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, marlittest::ReadNeutralFile(strPath)) << strPath << cfrtest::ErrorStackText();
        // Starting at -1 keeps a version number that was not filled in apart from a real 0.
        int32_t a[4] = {-1, -1, -1, -1};
        ax_GetModelInputNutFileVer(ax_GetModel(), &a[0], &a[1], &a[2], &a[3]);
        if (piMajor != nullptr)
            *piMajor = a[0];
        if (piMinor != nullptr)
            *piMinor = a[1];
        return marlittest::DescribeModel();
    }

    std::string Path(const std::string& strName) const { return m_zDir.File(strName); }

    // gtest makes a new fixture object for each test, so output names such as out1.qox cannot meet
    // those of another test. The cases inside one test do share the directory.
    QrvTestDir m_zDir;
};

// The builders' common last step: the top shown in the model, described.
bool Describe(const Part& zTop, Written* pz, std::string* pstrError)
{
    // DescribeModel looks at the current model, so the top has to be shown there first; when that
    // fails, vecPlaced stays empty.
    if (!marlit_sample::ShowInModel(zTop, pstrError))
        return false;
    pz->vecPlaced = marlittest::DescribeModel();
    return true;
}

// Writes the whole sample whichever input is chosen; acInput only picks the file at which the
// converter starts. The placed bodies expected are thus the same for sample.red and sample.tbk.
bool Sample(const std::string& strDir, const char* acInput, Written* pz, std::string* pstrError)
{
    Part zAssembly;
    if (!marlit_sample::WriteSample(strDir, marlit_sample::SampleVersion(), pstrError, &zAssembly))
        return false;
    pz->strInput = strDir + acInput;
    return Describe(zAssembly, pz, pstrError);
}

// A system that stores no UV curves: the converter makes them.
bool SampleWithoutUvCurves(const std::string& strDir, Written* pz, std::string* pstrError)
{
    Part zAssembly;
    // The closing false leaves the UV curves out of the files. Compared with Sample, only this and
    // the version information differ, and the converter has to supply what is absent.
    if (!marlit_sample::WriteSample(strDir, KutVersionInfo(3, 2, 0, 0), pstrError, &zAssembly, false))
        return false;
    pz->strInput = strDir + "sample.red";
    return Describe(zAssembly, pz, pstrError);
}

// One edge of the part's cylinder face scaled away from its surface, so
// that no UV curve can be made for it; written without UV curves.
void WritePartWithAnEdgeOffItsSurface(const std::string& strPath)
{
    // The assertions below return from this function only. A caller carries on after a fatal
    // failure, so it would then convert a file that may not exist.
    Part zPart;
    std::string strError;
    ASSERT_TRUE(marlit_sample::MakePart("PLATE", "plate", {Patch::Plane, Patch::Cylinder}, &zPart, &strError))
        << strError;
    const std::vector<AX_ELEMENT*> vecFaces =
        axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(zPart.pzBody), AX_LIST_BODY_FACE);
    // The faces are expected in the order of the patches given to MakePart: index 0 the plane,
    // index 1 the cylinder. The count is checked before vecFaces[1] is used.
    ASSERT_EQ(2u, vecFaces.size());
    // Moved in memory before the file is written. A plane would not do as well here, since the
    // case is about an edge of a curved face for which the converter must make a UV curve.
    pptest::MoveFirstEdgeOffSurface(vecFaces[1]);
    ASSERT_TRUE(marlit_sample::WriteComponentFile(zPart.pzComponent, strPath, {}, KutVersionInfo(3, 2, 0, 0), 100001,
                                                  &strError, {}, false))
        << strError;
}

bool SinglePart(const std::string& strDir, Written* pz, std::string* pstrError)
{
    Part zPart;
    if (!marlit_sample::MakePart("PLATE", "plate", {Patch::Plane, Patch::Cylinder, Patch::Nurbs}, &zPart, pstrError))
        return false;
    // Set before the write because the same string names the file to create. The && then describes
    // the part only if the file was written.
    pz->strInput = strDir + "plate.tbk";
    return marlit_sample::WriteComponentFile(zPart.pzComponent, pz->strInput, {}, marlit_sample::SampleVersion(),
                                             100001, pstrError) &&
           Describe(zPart, pz, pstrError);
}

// An assembly whose parts have no permanent ids: all in the assembly's file.
bool AssemblyInOneFile(const std::string& strDir, Written* pz, std::string* pstrError)
{
    // Empty ids keep both parts inside onefile.tbk. The two instances get different parts and
    // different offsets, so a mixed-up placement changes the description.
    Part zPlate, zBump, zAssembly;
    if (!marlit_sample::MakePart("", "plate", {Patch::Plane, Patch::Cylinder}, &zPlate, pstrError) ||
        !marlit_sample::MakePart("", "bump", {Patch::Nurbs}, &zBump, pstrError) ||
        !marlit_sample::MakeAssembly("ONEFILE", "one file", &zAssembly, pstrError) ||
        !marlit_sample::AddInstance(zAssembly, zPlate, 5, 0, 0, pstrError) ||
        !marlit_sample::AddInstance(zAssembly, zBump, 0, -5, 1, pstrError))
        return false;
    pz->strInput = strDir + "onefile.tbk";
    return marlit_sample::WriteComponentFile(zAssembly.pzComponent, pz->strInput, {}, marlit_sample::SampleVersion(),
                                             100001, pstrError) &&
           Describe(zAssembly, pz, pstrError);
}

// The model itself as the top of its file, with the output version option.
Builder ModelWithVersion(int iMajor, int iMinor)
{
    // Captures the version numbers by value: the builder is called long after ModelWithVersion has
    // returned, when references to its parameters would be dead.
    return [=](const std::string& strDir, Written* pz, std::string* pstrError) {
        Part zPart;
        if (!marlit_sample::MakePart("PLATE", "plate", {Patch::Plane, Patch::Cylinder, Patch::Nurbs}, &zPart,
                                     pstrError) ||
            !marlit_sample::ShowInModel(zPart, pstrError) ||
            !marlit_sample::SetModelOutputVersionOption(iMajor, iMinor, pstrError))
            return false;
        pz->strInput = strDir + "model.tbk";
        // A null component writes the model itself as the top. The part and the version option
        // must therefore be in the model already, or the file would lack them.
        if (!marlit_sample::WriteComponentFile(nullptr, pz->strInput, {}, marlit_sample::SampleVersion(), 100001,
                                               pstrError))
            return false;
        // Calls DescribeModel directly and not Describe, which would show the part in the model a
        // second time and so spoil the expected list.
        pz->vecPlaced = marlittest::DescribeModel();
        return true;
    };
}

// The fixture of the converter at scale, small: two parts of eight faces
// with holes in three instances.
const marlit_sample::ScaleModel kSmallScaleModel{2, 3, 8};

bool SmallScaleModel(const std::string& strDir, Written* pz, std::string* pstrError)
{
    Part zAssembly;
    if (!marlit_sample::WriteScaleModel(strDir, kSmallScaleModel, marlit_sample::SampleVersion(), pstrError,
                                        &zAssembly))
        return false;
    // The top file of the scale model; its parts lie in files beside it, so the directory has to
    // be kept as written until the conversion is done.
    pz->strInput = strDir + "scale.tbk";
    return Describe(zAssembly, pz, pstrError);
}

// One conversion that must succeed: how to write the input, the options added after -i and -o, and
// the version expected in the output.
struct ConvertCase {
    const char* acName;
    Builder fnBuild;
    std::vector<std::string> vecOptions;
    // Compared with VersionOf as text. Files of version 3 are given as plain "3" even when the
    // option asked for 3.2, while the older ones keep their minor number, as in "2.7".
    const char* acVersion;
};

// Shared by the two tests that follow, so a case added here is checked both for its version and
// for its read-back. The list is built at the first call and kept for the rest of the process.
const std::vector<ConvertCase>& ConvertCases()
{
    static const std::vector<ConvertCase> s_vec = {
        {"sample through its reading-direction file",
         [](const std::string& d, Written* p, std::string* e) { return Sample(d, "sample.red", p, e); }, {}, "3"},
        {"sample through its top component file",
         [](const std::string& d, Written* p, std::string* e) { return Sample(d, "sample.tbk", p, e); }, {}, "3"},
        {"a sample of a system that stores no UV curves", SampleWithoutUvCurves, {}, "3"},
        {"a single part", SinglePart, {}, "3"},
        {"a single part kept by -t and copied by -h", SinglePart, {"-t", "-h"}, "3"},
        {"an assembly in one file", AssemblyInOneFile, {}, "3"},
        {"an assembly in one file kept by -t", AssemblyInOneFile, {"-t"}, "3"},
        {"a small scale model: parts with holes in files of their own", SmallScaleModel, {}, "3"},
        {"a product id of the command line", SinglePart, {"-p121014"}, "3"},
        {"the model's option asks for version 1", ModelWithVersion(1, 1), {}, "1.1"},
        {"the model's option asks for version 2", ModelWithVersion(2, 7), {}, "2.7"},
        {"the model's option asks for version 3.2", ModelWithVersion(3, 2), {}, "3"},
    };
    return s_vec;
}

TEST_F(MarlitConvert, FixtureModelsConvertToTheVersionTheirOptionsChoose)
{
    // Numbers the outputs. The cases share one directory, and a name of its own keeps a case from
    // finding the file of the one before.
    int n = 0;
    for (const ConvertCase& z : ConvertCases()) {
        SCOPED_TRACE(z.acName);
        const Written zWritten = Write(z.fnBuild);
        // Write reports a failed builder without stopping the test; this ends it before the
        // converter is run on a fixture without bodies.
        ASSERT_FALSE(zWritten.vecPlaced.empty());
        const std::string strOutput = Path("out" + std::to_string(++n) + ".qox");
        // Option letter and value form one argument, with no space between them.
        std::vector<std::string> vecArgs = {"-i" + zWritten.strInput, "-o" + strOutput};
        vecArgs.insert(vecArgs.end(), z.vecOptions.begin(), z.vecOptions.end());
        const marlittest::RunResult zRun = RunMarlit(vecArgs);
        ASSERT_EQ(0, zRun.iExit) << zRun.strOut;
        // A successful run prints nothing of its own.
        EXPECT_EQ("", zRun.strOut);
        ASSERT_TRUE(Exists(strOutput));
        EXPECT_EQ(z.acVersion, VersionOf(strOutput));
        // Keeps the sample's table as a fuzzing seed, once. It relies on the first entry of
        // ConvertCases being the sample builder, which has just written sample.red to this
        // directory.
        if (n == 1)
            QrvWriteFuzzSeed("red_file", "sample", QrvTestDir::Read(Path("sample.red")));
    }
}

// Each converted file read back by our reader places the bodies of the
// model that was written, at every version the options choose.
TEST_F(MarlitConvert, FixtureModelsReadBackPlacingTheSameBodies)
{
    int n = 0;
    for (const ConvertCase& z : ConvertCases()) {
        SCOPED_TRACE(z.acName);
        const Written zWritten = Write(z.fnBuild);
        const std::string strOutput = Path("back" + std::to_string(++n) + ".qox");
        std::vector<std::string> vecArgs = {"-i" + zWritten.strInput, "-o" + strOutput};
        vecArgs.insert(vecArgs.end(), z.vecOptions.begin(), z.vecOptions.end());
        const marlittest::RunResult zRun = RunMarlit(vecArgs);
        ASSERT_EQ(0, zRun.iExit) << zRun.strOut;
        // Whole descriptions are compared. The cases for versions 1.1 and 2.7 thus show that the
        // older formats keep the bodies and their places as well.
        EXPECT_EQ(zWritten.vecPlaced, ReadBack(strOutput));
    }
}

// The scale fixture converts whole: every instance places a body of one
// volume and shell whose faces each have an outer loop and a hole of four
// sides, and each part's body is written once.
TEST_F(MarlitConvert, TheScaleModelConvertsWithEveryFaceAndHole)
{
    const Written zWritten = Write(SmallScaleModel);
    const std::string strOutput = Path("scale.qox");
    const marlittest::RunResult zRun = RunMarlit({"-i" + zWritten.strInput, "-o" + strOutput});
    ASSERT_EQ(0, zRun.iExit) << zRun.strOut;
    EXPECT_EQ("", zRun.strOut);
    const marlit_sample::ScaleCounts zCounts = marlit_sample::CountsOf(kSmallScaleModel);
    const std::vector<std::string> vecPlaced = ReadBack(strOutput);
    // Checked before the loop below, which would pass without looking at anything if the list were
    // empty.
    ASSERT_EQ(static_cast<size_t>(zCounts.nPlacedBodies), vecPlaced.size());
    // Vertices, edges, trimmed surfaces, loops, faces, shells, volumes.
    const int n = kSmallScaleModel.nFacesPerPart;
    // A face has an outer loop and a hole of four sides each, so 8 edges and 8 vertices, with none
    // shared between faces. For n = 8 the text is "64 64 8 16 8 1 1 ". The space at the end keeps
    // a last count of 1 from matching 10 or more.
    const std::string strCounts = std::to_string(8 * n) + " " + std::to_string(8 * n) + " " + std::to_string(n) + " " +
                                  std::to_string(2 * n) + " " + std::to_string(n) + " 1 1 ";
    // Only the leading counts are compared here; the rest of the description is covered by the
    // comparison with vecPlaced that follows.
    for (const std::string& str : vecPlaced)
        EXPECT_EQ(strCounts, str.substr(0, strCounts.size()));
    EXPECT_EQ(zWritten.vecPlaced, vecPlaced);
    // The parts' bodies, once each.
    {
        // ReadBack's kernel is gone by now, so the file is read again, this time to count stored
        // bodies and not placed ones. Two parts of eight faces make 16 when each body is stored
        // once; one copy for each of the three instances would make 24.
        marlittest::KernelScope zKernel;
        ASSERT_EQ(0, marlittest::ReadNeutralFile(strOutput));
        int64_t nFaces = 0;
        for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY))
            nFaces += axtest::BrepCount(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)), AX_LIST_BODY_FACE);
        EXPECT_EQ(zCounts.nFaces, nFaces);
    }
}

// Paths written the Windows way reach the same files.
TEST_F(MarlitConvert, BackslashesSeparateLikeSlashes)
{
    const Written zWritten =
        Write([](const std::string& d, Written* p, std::string* e) { return Sample(d, "sample.red", p, e); });
    std::string strInput = zWritten.strInput;
    std::string strOutput = Path("back.qox");
    // Turns over every slash of both paths, those of the test directory included, so the converter
    // gets no path in its usual form.
    for (std::string* p : {&strInput, &strOutput})
        std::replace(p->begin(), p->end(), '/', '\\');
    const marlittest::RunResult zRun = RunMarlit({"-i" + strInput, "-o" + strOutput});
    ASSERT_EQ(0, zRun.iExit) << zRun.strOut;
    // Looked up under the path with slashes. Where a backslash is an ordinary character of a file
    // name, an untranslated path would create an oddly named file elsewhere, and this check would
    // fail.
    EXPECT_TRUE(Exists(Path("back.qox")));
    EXPECT_EQ("3", VersionOf(Path("back.qox")));
}

// Of two instances, the suppressed one is not written with -r.
TEST_F(MarlitConvert, SuppressedInstancesGoWithMinusR)
{
    // Declared outside the block because the kernel that writes the fixture ends there, before the
    // converter runs.
    std::string strInput;
    {
        marlittest::KernelScope zKernel;
        std::string strError;
        Part zPlate, zAssembly;
        // Filled by the second AddInstance alone, so the instance at offset 1 stays active and the
        // one at offset 2 is suppressed.
        mox::KxmOccInst* pzSuppressed = nullptr;
        ASSERT_TRUE(marlit_sample::MakePart("", "plate", {Patch::Plane}, &zPlate, &strError) &&
                    marlit_sample::MakeAssembly("ASM", "asm", &zAssembly, &strError) &&
                    marlit_sample::AddInstance(zAssembly, zPlate, 1, 0, 0, &strError) &&
                    marlit_sample::AddInstance(zAssembly, zPlate, 2, 0, 0, &strError, &pzSuppressed))
            << strError;
        // Has to come before the component file is written; the converter learns of the
        // suppression only from that file.
        ASSERT_EQ(0, q3_SetOccInstSuppress(pzSuppressed, 1));
        strInput = Path("asm.tbk");
        ASSERT_TRUE(marlit_sample::WriteComponentFile(zAssembly.pzComponent, strInput, {},
                                                      marlit_sample::SampleVersion(), 100001, &strError))
            << strError;
    }
    // Converted without -r first, as the measure: the suppressed instance is still written in this
    // run.
    const marlittest::RunResult zKept = RunMarlit({"-i" + strInput, "-o" + Path("kept.qox")});
    ASSERT_EQ(0, zKept.iExit) << zKept.strOut;
    const marlittest::RunResult zRemoved = RunMarlit({"-i" + strInput, "-o" + Path("removed.qox"), "-r"});
    ASSERT_EQ(0, zRemoved.iExit) << zRemoved.strOut;
    const size_t nKept = marlittest::CountOf(marlittest::PackageText(Path("kept.qox")), "$Xform");
    const size_t nRemoved = marlittest::CountOf(marlittest::PackageText(Path("removed.qox")), "$Xform");
    // Both instances must be there without -r. This also keeps nKept - 1 from wrapping round, the
    // counts being unsigned. The runs are compared with each other and not with fixed totals, so
    // other uses of "$Xform" in the package do no harm.
    EXPECT_GE(nKept, 2u);
    EXPECT_EQ(nKept - 1, nRemoved);
}

// One conversion that must leave no output file. fnSpoil works on a freshly written sample and may
// replace either path; a path it leaves alone keeps the default, sample.red or a numbered output.
struct FailureCase {
    const char* acName;
    // Changes the written sample; the input and output to convert.
    std::function<void(const std::string& strDir, std::string* pstrInput, std::string* pstrOutput)> fnSpoil;
    std::vector<std::string> vecOptions;
    // Pieces of text that must each occur somewhere in the output. A message holding a path is
    // split in two, its fixed beginning and the file name at its end, as the directory between
    // them varies.
    std::vector<std::string> vecLines;
    // Must equal the last printed line exactly, so it also tells whether the program stopped at
    // reading or at writing.
    std::string strLast;
    int iExit;
};

// Bytes of the first member's stored data turned over: a part file's first
// member is its body, which the reader leaves in the package until a writer
// needs it. The data follow the package header and the member's stored and
// extracted lengths.
void SpoilFirstMember(const std::string& strPath)
{
    std::string str = QrvTestDir::Read(strPath);
    int iVersion = 0;
    ASSERT_TRUE(IsFilePackageHeader(str.substr(0, QvFilePackageFormat::HEADER_TEXT_SIZE).c_str(), &iVersion));
    // Version 1 has lengths of 4 bytes and later versions of 8, so the spot lies 48 or 56 bytes
    // past the header, 40 of them inside the member's data.
    const size_t nAt = QvFilePackageFormat::HEADER_SIZE + 2 * (iVersion == 1 ? 4 : 8) + 40;
    // Makes sure the four bytes lie within the file before they are indexed.
    ASSERT_LT(nAt + 4, str.size());
    // Turning over every bit makes each byte differ whatever it was: 0x00 becomes 0xFF and 0x41
    // becomes 0xBE. The length of the file and the stored lengths stay as they were.
    for (size_t i = nAt; i < nAt + 4; ++i)
        str[i] = static_cast<char>(~str[i]);
    QrvTestDir::WriteAll(strPath, str);
}

void WriteText(const std::string& strPath, const std::string& strText)
{
    QrvTestDir::WriteAll(strPath, strText);
}

// Builds one table row. The fallback comes before the primary, as in the file, and strSub is given
// without ".red"; an empty strSub means that the row has no sub-table.
std::string RedLine(const std::string& strId, const std::string& strFallback, const std::string& strPrimary,
                    const std::string& strSub)
{
    return "component\t" + strId + "\t" + strFallback + "\t" + strPrimary + "\t" + strSub + "\n";
}

TEST_F(MarlitConvert, FailuresExitWithOneAndAMessageAndLeaveNoOutput)
{
    const char* const READ = "failed to read component file";
    const char* const WRITE = "Failed to write QOX";
    // Cases that do not set *i convert sample.red. The expected lines name the function that
    // refuses, so a case that fails for some other reason does not pass by accident.
    const std::vector<FailureCase> vecCases = {
        {"a missing input", [](const std::string& d, std::string* i, std::string*) { *i = d + "absent.tbk"; }, {},
         {"st_ReadComponentFile [rc = 99] : q3_ReadComponentFile2"}, READ, 1},
        {"a damaged input",
         [](const std::string& d, std::string* i, std::string*) {
             // Half of a real component file: it begins properly and then breaks off. It goes
             // under a new name, so the message must name damaged.tbk and not sample.tbk.
             const std::string str = QrvTestDir::Read(d + "sample.tbk");
             WriteText(d + "damaged.tbk", str.substr(0, str.size() / 2));
             *i = d + "damaged.tbk";
         },
         {}, {"st_ReadComponentFile [rc = 99] : cannot read the component file. [", "damaged.tbk]"}, READ, 1},
        // Refused while it is read, not when the writer loads the body.
        {"a part whose body cannot be unpacked",
         [](const std::string& d, std::string*, std::string*) { SpoilFirstMember(d + "PLATE.tbk"); }, {},
         {"st_ResolveComponentRefCallback [rc = 99] : cannot read the component file. [", "PLATE.tbk]"}, READ, 1},
        {"a directory as input", [](const std::string& d, std::string* i, std::string*) { *i = d; }, {}, {}, READ, 1},
        {"a missing referenced component",
         [](const std::string& d, std::string* i, std::string*) {
             // The top file stays whole and is read first; the failure comes from the reference to
             // PLATE that it holds.
             std::filesystem::remove(d + "PLATE.tbk");
             *i = d + "sample.tbk";
         },
         {}, {}, READ, 1},
        {"a component file that the reading-direction file names is missing",
         [](const std::string& d, std::string* i, std::string*) {
             // As the table is the input, the file is missed when its name is resolved, hence the
             // st_ResolveTbkName message.
             std::filesystem::remove(d + "BUMP.tbk");
             *i = d + "sample.red";
         },
         {}, {"st_ResolveTbkName [rc = 3] : TBK not found"}, READ, 1},
        {"an unwritable output directory",
         [](const std::string& d, std::string*, std::string* o) { *o = d + "no/such/dir/out.qox"; }, {}, {}, WRITE, 1},
        {"a directory as output", [](const std::string& d, std::string*, std::string* o) { *o = d; }, {}, {}, WRITE, 1},
        {"a reading-direction file that names itself",
         [](const std::string& d, std::string* i, std::string*) {
             // The last column of the PLATE row is "cycle", which leads to cycle.red, the table
             // being loaded at that moment. The component files it names do exist, so only the
             // loop can stop the read.
             WriteText(d + "cycle.red", "1\n" + RedLine("ASM", "sample.tbk", "sample.tbk", "") +
                                            RedLine("PLATE", "PLATE.tbk", "PLATE.tbk", "cycle"));
             *i = d + "cycle.red";
         },
         {}, {"ReadingDirection::LoadRecur [rc = 1] : cyclic RED file. [" /* path follows */}, READ, 1},
        {"a reading-direction sub-file outside the directory",
         [](const std::string& d, std::string* i, std::string*) {
             // The sub-table name gets ".red" before it is reported, which is why the message
             // shows ../PLATE.red. It is refused for its form, whether or not such a file exists.
             WriteText(d + "outside.red", "1\n" + RedLine("ASM", "sample.tbk", "sample.tbk", "") +
                                              RedLine("PLATE", "PLATE.tbk", "PLATE.tbk", "../PLATE"));
             *i = d + "outside.red";
         },
         {}, {"ReadingDirection::LoadRecur [rc = 1] : RED file name is not a plain name. [../PLATE.red]"}, READ, 1},
        {"component files named outside the directory",
         [](const std::string& d, std::string* i, std::string*) {
             // The fallback is a full path to a file that exists, the primary a step out of the
             // directory. Neither is a plain name, so the result is the same as for files that are
             // not there.
             WriteText(d + "far.red", "1\n" + RedLine("ASM", d + "sample.tbk", "../sample.tbk", ""));
             *i = d + "far.red";
         },
         {}, {"st_ResolveTbkName [rc = 3] : TBK not found"}, READ, 1},
        {"a body whose missing UV curves cannot be made (an edge off its surface)",
         [](const std::string& d, std::string* i, std::string*) {
             // The test's own kernel has ended by the time fnSpoil is called, so this case opens
             // another to build its part.
             marlittest::KernelScope zKernel;
             WritePartWithAnEdgeOffItsSurface(d + "off.tbk");
             *i = d + "off.tbk";
         },
         {}, {}, WRITE, 1},
        {"-t on an assembly whose parts lie in files of their own",
         [](const std::string& d, std::string* i, std::string*) { *i = d + "sample.tbk"; }, {"-t"}, {},
         "QOX file is not created, because top component has no geometry.)", 0},
        {"-h on a model of several components",
         [](const std::string& d, std::string* i, std::string*) { *i = d + "sample.tbk"; }, {"-h"},
         {"st_CopyHealingOptionToModel [rc = 1] : nComponent != 1"}, "failed to copy healing-option to model", 1},
    };
    int n = 0;
    for (const FailureCase& z : vecCases) {
        SCOPED_TRACE(z.acName);
        // A directory for each case, because the cases delete, damage and add files of the sample.
        QrvTestDir zDir;
        const std::string strDir = zDir.Path().string() + "/";
        {
            marlittest::KernelScope zKernel;
            std::string strError;
            ASSERT_TRUE(marlit_sample::WriteSample(strDir, marlit_sample::SampleVersion(), &strError)) << strError;
        }
        // Defaults handed to fnSpoil, which must run before the arguments are put together from
        // them.
        std::string strInput = strDir + "sample.red";
        std::string strOutput = strDir + "out" + std::to_string(++n) + ".qox";
        z.fnSpoil(strDir, &strInput, &strOutput);
        std::vector<std::string> vecArgs = {"-i" + strInput, "-o" + strOutput};
        vecArgs.insert(vecArgs.end(), z.vecOptions.begin(), z.vecOptions.end());
        const marlittest::RunResult zRun = RunMarlit(vecArgs);
        // The case with -t expects 0: a top component without geometry is reported but is no
        // error, and still no file may appear.
        EXPECT_EQ(z.iExit, zRun.iExit) << zRun.strOut;
        EXPECT_EQ(z.strLast, LastLine(zRun.strOut)) << zRun.strOut;
        for (const std::string& strLine : z.vecLines)
            EXPECT_NE(std::string::npos, zRun.strOut.find(strLine)) << zRun.strOut;
        // When the output is the directory itself, the path exists from the start. The check is
        // then that it is still a directory and was not replaced.
        if (strOutput != strDir) {
            EXPECT_FALSE(Exists(strOutput)) << strOutput;
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(strOutput));
        }
    }
}

// A file referring back to a file still being read is refused, however
// deep the loop; a reference that is not a plain name never reaches a file
// elsewhere, even one that exists.
TEST_F(MarlitConvert, CyclicAssembliesAndReferencesOutsideTheDirectoryAreRefused)
{
    const std::string strDir = m_zDir.Path().string() + "/";
    std::string strError;
    {
        // A refers to B (file not written here) ...
        marlittest::KernelScope zKernel;
        // B is made in memory only so that A can hold an instance of it. Its file comes from the
        // next block, in a kernel where B is the assembly and A the instance.
        Part zA, zB;
        ASSERT_TRUE(marlit_sample::MakeAssembly("A", "a", &zA, &strError) &&
                    marlit_sample::MakeAssembly("B", "b", &zB, &strError) &&
                    marlit_sample::AddInstance(zA, zB, 0, 0, 0, &strError) &&
                    marlit_sample::WriteComponentFile(zA.pzComponent, strDir + "A.tbk", {"B"},
                                                      marlit_sample::SampleVersion(), 100001, &strError, {"B"}))
            << strError;
    }
    {
        // ... and B refers to A.
        marlittest::KernelScope zKernel;
        Part zA, zB;
        ASSERT_TRUE(marlit_sample::MakeAssembly("B", "b", &zB, &strError) &&
                    marlit_sample::MakeAssembly("A", "a", &zA, &strError) &&
                    marlit_sample::AddInstance(zB, zA, 0, 0, 0, &strError) &&
                    marlit_sample::WriteComponentFile(zB.pzComponent, strDir + "B.tbk", {"A"},
                                                      marlit_sample::SampleVersion(), 100001, &strError, {"A"}))
            << strError;
    }
    // Reading goes from A.tbk to B.tbk and back to A.tbk, which is still being read. The refusal
    // comes at the second step, so the check must cover the chain of open files and not just a
    // file naming itself.
    const marlittest::RunResult zCycle = RunMarlit({"-i" + strDir + "A.tbk", "-o" + strDir + "cycle.qox"});
    EXPECT_EQ(1, zCycle.iExit) << zCycle.strOut;
    EXPECT_NE(std::string::npos,
              zCycle.strOut.find("st_ResolveComponentRefCallback [rc = 2] : cyclic component reference. ["))
        << zCycle.strOut;
    EXPECT_EQ("failed to read component file", LastLine(zCycle.strOut));
    EXPECT_FALSE(Exists(strDir + "cycle.qox"));

    {
        marlittest::KernelScope zKernel;
        // Must exist before the assembly is written, because the part with the id "sub/P" is
        // stored below it.
        std::filesystem::create_directories(strDir + "sub");
        Part zPart, zAssembly;
        ASSERT_TRUE(marlit_sample::MakePart("sub/P", "p", {Patch::Plane}, &zPart, &strError) &&
                    marlit_sample::MakeAssembly("OUT", "out", &zAssembly, &strError) &&
                    marlit_sample::AddInstance(zAssembly, zPart, 0, 0, 0, &strError) &&
                    marlit_sample::WriteComponentFile(zAssembly.pzComponent, strDir + "out.tbk", {"sub/P"},
                                                      marlit_sample::SampleVersion(), 100001, &strError))
            << strError;
    }
    // Without this check the failure below could just as well come from a file that is not there;
    // with it, only the form of the reference is left as the cause.
    ASSERT_TRUE(Exists(strDir + "sub/P.tbk"));
    const marlittest::RunResult zOut = RunMarlit({"-i" + strDir + "out.tbk", "-o" + strDir + "out.qox"});
    EXPECT_EQ(1, zOut.iExit) << zOut.strOut;
    EXPECT_EQ("failed to read component file", LastLine(zOut.strOut));
    EXPECT_FALSE(Exists(strDir + "out.qox"));
}

} // namespace

namespace {

// When the writer fails (a version-1 file needs a body, and this model has
// none), nothing is left under the output name: no file where there was
// none, and an earlier output as it was.
TEST_F(MarlitConvert, AFailedWriteLeavesWhatWasUnderTheOutputName)
{
    {
        // The model gets a version option but no part, so the file can be read and the failure
        // comes only when the version-1 output is written.
        marlittest::KernelScope zKernel;
        std::string strError;
        ASSERT_TRUE(marlit_sample::SetModelOutputVersionOption(1, 1, &strError) &&
                    marlit_sample::WriteComponentFile(nullptr, Path("empty.tbk"), {}, marlit_sample::SampleVersion(),
                                                      100001, &strError))
            << strError;
    }
    // The new-file round comes first: it must leave nothing behind, and the second round then puts
    // its own old file in place.
    for (bool bExisting : {false, true}) {
        SCOPED_TRACE(bExisting ? "over an existing file" : "a new file");
        if (bExisting)
            QrvTestDir::WriteAll(Path("empty.qox"), "old contents");
        const marlittest::RunResult zRun = RunMarlit({"-i" + Path("empty.tbk"), "-o" + Path("empty.qox")});
        EXPECT_EQ(1, zRun.iExit) << zRun.strOut;
        EXPECT_EQ("Failed to write QOX", LastLine(zRun.strOut)) << zRun.strOut;
        if (bExisting)
            EXPECT_EQ("old contents", QrvTestDir::Read(Path("empty.qox")));
        else
            EXPECT_FALSE(Exists(Path("empty.qox")));
        // Counts what lies beside the input: nothing after the first round, and only the old
        // empty.qox after the second. A temporary file under whatever name would raise the number.
        size_t nEntries = 0;
        for (const auto& e : std::filesystem::directory_iterator(m_zDir.Path()))
            nEntries += e.path().filename() != "empty.tbk" ? 1 : 0;
        EXPECT_EQ(bExisting ? 1u : 0u, nEntries) << "no temporary file stays beside the output";
    }
}

} // namespace

namespace {

// The sample the repository ships converts as the README's command runs it.
TEST(MarlitShippedSample, ConvertsThroughItsReadingDirectionFile)
{
    // The samples are found through the environment, so the test is skipped, not failed, where the
    // variable is not set.
    const char* acSource = std::getenv("QRV_TEST_SOURCE_DIR");
    if (acSource == nullptr)
        GTEST_SKIP() << "QRV_TEST_SOURCE_DIR is not set";
    const std::string strSamples = std::string(acSource) + "/samples/";
    ASSERT_TRUE(Exists(strSamples + "sample.red"));
    // Outputs go to a directory of the test, so the source tree is only read. Keeping the input's
    // full name gives sample.red.qox and sample.tbk.qox, which do not overwrite each other.
    QrvTestDir zDir;
    for (const char* acInput : {"sample.red", "sample.tbk"}) {
        SCOPED_TRACE(acInput);
        const std::string strOutput = zDir.File(std::string(acInput) + ".qox");
        const marlittest::RunResult zRun = RunMarlit({"-i" + strSamples + acInput, "-o" + strOutput});
        EXPECT_EQ(0, zRun.iExit) << zRun.strOut;
        EXPECT_EQ("3", VersionOf(strOutput));
    }
}

} // namespace

namespace {

// The product id of the command line wins over the file's; -p0 and -p
// without digits leave the file's.
TEST_F(MarlitConvert, TheProductIdComesFromTheCommandLineElseFromTheFile)
{
    // SinglePart writes the id 100001 into its file, a number different from the 121014 on the
    // command line, so the output shows which source was used.
    const Written zWritten = Write(SinglePart);
    struct Case {
        const char* acOption;
        const char* acWritten;
    };
    int n = 0;
    // An id of 0 counts as none given, and "xyz" has no digits to make one; both runs still
    // succeed. The closing quote is part of the text searched for, so a longer number beginning
    // with the same digits would not match.
    for (const Case& z : {Case{"-p121014", "productId=\"121014\""}, Case{"-p0", "productId=\"100001\""},
                          Case{"-pxyz", "productId=\"100001\""}}) {
        SCOPED_TRACE(z.acOption);
        const std::string strOutput = Path("id" + std::to_string(++n) + ".qox");
        const marlittest::RunResult zRun = RunMarlit({"-i" + zWritten.strInput, "-o" + strOutput, z.acOption});
        ASSERT_EQ(0, zRun.iExit) << zRun.strOut;
        EXPECT_NE(std::string::npos, marlittest::PackageText(strOutput).find(z.acWritten));
    }
}

} // namespace
