#include "SampleModel.h"

#include "ReadingDirection.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AssignPropertiesToQox3Element.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_Qox3IOOption.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelQox3MvqWriter.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace marlit_sample {

namespace {

bool st_Fail(std::string* pstrError, const std::string& strText)
{
    if (pstrError != nullptr)
        *pstrError = strText;
    return false;
}

#define SAMPLE_CHECK(call)                                                                                   \
    do {                                                                                                     \
        if ((call) != 0)                                                                                     \
            return st_Fail(pstrError, #call);                                                                \
    } while (0)

mox::KxmModelSession* st_Session()
{
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(ax_GetModel(), &pzSession) != 0)
        return nullptr;
    return pzSession;
}

struct st_SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, st_SurfaceFree>;

using Point4 = std::array<double, 4>;

// A NURBS surface of the net (u inner, v outer), Cartesian points with
// weights stored homogeneous, with its type.
SurfacePtr st_Surface(int32_t iUOrder, int32_t iVOrder, int32_t nU, int32_t nV, const std::vector<Point4>& vzPoint,
                      const std::vector<double>& vdUKnot, const std::vector<double>& vdVKnot, int32_t iType,
                      int32_t iURational)
{
    std::vector<double> vd;
    for (const Point4& p : vzPoint)
        for (double d : {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]})
            vd.push_back(d);
    NF_SURFACE* pz = nullptr;
    if (nfStNURB(iUOrder, iVOrder, nU, nV, vd.data(), vdUKnot.data(), vdVKnot.data(), &pz) != 0 || pz == nullptr)
        return SurfacePtr();
    pz->type = iType;
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = 0;
    pz->uratflg = iURational;
    pz->vratflg = 0;
    pz->rotprm = iType == NF_TYPE_CYLINDER ? 0 : -1;
    return SurfacePtr(pz);
}

// The patch moved along x by dx: a plane rectangle, a quarter cylinder of
// radius 2 and height 3, or a bicubic bump.
SurfacePtr st_Patch(Patch e, double dx)
{
    const std::vector<double> vdLinear = {0, 0, 1, 1};
    std::vector<Point4> v;
    switch (e) {
    case Patch::Plane:
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                v.push_back({dx + 2.0 * i, 1.0 * j, 0.5, 1.0});
        return st_Surface(2, 2, 2, 2, v, vdLinear, vdLinear, NF_TYPE_PLANE, 0);
    case Patch::Cylinder: {
        const double s = std::sqrt(0.5);
        const double aadCircle[3][3] = {{1, 0, 1}, {1, 1, s}, {0, 1, 1}};
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                v.push_back({dx + 2.0 * aadCircle[i][0], 2.0 * aadCircle[i][1], 3.0 * j, aadCircle[i][2]});
        return st_Surface(3, 2, 3, 2, v, {0, 0, 0, 1, 1, 1}, vdLinear, NF_TYPE_CYLINDER, 1);
    }
    default: {
        const std::vector<double> vdCubic = {0, 0, 0, 0, 1, 1, 1, 1};
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                v.push_back({dx + 1.0 * i, 1.0 * j, 0.25 * ((i + j) % 3), 1.0});
        return st_Surface(4, 4, 4, 4, v, vdCubic, vdCubic, NF_TYPE_GENERAL, 0);
    }
    }
}

