/*
 * Builds the 30-line model header and the header of a body as text in memory, then hands each to
 * the file in a single write. Because of that, an error while the text is being built leaves the
 * file as it was. The model header tolerates values it cannot get and falls back on defaults,
 * while the body header fails on them. The body's optional preview mesh is first copied into a
 * KelPreviewMesh that counts from zero, then formatted with numbers that count from one.
 * Formatting runs while a locale object is alive in the calling writer.
 */
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

const char* const ST_FILE_WRITING_ERROR = "file writing error";

enum : int32_t {
    ST_CAD_ID_REPLACED = 166,
    ST_CAD_ID_REPLACEMENT = 121,
    ST_MODIFIED_SOURCE = 103,
    ST_MODIFIED_TARGET_A = 123,
    ST_MODIFIED_PRODUCT_A = 103231,
    ST_MODIFIED_TARGET_B = 121,
    ST_MODIFIED_PRODUCT_B = 103211,
    ST_KERNEL_RECORD_NUM = 8,
    ST_CAD_RECORD_NUM = 9,
    ST_RECORD_TEXT_SIZE = 88,
};

// The CAD ids and the product id the header carries.
struct StHeaderIds {
    int32_t iSource = 0;
    int32_t iTarget = 0;
    int32_t iProduct = 0;
};

StHeaderIds st_HeaderIds(const _AX_MODEL* pzModel)
{
    StHeaderIds z;
    ax_GetModelOrgCadId(pzModel, &z.iSource);
    ax_GetModelDstCadId(pzModel, &z.iTarget);
    // Must come before the product id is computed: a target of 166 then counts as 121 there and in
    // the override below.
    if (z.iTarget == ST_CAD_ID_REPLACED)
        z.iTarget = ST_CAD_ID_REPLACEMENT;
    // Puts the target behind the source with its hundreds digit moved to the end. Source 103 and
    // target 121 give 103000 + 1210 - 1 * 999 = 103211; a target of 21 has no hundreds and simply
    // becomes 210.
    z.iProduct = z.iSource * 1000 + z.iTarget * 10 - (z.iTarget / 100) * 999;
    const char* acOverride = std::getenv("WRITE_MODIFIED_HEADER");
    // Only the value 1 switches the override on, and only the targets 123 and 121 are affected.
    // The fixed product ids equal what the formula gives for source 103, for example 103000 + 1230
    // - 999 = 103231, so source and product stay consistent.
    if (acOverride != nullptr && mog_atoi(acOverride) == 1) {
        if (z.iTarget == ST_MODIFIED_TARGET_A) {
            z.iSource = ST_MODIFIED_SOURCE;
            z.iProduct = ST_MODIFIED_PRODUCT_A;
        } else if (z.iTarget == ST_MODIFIED_TARGET_B) {
            z.iSource = ST_MODIFIED_SOURCE;
            z.iProduct = ST_MODIFIED_PRODUCT_B;
        }
    }
    return z;
}

// A kernel or CAD record as one line of the header; false when it would
// not stay one line.
bool st_AppendRecordText(int (*fnGet)(const _AX_MODEL*, int, char*), const _AX_MODEL* pzModel, int iIndex,
                         KelRecordText* pzText)
{
    // A record that cannot be got becomes an empty line instead of being left out, because the
    // lines after it are found by their position in the header.
    char acRecord[ST_RECORD_TEXT_SIZE] = {0};
    if (fnGet(pzModel, iIndex, acRecord) != 0)
        acRecord[0] = '\0';
    // The text is converted first and checked afterwards, so the test for a line break sees the
    // same bytes that go into the file.
    const std::string strAcp = ax_RecordAcpText(acRecord);
    if (!ax_IsRecordLineText(strAcp.c_str()))
        return false;
    pzText->Line(strAcp.c_str());
    return true;
}

int st_WriteText(const char* acName, int iCode, FILE* pzFile, const KelRecordText& zText)
{
    if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK)
        return ax_Fail(acName, iCode, ST_FILE_WRITING_ERROR);
    return 0;
}

