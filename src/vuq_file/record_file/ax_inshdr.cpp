/*
 * Reads the header of a neutral file into the current model, which must exist beforehand.
 * ax_inshdr runs the four parts in file order (info, original switches, tolerances, text and
 * version records) and then asks for the group end line. Each part puts its own line reader on the
 * same FILE, so the stream position is what passes from one to the next, and every part must
 * consume exactly its own lines. The order matters for the data too: record 1 stores the version
 * that decides the layout of record 2, and the tolerances need the unit from record 2 and the
 * execution count from record 3.
 */
#include "vuq_file/record_file/ax_inshdr.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/st_RecordReader.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <cinttypes>
#include <string>

using vuq::KelRecordLineReader;

namespace {

const char* const ST_FGETS = "fgets";
const char* const ST_NO_MODEL = "Model ptr is NULL";

// The tolerance block is 4 lines of 4 values, hence 16. ST_TOLERANCE_UNSCALED is the index of the
// one tolerance that is not multiplied by the model unit.
enum : int {
    ST_VERSION_1 = 1,
    ST_VERSION_2 = 2,
    ST_RECORD1_FIELDS = 11,
    ST_RECORD3_FIELDS = 8,
    ST_KERNEL_RECORD_NUM = 8,
    ST_CAD_RECORD_NUM = 9,
    ST_TOLERANCE_LINES = 4,
    ST_TOLERANCE_NUM = 16,
    ST_TOLERANCE_UNSCALED = 3,
    ST_SWITCH_LINES = 4,
    ST_VERSION_FIELD_WIDTH = 10,
};

// The model a record parser stores into; null after the per-thread record.
_AX_MODEL* st_RecordModel(const char* acName)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        erPush(acName, 1, ST_NO_MODEL);
    return pzModel;
}

// Shared by records 20 and 21, which differ only in the setter. The four numbers start at 0, so
// one that the scan does not store is passed on as 0.
int st_ReadVersionRecord(const char* acName, const char* acLine,
                         int (*fnSet)(_AX_MODEL*, int32_t, int32_t, int32_t, int32_t))
{
    _AX_MODEL* pzModel = st_RecordModel(acName);
    if (pzModel == nullptr)
        return 1;
    int32_t ai[4] = {0, 0, 0, 0};
    vuq::st_ScanInts(acLine, ST_VERSION_FIELD_WIDTH, 4, ai);
    fnSet(pzModel, ai[0], ai[1], ai[2], ai[3]);
    return 0;
}

} // namespace

int st_ReadRecord1(const char* acLine, int iExpectedVersion)
{
    static const char* const acName = "st_ReadRecord1";
    _AX_MODEL* pzModel = st_RecordModel(acName);
    if (pzModel == nullptr)
        return 1;
    // Original CAD id, execution type, version, revision, third number,
    // date, time, product id, product version.
    int32_t ai[ST_RECORD1_FIELDS] = {};
    vuq::st_ScanInts(acLine, 0, ST_RECORD1_FIELDS, ai);
    // The version is checked before anything is stored, so a record that does not match the file
    // code leaves the model as it was. The debug level decides only whether the message is shown,
    // not the result.
    if (ai[2] != iExpectedVersion) {
        if (ax_GetDebugLevel() >= 0)
            ax_ShowMessageString(AX_MESSAGE_ERROR, 0, "This version of neutral file is not supported.\n");
        return 1;
    }
    ax_SetModelExecutionType(pzModel, ai[1]);
    ax_SetModelInputNutFileVer(pzModel, ai[2], ai[3], ai[4], 0);
    ax_SetModelExecutionTime(pzModel, ai[5], ai[6]);
    ax_SetModelProductVer(pzModel, ai[8], ai[9], ai[10], 0);
    int32_t iSource = 0;
    int32_t iTarget = 0;
    // A product id that cannot be parsed costs only a warning. An id that is not valid leaves the
    // source or target system as it was, and record 3 may still replace the target.
    const int iRc = ax_ParseProductID(ai[7], &iSource, &iTarget);
    if (iRc != 0) {
        ax_Warn(acName, iRc, "ax_ParseProductID");
    } else {
        if (ax_IsValidCadId(iSource))
            ax_SetSourceSystem(iSource);
        if (ax_IsValidCadId(iTarget))
            ax_SetTargetSystem(iTarget);
    }
    // The original CAD id of the record wins over the product id's.
    if (ax_IsValidCadId(ai[0]))
        ax_SetSourceSystem(ai[0]);
    else
        ax_Warn(acName, -1, "wrong original cad id");
    return 0;
}