// One face on the surface in a shell of a new volume of the current body,
// bounded by the four sides of its control net.
bool st_AddPatchFace(_AX_BODY* pzBody, const NF_SURFACE* pzSurface, int iId, std::string* pstrError)
{
    AX_MATERIAL_COLOR zColor{};
    SAMPLE_CHECK(ax_GetDefaultMaterialColor(&zColor));
    AX_ELEMENT* pzVolume = nullptr;
    AX_ELEMENT* pzShell = nullptr;
    const std::string strName = "Vol" + std::to_string(iId);
    SAMPLE_CHECK(ax_addvol3(reinterpret_cast<AX_ELEMENT*>(pzBody), iId, 0, 1, 1, zColor, 0.01, 0.001, strName.c_str(),
                            &pzVolume));
    SAMPLE_CHECK(ax_addshl2(pzVolume, iId, 0, &pzShell));
    AX_ELEMENT* pzSurf = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    SAMPLE_CHECK(ax_CreateSurface2(0, 1, 1, zColor, 0, pzSurface, &pzSurf));
    SAMPLE_CHECK(ax_cretsr(iId, pzSurf, &pzTSur));
    AX_ELEMENT* pzFace = nullptr;
    SAMPLE_CHECK(ax_addfac3(pzShell, pzTSur, iId, 1, 0, 1, 1, 0, zColor, &pzFace));
    AX_ELEMENT* pzLoop = nullptr;
    SAMPLE_CHECK(ax_addlop2(pzFace, iId, &pzLoop));

    const int32_t nU = pzSurface->ucpnt;
    const int32_t nV = pzSurface->vcpnt;
    auto point = [&](int32_t i, int32_t j) {
        const double* p = pzSurface->cpnt + 4 * (i + j * nU);
        return Point4{p[0], p[1], p[2], p[3]};
    };
    // Corners counter-clockwise in (u, v) from (0, 0).
    const std::array<int32_t, 2> aiCorner[4] = {{0, 0}, {nU - 1, 0}, {nU - 1, nV - 1}, {0, nV - 1}};
    AX_ELEMENT* apzVertex[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int k = 0; k < 4; ++k) {
        const Point4 p = point(aiCorner[k][0], aiCorner[k][1]);
        const double ad[3] = {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
        SAMPLE_CHECK(ax_AddVertex(4 * (iId - 1) + k + 1, 0, 1, 1, 0, -1, ad, &apzVertex[k]));
    }
    const double adUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        const bool bAlongU = k % 2 == 0;
        const int32_t n = bAlongU ? nU : nV;
        const int32_t iOrder = bAlongU ? pzSurface->uord : pzSurface->vord;
        const double* adKnot = bAlongU ? pzSurface->uknot : pzSurface->vknot;
        std::vector<double> vdPoint;
        for (int32_t m = 0; m < n; ++m) {
            const int32_t i = k == 0 ? m : k == 1 ? nU - 1 : k == 2 ? nU - 1 - m : 0;
            const int32_t j = k == 0 ? 0 : k == 1 ? m : k == 2 ? nV - 1 : nV - 1 - m;
            for (double d : point(i, j))
                vdPoint.push_back(d);
        }
        std::vector<double> vdKnot(adKnot, adKnot + iOrder + n);
        if (k >= 2) {
            for (double& d : vdKnot)
                d = 1.0 - d;
            std::reverse(vdKnot.begin(), vdKnot.end());
        }
        NW_CURVE* pzCurve = nullptr;
        SAMPLE_CHECK(nwStNURB2(iOrder, n, vdPoint.data(), vdKnot.data(), 3, 1, &pzCurve));
        AX_ELEMENT* pzEdge = nullptr;
        const int iRc = ax_CreateEdge2(4 * (iId - 1) + k + 1, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 1, 4, iOrder, n, nullptr,
                                       nullptr, pzCurve, &pzEdge);
        nwFreNbs(&pzCurve);
        if (iRc != 0)
            return st_Fail(pstrError, "ax_CreateEdge2");
        SAMPLE_CHECK(ax_AttachVertexToEdge(pzEdge, apzVertex[k], apzVertex[(k + 1) % 4]));
        const double adPoint[4] = {adUv[k][0], adUv[k][1], adUv[(k + 1) % 4][0], adUv[(k + 1) % 4][1]};
        const double adUvKnot[4] = {0, 0, 1, 1};
        AX_ELEMENT* pzUvc = nullptr;
        SAMPLE_CHECK(ax_adduv2(pzTSur, pzEdge, nullptr, 1, k + 1, 2, 2, 2, adUvKnot, adPoint, &pzUvc));
        SAMPLE_CHECK(ax_atlpuv2(pzLoop, pzUvc));
    }
    return true;
}

bool st_SetIdAndName(mox::KxmComponent* pzComponent, const std::string& strId, const std::string& strName,
                     std::string* pstrError)
{
    if (!strId.empty())
        SAMPLE_CHECK(q3_SetComponentPermanentId(pzComponent, strId.c_str()));
    if (!strName.empty())
        SAMPLE_CHECK(q3_SetComponentName(pzComponent, strName.c_str()));
    return true;
}