// Reads the id and all five values before it appends anything, so a failure leaves pzText
// unchanged. The codes 11 to 16 tell which getter failed.
int st_FormatBodyInfo(_AX_BODY* pzBody, KelRecordText* pzText)
{
    // Failures are logged under this name, which differs from the function's own; search for it
    // when following up a log entry.
    static const char* const acName = "st_WriteBodyInfo";
    int32_t iId = 0;
    double adValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    if (ax_getidx(pzBody, &iId) != 0)
        return ax_Fail(acName, 11, "ax_getidx");
    if (ax_GetBodyOrgUnit(pzBody, &adValue[0]) != 0)
        return ax_Fail(acName, 12, "ax_GetBodyOrgUnit");
    if (ax_GetBodyWeightUnit(pzBody, &adValue[1]) != 0)
        return ax_Fail(acName, 13, "ax_GetBodyWeightUnit");
    if (ax_GetBodyTolCoinc(pzBody, &adValue[2]) != 0)
        return ax_Fail(acName, 14, "ax_GetBodyTolCoinc");
    if (ax_GetBodyTolFit(pzBody, &adValue[3]) != 0)
        return ax_Fail(acName, 15, "ax_GetBodyTolFit");
    if (ax_GetBodyShortestCurve(pzBody, &adValue[4]) != 0)
        return ax_Fail(acName, 16, "ax_GetBodyShortestCurve");
    pzText->Format(AX_RECORD_I8 "\n", static_cast<int32_t>(AX_RECORD_BODY_INFO));
    pzText->Format(AX_RECORD_I8 "\n", iId);
    // The order is length unit, weight unit, coincidence tolerance, fit tolerance and shortest
    // curve. The lengths go out as the getters return them, without the scaling that ax_wrthed
    // applies to its second line.
    pzText->Format(AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 "\n", adValue[0], adValue[1],
                   adValue[2], adValue[3], adValue[4]);
    pzText->GroupEnd();
    return 0;
}

// A point's number is its position in vzPoint plus one. The loops refer to points by these
// numbers, so the order must not change between here and the facets.
void st_FormatPreviewPnt(int32_t iNumber, const KelPreviewMesh& zMesh, KelRecordText* pzText)
{
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 "\n", iNumber, static_cast<int32_t>(AX_RECORD_PREVIEW_POINTS));
    pzText->Format(AX_RECORD_I8 "\n", static_cast<int32_t>(zMesh.vzPoint.size()));
    int32_t i = 0;
    for (const std::array<double, 3>& p : zMesh.vzPoint)
        pzText->Format(AX_RECORD_I8 AX_RECORD_R23 AX_RECORD_R23 AX_RECORD_R23 "\n", ++i, p[0], p[1], p[2]);
}

// Writes each polygon as a line with its number, its loop count and five attributes, followed by
// two entries per loop: number with vertex count, then the vertex list.
void st_FormatPreviewFacet(int32_t iNumber, const KelPreviewMesh& zMesh, KelRecordText* pzText)
{
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 "\n", iNumber, static_cast<int32_t>(AX_RECORD_PREVIEW_FACETS));
    pzText->Format(AX_RECORD_I8 "\n", static_cast<int32_t>(zMesh.vzPolygon.size()));
    int32_t iPolygon = 0;
    for (const KelPreviewPolygon& zPolygon : zMesh.vzPolygon) {
        const std::array<int32_t, 5>& a = zPolygon.aiAttr;
        pzText->Format(AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 AX_RECORD_I8 "\n",
                       ++iPolygon, static_cast<int32_t>(zPolygon.vvLoop.size()), a[0], a[1], a[2], a[3], a[4]);
        // Loop numbers start again at 1 in each polygon, whereas polygon numbers run through the
        // whole mesh.
        int32_t iLoop = 0;
        for (const std::vector<int32_t>& vLoop : zPolygon.vvLoop) {
            pzText->Format(AX_RECORD_I8 AX_RECORD_I8 "\n", ++iLoop, static_cast<int32_t>(vLoop.size()));
            // The mesh is const and counts points from zero, so the shift is made on a copy: a
            // loop 0, 1, 2 is written as 1, 2, 3.
            std::vector<int32_t> vFromOne(vLoop);
            for (int32_t& i : vFromOne)
                ++i;
            // The reader takes one vertex line also for a loop of none.
            if (vFromOne.empty())
                pzText->Line("");
            pzText->IntList(vFromOne.data(), static_cast<int64_t>(vFromOne.size()));
        }
    }
}