int st_ReadRecord2(const char* acLine)
{
    static const char* const acName = "st_ReadRecord2";
    _AX_MODEL* pzModel = st_RecordModel(acName);
    if (pzModel == nullptr)
        return 1;
    int32_t iVersion = 0;
    // Reads back what st_ReadRecord1 has just stored, so record 1 must come first.
    ax_GetModelInputNutFileVer(pzModel, &iVersion, nullptr, nullptr, nullptr);
    // Unit, weight unit, coincidence and fitting tolerance, shortest curve;
    // version 1 has no weight unit.
    double ad[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    double dUnit = 0.0;
    double dWeight = 1.0;
    if (iVersion >= ST_VERSION_2) {
        vuq::st_ScanReals(acLine, 5, ad);
        dUnit = ad[0];
        dWeight = ad[1];
    } else {
        // The shorter version 1 line is scanned one place further on, so that the last three
        // values have the same index in both layouts. The line "10 0.01 0.02 0.5" gives ad = {0,
        // 10, 0.01, 0.02, 0.5}; the unit is taken from ad[1].
        vuq::st_ScanReals(acLine, 4, ad + 1);
        dUnit = ad[1];
        ad[1] = 1.0;
    }
    double dCoinc = ad[2];
    double dFit = ad[3];
    double dShortest = ad[4];
    // The lengths in the record are in model units and are stored scaled. With unit 10,
    // coincidence 0.01 becomes 0.1, fitting 0.02 becomes 0.2 and the shortest curve 0.5 becomes 5.
    // Without a positive unit they are stored as read and the model keeps its unit.
    if (dUnit > 0.0) {
        ax_SetModelUnit(pzModel, dUnit);
        dCoinc *= dUnit;
        dFit *= dUnit;
        dShortest *= dUnit;
    }
    if (dWeight > 0.0)
        ax_SetModelWeightUnit(pzModel, dWeight);
    // A zero or negative value, here and in the checks around it, means that the model keeps what
    // it has.
    if (dCoinc > 0.0)
        ax_SetModelTolCoincOrg(pzModel, dCoinc);
    if (dFit > 0.0)
        ax_SetModelTolFitOrg(pzModel, dFit);
    if (dShortest > 0.0)
        ax_SetModelShortestCurve(pzModel, dShortest);
    return 0;
}

int st_ReadRecord3(const char* acLine)
{
    static const char* const acName = "st_ReadRecord3";
    _AX_MODEL* pzModel = st_RecordModel(acName);
    if (pzModel == nullptr)
        return 1;
    // Executions, kernel version, kernel date and time, (source CAD id),
    // destination CAD id.
    int32_t ai[ST_RECORD3_FIELDS] = {};
    vuq::st_ScanInts(acLine, 0, ST_RECORD3_FIELDS, ai);
    // ax_ReadHeaderTolerance asks for this count later and ignores the tolerance values when it is
    // not positive.
    ax_SetModelNumExecution(pzModel, ai[0]);
    ax_SetModelKernelVer(pzModel, ai[1], ai[2], ai[3], 0);
    ax_SetModelExecutionTimeVUQ(pzModel, ai[4], ai[5]);
    // A valid destination id replaces the target system that record 1 took from the product id;
    // otherwise that one stays. The source id in ai[6] is scanned but not used.
    if (ax_IsValidCadId(ai[7]))
        ax_SetTargetSystem(ai[7]);
    else
        ax_Warn(acName, -1, "wrong destination cad id");
    return 0;
}

int st_ReadRecord20(const char* acLine)
{
    return st_ReadVersionRecord("st_ReadRecord20", acLine, ax_SetModelOrgFileVer);
}

int st_ReadRecord21(const char* acLine)
{
    return st_ReadVersionRecord("st_ReadRecord21", acLine, ax_SetModelOrgCadVer);
}

int ax_ReadHeaderInfo(FILE* pzFile)
{
    static const char* const acName = "ax_ReadHeaderInfo";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 1, ST_FGETS);
        int32_t iCode = 0;
        vuq::st_ScanInts(zIn.Text(), 0, 1, &iCode);
        // The file code fixes which version record 1 must state. A version 2 code over a version 1
        // record is refused with 12, and each later step has its own code up to 16.
        int iExpected = 0;
        if (iCode == AX_RECORD_FILE_V1)
            iExpected = ST_VERSION_1;
        else if (iCode == AX_RECORD_FILE_V2)
            iExpected = ST_VERSION_2;
        else
            return ax_Fail(acName, 99, "Invalid Header Code");
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 11, ST_FGETS);
        if (st_ReadRecord1(zIn.Text(), iExpected) != 0)
            return ax_Fail(acName, 12, "st_ReadRecord1");
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 13, ST_FGETS);
        if (st_ReadRecord2(zIn.Text()) != 0)
            return ax_Fail(acName, 14, "st_ReadRecord2");
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 15, ST_FGETS);
        if (st_ReadRecord3(zIn.Text()) != 0)
            return ax_Fail(acName, 16, "st_ReadRecord3");
        return 0;
    });
}