// Writes the given top component; the components the split set names go to
// files of their own, written through the same operator.
class st_Driver : public vuq::KelQox3XmlWriterDriver {
public:
    st_Driver(mox::KxmModelSession* pzSession, mox::KxmComponent* pzTop,
              vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator)
        : m_pzSession(pzSession), m_pzTop(pzTop), m_pzOperator(pzOperator)
    {
    }
    void WriteQox3Xml(vuq::KelQox3XmlWriter& zWriter, const vuq::KelQox3XmlWriter::WriteTarget& zTarget) override
    {
        zWriter.WriteQox3(mox::KxmModelSessionPtr(m_pzSession), mox::KxmComponentPtr(m_pzTop), zTarget, m_pzOperator);
    }

private:
    mox::KxmModelSession* m_pzSession;
    mox::KxmComponent* m_pzTop;
    vuq::KelQox3XmlWriter::ComponentFileOperator* m_pzOperator;
};

void st_WritePackage(mox::KxmModelSession* pzSession, mox::KxmComponent* pzTop, const std::string& strPath,
                     const KutVersionInfo& zVersion, int32_t iProductId,
                     vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator);

class st_SplitOperator : public vuq::KelQox3XmlWriter::ComponentFileOperator {
public:
    st_SplitOperator(mox::KxmModelSession* pzSession, std::string strDirectory, const std::set<std::string>& setSplit,
                     const std::set<std::string>& setReferenceOnly, const KutVersionInfo& zVersion,
                     int32_t iProductId)
        : m_pzSession(pzSession),
          m_strDirectory(std::move(strDirectory)),
          m_setSplit(setSplit),
          m_setReferenceOnly(setReferenceOnly),
          m_zVersion(zVersion),
          m_iProductId(iProductId)
    {
    }
    std::string GetExternalFileName(const mox::KxmComponentPtr&, const std::string& strIdText) override
    {
        return m_setSplit.count(strIdText) != 0 || m_setReferenceOnly.count(strIdText) != 0 ? strIdText + ".tbk"
                                                                                           : std::string();
    }
    bool UsePersistId() override { return false; }
    void WriteExternalFile(vuq::KelQox3XmlWriter*, const mox::KxmComponentPtr& pzComponent,
                           const std::string& strName) override
    {
        if (m_setReferenceOnly.count(strName.substr(0, strName.size() - 4)) != 0)
            return;
        st_WritePackage(m_pzSession, pzComponent.Get(), m_strDirectory + strName, m_zVersion, m_iProductId, this);
    }

private:
    mox::KxmModelSession* m_pzSession;
    std::string m_strDirectory;
    std::set<std::string> m_setSplit;
    std::set<std::string> m_setReferenceOnly;
    KutVersionInfo m_zVersion;
    int32_t m_iProductId;
};

void st_WritePackage(mox::KxmModelSession* pzSession, mox::KxmComponent* pzTop, const std::string& strPath,
                     const KutVersionInfo& zVersion, int32_t iProductId,
                     vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator)
{
    vuq::KelQox3XmlWriter zXmlWriter(zVersion);
    if (ax_ConfigureQox3XmlWriter(&zXmlWriter, iProductId) != 0)
        throw std::runtime_error("ax_ConfigureQox3XmlWriter");
    vuq::KelQox3MvqWriter zWriter;
    zWriter.RegisterXmlWriterForQox(&zXmlWriter);
    zWriter.AddMvqAttribute("CompFileVersion", "2");
    zWriter.AddMvqAttribute("ProductId", std::to_string(iProductId).c_str());
    st_Driver zDriver(pzSession, pzTop, pzOperator);
    zWriter.WriteMvq(&zDriver, strPath, vuq::KelQox3MvqWriter::GetMvqVersionFromQoxVersion(zVersion), false);
}

std::string st_DirectoryOf(const std::string& strPath)
{
    const size_t i = strPath.find_last_of('/');
    return i == std::string::npos ? std::string() : strPath.substr(0, i + 1);
}

} // namespace

KutVersionInfo SampleVersion()
{
    return KutVersionInfo(3, 4, 0, 0);
}