// Writes for each face the polygons that belong to it. The numbers refer to the polygon numbers
// given by st_FormatPreviewFacet.
void st_FormatPreviewFace(int32_t iNumber, const KelPreviewMesh& zMesh, KelRecordText* pzText)
{
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 "\n", iNumber, static_cast<int32_t>(AX_RECORD_PREVIEW_FACES));
    pzText->Format(AX_RECORD_I8 "\n", static_cast<int32_t>(zMesh.vvFace.size()));
    int32_t iFace = 0;
    for (const std::vector<int32_t>& vFace : zMesh.vvFace) {
        pzText->Format(AX_RECORD_I8 AX_RECORD_I8 "\n", ++iFace, static_cast<int32_t>(vFace.size()));
        // Shifted like the loop vertices: a face holding the positions 0 and 2 is written with
        // polygons 1 and 3.
        std::vector<int32_t> vFromOne(vFace);
        for (int32_t& i : vFromOne)
            ++i;
        pzText->IntList(vFromOne.data(), static_cast<int64_t>(vFromOne.size()));
    }
}

// The preview block of the body into the text: nothing without a mesh.
int st_FormatPreviewData(_AX_BODY* pzBody, KelRecordText* pzText)
{
    static const char* const acName = "st_WritePreviewData";
    AX_RECORD_VERSION zVersion{};
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    if (ax_GetRecordOutputVersion(&zVersion) != 0)
        return ax_Fail(acName, 1, "ax_GetModelOutputNutFileVer");
    // The face part belongs to version 2.6 and later. Versions 1.9 and 2.5 count as old and get
    // points and facets only; 2.6 and 3.0 get the faces too.
    const bool bOld = zVersion.iMajor < 2 || (zVersion.iMajor == 2 && zVersion.iMinor < 6);
    int bHas = 0;
    KelPreviewMesh zMesh;
    // Code 3 is kept apart from the other failures: it means a mesh whose counts and arrays do not
    // fit together, and it costs only the preview. Any other nonzero code fails the body header.
    const int iRc = ax_ReadBodyPreviewMesh(pzBody, &bHas, &zMesh);
    if (iRc == 3) {
        // Writing zeros for what cannot be read would corrupt the preview;
        // the block is optional, so the body goes without it.
        ax_Warn(acName, 11, "the preview mesh cannot be read whole; no preview written");
        return 0;
    }
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetBodyMeshN");
    if (bHas)
        ax_FormatPreviewBlock(zMesh, !bOld, pzText);
    return 0;
}

} // namespace