int ax_ReadHeaderOrgSwitch(FILE* pzFile)
{
    static const char* const acName = "ax_ReadHeaderOrgSwitch";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        const int nSwitch = ax_GetNumSwitch();
        std::vector<int32_t> viValue(static_cast<size_t>(nSwitch), 0);
        ax_ShowMessageString(AX_MESSAGE_INFO, 6, "Original Switch Settings");
        for (int iLine = 0; iLine < ST_SWITCH_LINES; ++iLine) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 1, ST_FGETS);
            int32_t aiLine[AX_RECORD_SWITCHES_PER_LINE];
            // A line that cannot be parsed ends the read with the same code as a missing one. The
            // switches are set only after the last line, so a failure here changes none of them.
            if (ax_ParseSwitchLine(zIn.Text(), aiLine) != AX_RECORD_OK)
                return ax_Fail(acName, 1, "a switch value above 35 without its value");
            for (int i = 0; i < AX_RECORD_SWITCHES_PER_LINE; ++i)
                viValue[static_cast<size_t>(iLine * AX_RECORD_SWITCHES_PER_LINE + i)] = aiLine[i];
        }
        for (int i = 0; i < AX_RECORD_SWITCH_COUNT && i < nSwitch; ++i) {
            const std::string strValue = std::to_string(viValue[static_cast<size_t>(i)]);
            const char* aacArgument[2] = {ax_GetSwitchName(i), strValue.c_str()};
            ax_ShowMessageById(AX_MESSAGE_INFO, 6, 202, 2, aacArgument);
        }
        // The lines carry switches 0 to 319; the rest are 0.
        for (int i = 0; i < nSwitch; ++i)
            ax_SetOrgSwitch(i, viValue[static_cast<size_t>(i)]);
        return 0;
    });
}

int ax_ReadHeaderTolerance(FILE* pzFile)
{
    static const char* const acName = "ax_ReadHeaderTolerance";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        int32_t nExecution = 0;
        int iRc = ax_GetModelNumExecution(pzModel, &nExecution);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetModelNumExecution");
        double dUnit = 1.0;
        if ((iRc = ax_GetModelUnit(pzModel, &dUnit)) != 0)
            return ax_Fail(acName, iRc, "ax_GetModelUnit");
        KelRecordLineReader zIn(pzFile);
        int iIndex = 0;
        for (int iLine = 0; iLine < ST_TOLERANCE_LINES; ++iLine) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 1, ST_FGETS);
            // Without an execution the values are not wanted, but the four lines are still read so
            // that the next part starts at its own first line.
            if (nExecution <= 0)
                continue;
            // The index counts the values scanned: a short line moves every
            // later value up.
            double ad[4] = {0.0, 0.0, 0.0, 0.0};
            const int n = vuq::st_ScanReals(zIn.Text(), 4, ad);
            for (int i = 0; i < n && iIndex < ST_TOLERANCE_NUM; ++i, ++iIndex) {
                // With unit 10, a first line "1 2 3 4" is stored as 10, 20, 30 and 4. Because the
                // index runs on over short lines, a first line of three values makes the first
                // value of the second line number 3, the unscaled one.
                const double dValue = iIndex == ST_TOLERANCE_UNSCALED ? ad[i] : ad[i] * dUnit;
                if ((iRc = ax_SetModelTolerance(pzModel, iIndex, dValue)) != 0)
                    return ax_Fail(acName, iRc, "ax_SetModelTolerance");
            }
        }
        return 0;
    });
}

int ax_ReadHeaderRecord(FILE* pzFile)
{
    static const char* const acName = "ax_ReadHeaderRecord";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        KelRecordLineReader zIn(pzFile);
        // The block has 19 lines in a fixed order: 8 kernel lines kept as text, one line each for
        // records 20 and 21, and 9 CAD lines kept as text.
        for (int i = 0; i < ST_KERNEL_RECORD_NUM; ++i) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 31, ST_FGETS);
            ax_SetModelKernelRecord(pzModel, i, zIn.Text());
        }
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 38, ST_FGETS);
        if (st_ReadRecord20(zIn.Text()) != 0)
            return ax_Fail(acName, 39, "st_ReadRecord20");
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 41, ST_FGETS);
        if (st_ReadRecord21(zIn.Text()) != 0)
            return ax_Fail(acName, 42, "st_ReadRecord21");
        for (int i = 0; i < ST_CAD_RECORD_NUM; ++i) {
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 51, ST_FGETS);
            ax_SetModelCadRecord(pzModel, i, zIn.Text());
        }
        return 0;
    });
}

int ax_inshdr(FILE* pzFile)
{
    static const char* const acName = "ax_inshdr";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The code of the info part is passed on unchanged, since it names the line that failed.
        // The other parts get one code each: 21, 22 and 31.
        int iRc = ax_ReadHeaderInfo(pzFile);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_ReadHeaderInfo");
        if (ax_ReadHeaderOrgSwitch(pzFile) != 0)
            return ax_Fail(acName, 21, "ax_ReadOrgSwitch");
        if (ax_ReadHeaderTolerance(pzFile) != 0)
            return ax_Fail(acName, 22, "ax_ReadTolerance");
        if (ax_ReadHeaderRecord(pzFile) != 0)
            return ax_Fail(acName, 31, "ax_ReadHeaderRecord");
        KelRecordLineReader zIn(pzFile);
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 9, ST_FGETS);
        // A header with a line too many or too few shows up here, before the next reader would
        // take its lines for something else.
        if (!vuq::st_IsGroupEnd(zIn.Text()))
            return ax_Fail(acName, 9, "the header does not end with its group end line");
        return 0;
    });
}