bool MakePart(const std::string& strId, const std::string& strName, const std::vector<Patch>& vecPatches, Part* pzOut,
              std::string* pstrError)
{
    mox::KxmModelSession* pzSession = st_Session();
    if (pzSession == nullptr)
        return st_Fail(pstrError, "q3_GetModel");
    Part z;
    SAMPLE_CHECK(q3_CreateComponent(pzSession, 3, &z.pzComponent));
    if (!st_SetIdAndName(z.pzComponent, strId, strName, pstrError))
        return false;
    SAMPLE_CHECK(q3_CreateBrep(z.pzComponent, &z.pzRep));
    SAMPLE_CHECK(q3_GetCompRepQox2Body(z.pzRep, &z.pzBody));
    if (z.pzBody == nullptr)
        return st_Fail(pstrError, "no body");
    SAMPLE_CHECK(ax_SetCurrentBody(z.pzBody));
    int iId = 0;
    for (Patch e : vecPatches) {
        ++iId;
        const SurfacePtr pzSurface = st_Patch(e, 3.0 * (iId - 1));
        if (pzSurface == nullptr)
            return st_Fail(pstrError, "nfStNURB");
        if (!st_AddPatchFace(z.pzBody, pzSurface.get(), iId, pstrError))
            return false;
    }
    SAMPLE_CHECK(q3_CreateComponentOccTree(z.pzComponent, z.pzRep, &z.pzTree));
    *pzOut = z;
    return true;
}

bool MakeAssembly(const std::string& strId, const std::string& strName, Part* pzOut, std::string* pstrError)
{
    mox::KxmModelSession* pzSession = st_Session();
    if (pzSession == nullptr)
        return st_Fail(pstrError, "q3_GetModel");
    Part z;
    SAMPLE_CHECK(q3_CreateComponent(pzSession, 2, &z.pzComponent));
    if (!st_SetIdAndName(z.pzComponent, strId, strName, pstrError))
        return false;
    SAMPLE_CHECK(q3_CreateComponentRepresentation(z.pzComponent, &z.pzRep));
    SAMPLE_CHECK(q3_CreateComponentOccTree(z.pzComponent, z.pzRep, &z.pzTree));
    *pzOut = z;
    return true;
}

bool AddInstance(const Part& zParent, const Part& zChild, double x, double y, double z, std::string* pstrError,
                 mox::KxmOccInst** ppzInst)
{
    mox::KxmOccurrence* pzRoot = nullptr;
    SAMPLE_CHECK(q3_GetOccTreeRootOccurrence(zParent.pzTree, &pzRoot));
    mox::KxmOccInst* pzInst = nullptr;
    SAMPLE_CHECK(q3_AddOccurrenceChildFromOccTree(pzRoot, zChild.pzTree, &pzInst));
    const double adXform[16] = {1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1};
    SAMPLE_CHECK(q3_SetOccInstTransform(pzInst, adXform));
    if (ppzInst != nullptr)
        *ppzInst = pzInst;
    return true;
}

bool ShowInModel(const Part& zPart, std::string* pstrError)
{
    mox::KxmModelSession* pzSession = st_Session();
    if (pzSession == nullptr)
        return st_Fail(pstrError, "q3_GetModel");
    SAMPLE_CHECK(q3_AttachModelOccTree(pzSession, zPart.pzTree));
    return true;
}

bool SetModelOutputVersionOption(int iMajor, int iMinor, std::string* pstrError)
{
    int iSavedMajor = 0;
    int iSavedMinor = 0;
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &iSavedMajor);
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, &iSavedMinor);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE, iMajor);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, iMinor);
    const int iRc = ax_CreateQox3IOOptionFromAxModel(nullptr);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE, iSavedMajor);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, iSavedMinor);
    return iRc == 0 || st_Fail(pstrError, "ax_CreateQox3IOOptionFromAxModel");
}