// Writes the model header and returns 0, or 1 without a current model, 2 for a kernel or CAD
// record that would break its line, 41 when writing fails and 99 from the guard.
int ax_wrthed(FILE* pzFile)
{
    static const char* const acName = "ax_wrthed";
    return KXU_GUARD_RC(acName, 99, [&] {
        const _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        // Stays alive to the end of the lambda and so covers all the formatting below. It has to
        // be created before the first number is formatted, as the decimal sign depends on the
        // locale.
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;

        // Line 1.
        int32_t iExecution = 0;
        int32_t aiVersion[4] = {0, 0, 0, 0};
        int32_t iDate = 0;
        int32_t iTime = 0;
        int32_t aiProduct[4] = {0, 0, 0, 0};
        // The return codes of these getters are not checked. The zeros set above are what the line
        // shows for a value that a getter leaves alone, so the header keeps its layout.
        ax_GetModelExecutionType(pzModel, &iExecution);
        ax_GetModelOutputNutFileVer(pzModel, &aiVersion[0], &aiVersion[1], &aiVersion[2], &aiVersion[3]);
        ax_GetModelExecutionTime(pzModel, &iDate, &iTime);
        ax_GetModelProductVer(pzModel, &aiProduct[0], &aiProduct[1], &aiProduct[2], &aiProduct[3]);
        const StHeaderIds zIds = st_HeaderIds(pzModel);
        // The widths are minimums and the first five fields have no blank between them, so they
        // stay readable only while each value is shorter than four digits or fills them exactly.
        // The fourth parts of both versions are read but not written.
        zText.Format("%4" PRId32 "%4" PRId32 "%4" PRId32 "%4" PRId32 "%4" PRId32 " %8" PRId32 " %6" PRId32
                     "%10" PRId32 " %3" PRId32 "%3" PRId32 "%3" PRId32 "\n",
                     zIds.iSource, iExecution, aiVersion[0], aiVersion[1], aiVersion[2], iDate, iTime, zIds.iProduct,
                     aiProduct[0], aiProduct[1], aiProduct[2]);

        // Line 2: lengths in the written unit.
        int iReserve = 0;
        // With the switch off the unit stays 1.0 and the lengths below go out unscaled.
        ax_GetSwitch(AX_SW_RESERVE_ORG_UNIT, &iReserve);
        double dUnit = 1.0;
        if (iReserve != 0) {
            double dOrgUnit = 1.0;
            // A unit that is not positive cannot scale anything: 1.0 stays.
            if (ax_GetModelOrgUnit(pzModel, &dOrgUnit) == 0 && dOrgUnit > 0.0)
                dUnit = dOrgUnit;
        }
        // dUnit is positive at this point, so the division is defined. With a unit of 1000, a
        // coincidence tolerance of 0.01 is written as 0.00001.
        const double dScale = 1.0 / dUnit;
        double dWeightUnit = 0.0;
        double dCoinc = 0.0;
        double dFit = 0.0;
        double dShortest = 0.0;
        ax_GetModelWeightUnit(pzModel, &dWeightUnit);
        ax_GetModelTolCoincOrg(const_cast<_AX_MODEL*>(pzModel), &dCoinc);
        ax_GetModelTolFitOrg(pzModel, &dFit);
        ax_GetModelShortestCurve(pzModel, &dShortest);
        // Before version 2 the line has four values, without the weight unit. The weight unit
        // itself is not a length and is not scaled.
        if (aiVersion[0] < 2)
            zText.Format(AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 "\n", dUnit, dCoinc * dScale,
                         dFit * dScale, dShortest * dScale);
        else
            zText.Format(AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 "\n", dUnit,
                         dWeightUnit, dCoinc * dScale, dFit * dScale, dShortest * dScale);

        // Line 3.
        int32_t nExecution = 0;
        int32_t aiKernel[4] = {0, 0, 0, 0};
        int32_t aiKernelTime[2] = {0, 0};
        ax_GetModelNumExecution(pzModel, &nExecution);
        ax_GetModelKernelVer(pzModel, &aiKernel[0], &aiKernel[1], &aiKernel[2], &aiKernel[3]);
        ax_GetModelExecutionTimeVUQ(pzModel, &aiKernelTime[0], &aiKernelTime[1]);
        // The ids are those from st_HeaderIds, with replacement and override already applied, not
        // the raw ids of the model. Of the kernel version, three parts go out.
        zText.Format("%4" PRId32 "%4" PRId32 "%4" PRId32 "%4" PRId32 " %8" PRId32 " %6" PRId32 "%6" PRId32
                     "%6" PRId32 "\n",
                     nExecution, aiKernel[0], aiKernel[1], aiKernel[2], aiKernelTime[0], aiKernelTime[1], zIds.iSource,
                     zIds.iTarget);

        // Lines 4 to 7: the switches.
        for (int iLine = 0; iLine < AX_RECORD_SWITCH_COUNT / AX_RECORD_SWITCHES_PER_LINE; ++iLine) {
            int32_t aiValue[AX_RECORD_SWITCHES_PER_LINE];
            for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i) {
                // Set back to 0 for each switch, so that one whose value is not delivered is
                // written as 0 and does not repeat its neighbour's value.
                int iValue = 0;
                ax_GetSwitch(iLine * AX_RECORD_SWITCHES_PER_LINE + i, &iValue);
                aiValue[i] = iValue;
            }
            zText.Line(ax_FormatSwitchLine(aiValue).c_str());
        }

        // Lines 8 to 11: tolerance 3 (an angle) keeps its value.
        for (int iLine = 0; iLine < AX_MODEL_TOLERANCE_NUM / 4; ++iLine) {
            double adTol[4] = {0.0, 0.0, 0.0, 0.0};
            for (int i = 0; i < 4; ++i) {
                const int iIndex = iLine * 4 + i;
                ax_GetModelTolerance(pzModel, iIndex, &adTol[i]);
                if (iIndex != 3)
                    adTol[i] *= dScale;
            }
            zText.Format(AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 AX_RECORD_R16 "\n", adTol[0], adTol[1], adTol[2],
                         adTol[3]);
        }

        // Lines 12 to 30.
        for (int i = 0; i < ST_KERNEL_RECORD_NUM; ++i)
            if (!st_AppendRecordText(ax_GetModelKernelRecord, pzModel, i, &zText))
                return ax_Fail(acName, 2, "a kernel record holds a line break");
        int32_t aiFile[4] = {0, 0, 0, 0};
        int32_t aiCad[4] = {0, 0, 0, 0};
        ax_GetModelOrgFileVer(pzModel, &aiFile[0], &aiFile[1], &aiFile[2], &aiFile[3]);
        ax_GetModelOrgCadVer(pzModel, &aiCad[0], &aiCad[1], &aiCad[2], &aiCad[3]);
        zText.Format("%10" PRId32 "%10" PRId32 "%10" PRId32 "%10" PRId32 "\n", aiFile[0], aiFile[1], aiFile[2],
                     aiFile[3]);
        zText.Format("%10" PRId32 "%10" PRId32 "%10" PRId32 "%10" PRId32 "\n", aiCad[0], aiCad[1], aiCad[2],
                     aiCad[3]);
        for (int i = 0; i < ST_CAD_RECORD_NUM; ++i)
            if (!st_AppendRecordText(ax_GetModelCadRecord, pzModel, i, &zText))
                return ax_Fail(acName, 2, "a CAD record holds a line break");
        // The only access to the file in this function. Each earlier return leaves it without a
        // partial header.
        return st_WriteText(acName, 41, pzFile, zText);
    });
}

// Puts body info, optional preview and the section end into one text. Codes 1 and 2 mean that the
// text could not be built and nothing was written; 41 and 42 mean that the file failed.
int ax_WriteBodyHeader(_AX_BODY* pzBody, FILE* pzFile)
{
    static const char* const acName = "ax_WriteBodyHeader";
    return KXU_GUARD_RC(acName, 99, [&] {
        KxuAutoRestoreLocale zLocale;
        KelRecordText zText;
        if (st_FormatBodyInfo(pzBody, &zText) != 0)
            return ax_Fail(acName, 1, "st_WriteBodyInfo");
        // Starts at 0, so the preview is written only when the switch is really read as on.
        int iPreview = 0;
        ax_GetSwitch(AX_SW_WRITE_PREVIEW_DATA, &iPreview);
        if (iPreview != 0 && st_FormatPreviewData(pzBody, &zText) != 0)
            return ax_Fail(acName, 2, "st_WritePreviewData");
        // Closes the section whether or not a preview was added, so a reader finds the end in both
        // cases.
        zText.SectionEnd();
        if (ax_WriteRecordText(pzFile, zText) != AX_RECORD_OK) {
            // Only file failures are shown to the user as a message here; a failure in building
            // the text is reported through ax_Fail alone.
            ax_ShowMessageById(AX_MESSAGE_ERROR, 0, 502, 0, nullptr);
            return ax_Fail(acName, 41, ST_FILE_WRITING_ERROR);
        }
        // Output may still sit in the stream's buffer after a successful write. Flushing here
        // brings an error such as a full disk out now, as code 42, while it can still be tied to
        // this body.
        if (ax_FlushRecordFile(pzFile) != AX_RECORD_OK) {
            ax_ShowMessageById(AX_MESSAGE_ERROR, 0, 502, 0, nullptr);
            return ax_Fail(acName, 42, ST_FILE_WRITING_ERROR);
        }
        return 0;
    });
}

// Expects a mesh as ax_ReadBodyPreviewMesh fills it, counting from zero. Faces are written only if
// the caller wants them and the mesh has some.
void ax_FormatPreviewBlock(const KelPreviewMesh& zMesh, bool bWithFaces, KelRecordText* pzText)
{
    const bool bFaces = bWithFaces && !zMesh.vvFace.empty();
    // The head announces how many parts follow, so 3 or 2 must match the calls below. A mesh
    // without faces gets 2 even at a version that allows them.
    pzText->Format(AX_RECORD_I8 AX_RECORD_I8 "\n", static_cast<int32_t>(AX_RECORD_GROUP_PREVIEW), bFaces ? 3 : 2);
    st_FormatPreviewPnt(1, zMesh, pzText);
    st_FormatPreviewFacet(2, zMesh, pzText);
    if (bFaces)
        st_FormatPreviewFace(3, zMesh, pzText);
    pzText->GroupEnd();
}