bool WriteComponentFile(mox::KxmComponent* pzTop, const std::string& strPath, const std::set<std::string>& setSplit,
                        const KutVersionInfo& zVersion, int32_t iProductId, std::string* pstrError,
                        const std::set<std::string>& setReferenceOnly, bool bWithUvCurves)
{
    mox::KxmModelSession* pzSession = st_Session();
    if (pzSession == nullptr)
        return st_Fail(pstrError, "q3_GetModel");
    SAMPLE_CHECK(ax_AssignPropertiesToQox3Element());
    // The faces' UV curves go into the file, as the neutral-file writer
    // writes them after the pre-processing.
    int iSavedUv = 0;
    ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &iSavedUv);
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, bWithUvCurves ? 2 : 0);
    struct Restore {
        int iValue;
        ~Restore() { ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, iValue); }
    } zRestore{iSavedUv};
    try {
        st_SplitOperator zOperator(pzSession, st_DirectoryOf(strPath), setSplit, setReferenceOnly, zVersion,
                                   iProductId);
        st_WritePackage(pzSession, pzTop, strPath, zVersion, iProductId, &zOperator);
    } catch (const KxuException& e) {
        return st_Fail(pstrError, std::string("writing ") + strPath + ": " + e.GetMessage());
    } catch (const std::exception& e) {
        return st_Fail(pstrError, std::string("writing ") + strPath + ": " + e.what());
    }
    return true;
}

bool WriteRedFile(const std::string& strPath, const std::vector<RedRecord>& vecRecords, std::string* pstrError)
{
    std::string strText = "1\n";
    for (const RedRecord& z : vecRecords) {
        strText += "component\t" + z.strId + "\t" + z.strFallback + "\t" + z.strPrimary + "\t" + z.strSub;
        for (const auto& zPair : z.mapSystem)
            strText += "\tS\t" + marlit::EncodeBase64(zPair.first) + "\t" + marlit::EncodeBase64(zPair.second);
        for (const auto& zPair : z.mapUser)
            strText += "\tU\t" + marlit::EncodeBase64(zPair.first) + "\t" + marlit::EncodeBase64(zPair.second);
        strText += "\n";
    }
    FILE* pzFile = std::fopen(strPath.c_str(), "wb");
    if (pzFile == nullptr)
        return st_Fail(pstrError, "cannot create " + strPath);
    const bool bWritten = std::fwrite(strText.data(), 1, strText.size(), pzFile) == strText.size();
    const bool bClosed = std::fclose(pzFile) == 0;
    return (bWritten && bClosed) || st_Fail(pstrError, "cannot write " + strPath);
}

bool WriteSample(const std::string& strDirectory, const KutVersionInfo& zVersion, std::string* pstrError,
                 Part* pzAssembly, bool bWithUvCurves)
{
    const std::string strDir = strDirectory.empty() || strDirectory.back() == '/' ? strDirectory : strDirectory + "/";
    Part zPlate, zBump, zAssembly;
    if (!MakePart("PLATE", "plate", {Patch::Plane, Patch::Cylinder}, &zPlate, pstrError) ||
        !MakePart("BUMP", "bump", {Patch::Nurbs, Patch::Plane}, &zBump, pstrError) ||
        !MakeAssembly("ASM", "sample assembly", &zAssembly, pstrError) ||
        !AddInstance(zAssembly, zPlate, 10, 0, 0, pstrError) || !AddInstance(zAssembly, zBump, 0, 20, 0, pstrError) ||
        !AddInstance(zAssembly, zPlate, 0, 0, -30.5, pstrError))
        return false;
    if (!WriteComponentFile(zAssembly.pzComponent, strDir + "sample.tbk", {"PLATE", "BUMP"}, zVersion, 100001,
                            pstrError, {}, bWithUvCurves))
        return false;
    if (pzAssembly != nullptr)
        *pzAssembly = zAssembly;
    RedRecord zTop{"ASM", "sample.tbk", "sample.tbk", "", {}, {}};
    RedRecord zPlateRecord{"PLATE", "PLATE.tbk", "PLATE.tbk", "PLATE", {{"Name", "Plate of the sample"}},
                           {{"Material", "steel"}}};
    RedRecord zBumpRecord{"BUMP", "BUMP.tbk", "BUMP.tbk", "BUMP", {{"Name", "Bump of the sample"}}, {}};
    RedRecord zPlateSelf = zPlateRecord;
    zPlateSelf.strSub.clear();
    RedRecord zBumpSelf = zBumpRecord;
    zBumpSelf.strSub.clear();
    return WriteRedFile(strDir + "sample.red", {zTop, zPlateRecord, zBumpRecord}, pstrError) &&
           WriteRedFile(strDir + "PLATE.red", {zPlateSelf}, pstrError) &&
           WriteRedFile(strDir + "BUMP.red", {zBumpSelf}, pstrError);
}

} // namespace marlit_sample