// Returns 0 with *pbHas at 0 when there is no usable N-polygon mesh, which is not an error. Code 3
// stands for a negative count or a missing array; the caller decides what that means.
int ax_ReadBodyPreviewMesh(_AX_BODY* pzBody, int* pbHas, KelPreviewMesh* pzMesh)
{
    static const char* const acName = "ax_ReadBodyPreviewMesh";
    // Checked before the lambda because its first steps already write through pbHas and pzMesh.
    if (pzBody == nullptr || pbHas == nullptr || pzMesh == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    return KXU_GUARD_RC(acName, 2, [&] {
        *pbHas = 0;
        *pzMesh = KelPreviewMesh();
        mox::KxmPolygonVolume* pzVolume = nullptr;
        if (ax_GetBodyMeshN(pzBody, &pzVolume) != 0)
            return ax_Fail(acName, 2, "ax_GetBodyMeshN");
        if (pzVolume == nullptr)
            return 0;
        // Read through the const set: asking the volume for its N-polygon set
        // would announce a change.
        if (pzVolume->GetPolygonSetType() != mox::KxmPolygonVolume::MESH_N_TYPE)
            return 0;
        // The cast gives null both for a missing set and for one of another class, and both end as
        // no mesh.
        const mox::KxmMeshNPolygonSet* pzSet = dynamic_cast<const mox::KxmMeshNPolygonSet*>(pzVolume->GetPolygonSet());
        if (pzSet == nullptr)
            return 0;
        // Filled locally and moved to the caller only at the end. A return of 3 halfway therefore
        // leaves the caller with an empty mesh and *pbHas at 0.
        KelPreviewMesh zMesh;
        // The set counts its vertices from 1, the copy from 0: vertex 1 lands in vzPoint[0].
        for (int64_t i = 1; i <= pzSet->GetVertexCount(); ++i) {
            const mox::KxmPolygonSetPoint p = pzSet->GetVertexCoord(i);
            zMesh.vzPoint.push_back({p[0], p[1], p[2]});
        }
        const mox::KxmMeshNPolygon* azPolygon = pzSet->GetPolygonArray();
        const int32_t nPolygon = pzSet->GetPolygonCount();
        // No polygons with a null array is a valid empty set; a positive count without an array is
        // not, and reading on would go through a null pointer. The loops, vertices and faces below
        // follow the same rule.
        if (nPolygon < 0 || (nPolygon > 0 && azPolygon == nullptr))
            return 3;
        for (int32_t i = 0; i < nPolygon; ++i) {
            const mox::KxmMeshNPolygon& z = azPolygon[i];
            if (z.nLoop < 0 || (z.nLoop > 0 && z.pLoop == nullptr))
                return 3;
            KelPreviewPolygon zPolygon;
            std::copy(z.aiAttr, z.aiAttr + 5, zPolygon.aiAttr.begin());
            for (int32_t j = 0; j < z.nLoop; ++j) {
                const mox::KxmMeshNLoop& zLoop = z.pLoop[j];
                if (zLoop.nVertex < 0 || (zLoop.nVertex > 0 && zLoop.aiVertex == nullptr))
                    return 3;
                // Copies the vertex positions unchanged, as a range of pointers. A loop of no
                // vertices gives an empty vector and stays in the list, so the loop count still
                // agrees.
                zPolygon.vvLoop.emplace_back(zLoop.aiVertex, zLoop.aiVertex + zLoop.nVertex);
            }
            zMesh.vzPolygon.push_back(std::move(zPolygon));
        }
        // Having no faces is accepted here; the preview block then simply leaves out its third
        // part.
        const mox::KxmMeshNFace* azFace = pzSet->GetFaceArray();
        const int32_t nFace = pzSet->GetFaceCount();
        if (nFace < 0 || (nFace > 0 && azFace == nullptr))
            return 3;
        for (int32_t i = 0; i < nFace; ++i) {
            const mox::KxmMeshNFace& z = azFace[i];
            if (z.nPolygon < 0 || (z.nPolygon > 0 && z.aiPolygon == nullptr))
                return 3;
            // The polygon positions are also kept counting from zero; the shift to one is made
            // only when the text is formatted.
            zMesh.vvFace.emplace_back(z.aiPolygon, z.aiPolygon + z.nPolygon);
        }
        *pzMesh = std::move(zMesh);
        *pbHas = 1;
        return 0;
    });
}
